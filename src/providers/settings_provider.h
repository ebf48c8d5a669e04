#pragma once

#include <QObject>

#include <memory>

#include "models/settings.h"

namespace quillmar {

class AudioService;
class StorageService;

/// Holds the user's settings. Each operation publishes the new record first, then hands the audio
/// switches to the audio service, then starts saving; nothing waits.
class SettingsNotifier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool soundEnabled READ soundEnabled WRITE setSoundEnabled NOTIFY settingsChanged)
    Q_PROPERTY(bool musicEnabled READ musicEnabled WRITE setMusicEnabled NOTIFY settingsChanged)
    Q_PROPERTY(int cardTheme READ cardTheme NOTIFY settingsChanged)
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY settingsChanged)
    Q_PROPERTY(bool showHints READ showHints NOTIFY settingsChanged)
    Q_PROPERTY(int hintsPerGame READ hintsPerGame NOTIFY settingsChanged)

public:
    /// Loads the stored settings and applies the sound and music switches to `audio` at once.
    SettingsNotifier(StorageService &storage, AudioService &audio, QObject *parent = nullptr);

    [[nodiscard]] std::shared_ptr<const GameSettings> state() const { return m_state; }

    [[nodiscard]] bool soundEnabled() const { return m_state->soundEnabled; }
    [[nodiscard]] bool musicEnabled() const { return m_state->musicEnabled; }
    [[nodiscard]] int cardTheme() const { return int(m_state->cardTheme); }
    [[nodiscard]] bool darkMode() const { return m_state->darkMode; }
    [[nodiscard]] bool showHints() const { return m_state->showHints; }
    [[nodiscard]] int hintsPerGame() const { return m_state->hintsPerGame; }

    /// Switches the sound effects on or off from the next effect on.
    Q_INVOKABLE void setSoundEnabled(bool enabled);
    /// Switches the background music on or off.
    Q_INVOKABLE void setMusicEnabled(bool enabled);
    /// Returns to the default settings, and to their sound and music switches (sound on, music
    /// off) in the audio service too.
    Q_INVOKABLE void resetToDefaults();

Q_SIGNALS:
    /// A new settings record was published.
    void settingsChanged();

private:
    void publish(GameSettings settings);

    StorageService &m_storage;
    AudioService &m_audio;
    std::shared_ptr<const GameSettings> m_state;
};

} // namespace quillmar
