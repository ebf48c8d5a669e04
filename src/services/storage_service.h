#pragma once

#include <QString>

#include <optional>

#include "models/game_state.h"
#include "models/settings.h"
#include "models/statistics.h"

namespace quillmar {

class PreferenceStore;

/// Keeps the unfinished game, the settings and the statistics between runs, each as one compact
/// JSON text under a key of its own.
///
/// Loading never fails: a missing entry or one that cannot be read in full gives the fallback
/// (no saved game, the default settings, the all-zero statistics), silently, and leaves the text
/// where it is. A record is read whole or not at all. Saves and removals never block and never
/// report a failure.
class StorageService
{
public:
    static inline const QString gameStateKey = QStringLiteral("game_state");
    static inline const QString settingsKey = QStringLiteral("settings");
    static inline const QString statisticsKey = QStringLiteral("statistics");

    explicit StorageService(PreferenceStore &store);

    void saveGameState(const GameState &state);
    [[nodiscard]] std::optional<GameState> loadGameState() const;
    void clearGameState();

    void saveSettings(const GameSettings &settings);
    [[nodiscard]] GameSettings loadSettings() const;

    void saveStatistics(const GameStatistics &statistics);
    [[nodiscard]] GameStatistics loadStatistics() const;

    [[nodiscard]] PreferenceStore &store() const { return m_store; }

private:
    PreferenceStore &m_store;
};

} // namespace quillmar
