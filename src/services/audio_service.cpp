#include "services/audio_service.h"

#include "services/effect_mixer.h"
#include "services/log_categories.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>

#include <utility>

namespace quillmar {

// ---- QtAudioPlayer ----------------------------------------------------------------------------

QtAudioPlayer::QtAudioPlayer(QObject *parent)
    : QObject(parent)
{ }

// The media player and its output are made on the first play: creating them opens the audio
// device, which costs start-up time for effects that may never sound (sound off, no moves yet).
bool QtAudioPlayer::ensurePlayer()
{
    if (m_player)
        return true;
    if (m_disposed)
        return false;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(float(m_volume));
    m_player->setAudioOutput(m_output);
    m_player->setLoops(m_looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
        reportFailure("the media player reports an error");
        finish(false);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::InvalidMedia) {
            reportFailure("the media cannot be played");
            finish(false);
        } else
            checkStarted();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &QtAudioPlayer::checkStarted);
    return true;
}

QtAudioPlayer::~QtAudioPlayer()
{
    dispose();
}

QUrl QtAudioPlayer::assetUrl(const QString &assetName)
{
    return QUrl(QStringLiteral("qrc:/assets/") + assetName);
}

AudioPlayerFactory QtAudioPlayer::factory()
{
    return [] { return std::make_unique<QtAudioPlayer>(); };
}

void QtAudioPlayer::play(const QString &assetName, Completion done)
{
    // A sound that is not among the assets is silent at once, whatever the platform's player
    // would make of it (Media Foundation's never answered for one, under Wine).
    const QUrl url = assetUrl(assetName);
    if (!QFile::exists(QLatin1Char(':') + url.path())) {
        qCWarning(
            lcAudio, "%s stays silent: there is no such sound", qUtf8Printable(url.toString()));
        if (done)
            done(false);
        return;
    }
    if (!ensurePlayer()) {
        if (done)
            done(false);
        return;
    }
    m_player->stop();
    // Set before the source: a missing asset is reported while setSource() runs.
    m_pending = std::move(done);
    m_awaiting = true;
    if (m_player->source() != url)
        m_player->setSource(url);
    if (m_awaiting)
        m_player->play();
    checkStarted();
}

bool QtAudioPlayer::stop()
{
    if (m_player)
        m_player->stop();
    return true;
}

void QtAudioPlayer::setLooping(bool looping)
{
    m_looping = looping;
    if (m_player)
        m_player->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void QtAudioPlayer::setVolume(double volume)
{
    m_volume = volume;
    if (m_output)
        m_output->setVolume(float(volume));
}

void QtAudioPlayer::dispose()
{
    m_pending = nullptr;
    m_awaiting = false;
    m_disposed = true;
    if (!m_player)
        return;
    m_player->disconnect(this);
    m_player->stop();
    // Qt 6.4's GStreamer player can crash when it is destroyed with its decoder still in place
    // (a pad-removed callback reaches the half-destroyed player): take the media away first so
    // that the decoder is torn down while the player is whole.
    m_player->setSource(QUrl());
    delete m_player;
    delete m_output;
    m_player = nullptr;
    m_output = nullptr;
}

void QtAudioPlayer::checkStarted()
{
    if (!m_awaiting || !m_player)
        return;
    // Playing an asset that already failed to load fails again, without any new signal.
    if (m_player->mediaStatus() == QMediaPlayer::InvalidMedia
        || m_player->error() != QMediaPlayer::NoError) {
        reportFailure("the media could not be loaded");
        finish(false);
        return;
    }
    if (m_player->playbackState() != QMediaPlayer::PlayingState)
        return;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        finish(true);
        break;
    default:
        break;
    }
}

void QtAudioPlayer::reportFailure(const char *what) const
{
    // Said only while a play waits for its start: a failure nobody waits for is not news.
    if (!m_awaiting || !m_player)
        return;
    qCWarning(lcAudio, "%s stays silent: %s (%s)", qUtf8Printable(m_player->source().toString()),
        what, qUtf8Printable(m_player->errorString()));
}

void QtAudioPlayer::finish(bool started)
{
    if (!m_awaiting)
        return;
    m_awaiting = false;
    // Taken out first: the completion may start another play on this player.
    const Completion done = std::exchange(m_pending, nullptr);
    if (done)
        done(started);
}

// ---- AudioService -----------------------------------------------------------------------------

AudioService::AudioService(AudioPlayerFactory playerFactory)
{
    // Our effects should mix with whatever else the computer plays and never take the sound
    // output for themselves. A desktop audio output does exactly that with no set-up, so there
    // is no playback category or audio focus to ask for here.
    m_effects.reserve(effectPlayerCount);
    if (playerFactory) {
        m_factory = std::move(playerFactory);
        for (int i = 0; i < effectPlayerCount; ++i)
            m_effects.push_back(makePlayer());
        return;
    }
    m_factory = QtAudioPlayer::factory();
    if (clipDecoderAvailable()) {
        m_mixer = std::make_unique<EffectMixer>();
        for (int i = 0; i < effectPlayerCount; ++i)
            m_effects.push_back(EffectMixer::voicePlayer(m_mixer.get(), i));
    } else {
        for (int i = 0; i < effectPlayerCount; ++i)
            m_effects.push_back(makePlayer());
    }
}

AudioService::~AudioService()
{
    dispose();
}

std::unique_ptr<AudioPlayer> AudioService::makePlayer()
{
    // A player that cannot be made leaves its sounds silent.
    try {
        return m_factory();
    } catch (const std::exception &e) {
        qCWarning(lcAudio, "a player could not be made (%s); its sounds stay silent", e.what());
    } catch (...) {
        qCWarning(lcAudio,
            "a player could not be made (an unknown exception); its sounds stay "
            "silent");
    }
    return nullptr;
}

void AudioService::playEffect(const QString &fileName)
{
    if (!soundEnabled || m_disposed)
        return;
    AudioPlayer *player = m_effects[std::size_t(m_nextEffect)].get();
    m_nextEffect = (m_nextEffect + 1) % effectPlayerCount;
    // Cut off whatever this player still sounds; if it will not stop, the effect is skipped.
    if (!player || !player->stop())
        return;
    player->play(QStringLiteral("audio/") + fileName, {});
}

void AudioService::setMusicEnabled(bool enabled)
{
    m_musicEnabled = enabled;
    if (m_disposed)
        return;
    if (enabled && !m_musicPlaying && !m_musicStarting)
        startMusic();
    else if (!enabled && (m_musicPlaying || m_musicStarting))
        stopMusic();
}

void AudioService::startMusic()
{
    if (!m_music)
        m_music = makePlayer();
    if (!m_music)
        return; // tried again by the next setMusicEnabled(true)
    m_music->setLooping(true);
    m_music->setVolume(musicVolume);
    const unsigned request = ++m_musicRequest;
    m_musicStarting = true;
    m_music->play(musicAsset, [this, request](bool started) {
        if (request != m_musicRequest)
            return;
        m_musicStarting = false;
        if (started)
            m_musicPlaying = true;
    });
}

void AudioService::stopMusic()
{
    // A start still under way is called off: its completion no longer counts.
    ++m_musicRequest;
    m_musicStarting = false;
    if (m_music && !m_music->stop())
        return; // the flag stays on, and the next setMusicEnabled(false) tries again
    m_musicPlaying = false;
}

void AudioService::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    m_musicPlaying = false;
    m_musicStarting = false;
    ++m_musicRequest;
    if (m_music)
        m_music->dispose();
    for (auto &player : m_effects) {
        if (player)
            player->dispose();
    }
    m_music.reset();
    m_effects.clear();
    m_mixer.reset();
}

} // namespace quillmar
