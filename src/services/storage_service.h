#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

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
/// (no saved game, the default settings, the all-zero statistics), silently. A record is read
/// whole or not at all. Saves and removals never block and never report a failure.
///
/// Nothing a player had is destroyed on the way: a stored text that cannot be read (or holds
/// numbers play cannot make) is kept aside in a file of its own, through
/// PreferenceStore::keepAside(), before the first save or removal of its key replaces it; while
/// that copy cannot be written, the text stays where it is and the save waits for a later one.
/// A text far larger than any real record is kept aside and dropped from the store as soon as it
/// is loaded, so that it does not slow down every later start.
class StorageService
{
public:
    static inline const QString gameStateKey = QStringLiteral("game_state");
    static inline const QString settingsKey = QStringLiteral("settings");
    static inline const QString statisticsKey = QStringLiteral("statistics");

    /// The longest record text that is read. A saved game is the largest record: the 52 cards
    /// and a history of about 200 bytes a move make some 44 KB after 200 moves, so 1 MiB holds a
    /// game of over 5,000 moves. A text beyond it is damage (or someone else's data), and reading
    /// it would cost seconds and memory at every start.
    static constexpr qsizetype largestRecordText = 1024 * 1024;

    explicit StorageService(PreferenceStore &store);

    void saveGameState(const GameState &state);
    [[nodiscard]] std::optional<GameState> loadGameState() const;
    void clearGameState();

    void saveSettings(const GameSettings &settings);
    [[nodiscard]] GameSettings loadSettings() const;

    void saveStatistics(const GameStatistics &statistics);
    [[nodiscard]] GameStatistics loadStatistics() const;

    [[nodiscard]] PreferenceStore &store() const { return m_store; }
    /// The files that unreadable texts were kept in during this run, oldest first.
    [[nodiscard]] QStringList keptAside() const { return m_keptAside; }

private:
    /// Before the text under `key` is first replaced in this run: keeps it aside when it cannot
    /// be read. Returns false when it had to be kept and could not be: it must not be replaced.
    bool keepUnreadableTextAside(const QString &key);
    /// A text longer than largestRecordText: kept aside and removed from the store.
    void dropOversizedText(const QString &key, const QString &text) const;

    PreferenceStore &m_store;
    /// The keys whose stored text was checked (or written) in this run.
    QSet<QString> m_checked;
    mutable QStringList m_keptAside;
};

} // namespace quillmar
