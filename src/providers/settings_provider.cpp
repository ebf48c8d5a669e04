#include "providers/settings_provider.h"

#include "services/audio_service.h"
#include "services/storage_service.h"

namespace quillmar {

SettingsNotifier::SettingsNotifier(StorageService &storage, AudioService &audio, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
    , m_audio(audio)
    , m_state(std::make_shared<const GameSettings>(m_storage.loadSettings()))
{
    m_audio.soundEnabled = m_state->soundEnabled;
    m_audio.setMusicEnabled(m_state->musicEnabled);
}

void SettingsNotifier::setSoundEnabled(bool enabled)
{
    publish(m_state->copyWith(enabled));
    m_audio.soundEnabled = enabled;
    m_storage.saveSettings(*m_state);
}

void SettingsNotifier::setMusicEnabled(bool enabled)
{
    publish(m_state->copyWith(std::nullopt, enabled));
    m_audio.setMusicEnabled(enabled);
    m_storage.saveSettings(*m_state);
}

void SettingsNotifier::resetToDefaults()
{
    publish(GameSettings::defaults());
    // The switches on the screen now show the defaults; the sound and music follow them.
    m_audio.soundEnabled = m_state->soundEnabled;
    m_audio.setMusicEnabled(m_state->musicEnabled);
    m_storage.saveSettings(*m_state);
}

void SettingsNotifier::publish(GameSettings settings)
{
    m_state = std::make_shared<const GameSettings>(std::move(settings));
    Q_EMIT settingsChanged();
}

} // namespace quillmar
