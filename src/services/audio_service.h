#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QAudioOutput;
class QMediaPlayer;

namespace quillmar {

class EffectMixer;

/// One sound channel: plays one asset at a time.
///
/// Nothing here throws or blocks. A failure is reported only through the completion of play(),
/// which the service reads and swallows.
class AudioPlayer
{
public:
    /// Called once per play(): true when playback has started, false when the asset cannot be
    /// played. It may run before play() returns, later, or never when the player is disposed or
    /// a newer play() takes over first.
    using Completion = std::function<void(bool started)>;

    virtual ~AudioPlayer() = default;

    /// Plays the asset `assetName` ("audio/card_move.mp3") from its beginning.
    virtual void play(const QString &assetName, Completion done) = 0;
    /// Stops playback; returns false when the player could not stop.
    virtual bool stop() = 0;
    /// With looping on, the track starts again by itself at its end.
    virtual void setLooping(bool looping) = 0;
    /// 0 is silence, 1 is full volume.
    virtual void setVolume(double volume) = 0;
    /// Releases the player's resources; the player plays nothing afterwards.
    virtual void dispose() = 0;
};

using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

/// The real player: Qt Multimedia, assets from the resources (qrc:/assets/<assetName>).
class QtAudioPlayer final
    : public QObject
    , public AudioPlayer
{
    Q_OBJECT

public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    ~QtAudioPlayer() override;

    void play(const QString &assetName, Completion done) override;
    bool stop() override;
    void setLooping(bool looping) override;
    void setVolume(double volume) override;
    void dispose() override;

    /// The URL of an asset as the player opens it.
    [[nodiscard]] static QUrl assetUrl(const QString &assetName);
    /// A factory of real players, for AudioService.
    [[nodiscard]] static AudioPlayerFactory factory();

private:
    bool ensurePlayer();
    void finish(bool started);
    // Writes why the awaited play fails to the audio log.
    void reportFailure(const char *what) const;
    void checkStarted();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    Completion m_pending;
    bool m_awaiting = false; // a play() has neither started nor failed yet
    bool m_looping = false;
    double m_volume = 1.0;
    bool m_disposed = false;
};

/// A player that plays nothing and reports every play as started: for tests and for machines
/// where sound is not wanted.
class SilentAudioPlayer final : public AudioPlayer
{
public:
    void play(const QString &, Completion done) override
    {
        if (done)
            done(true);
    }
    bool stop() override { return true; }
    void setLooping(bool) override { }
    void setVolume(double) override { }
    void dispose() override { }

    [[nodiscard]] static AudioPlayerFactory factory()
    {
        return [] { return std::make_unique<SilentAudioPlayer>(); };
    }
};

/// The program's sound effects and its looping background music.
///
/// Four effect players take turns, so effects in quick succession overlap instead of cutting
/// each other off; the fifth takes the first player again. The music has a player of its own,
/// made the first time the music starts and kept until dispose(). No failure of a player ever
/// reaches a caller.
///
/// By default the four effect players are the voices of one EffectMixer (each effect decoded
/// once, all of them played through a single audio output), where this build can decode MP3
/// itself; otherwise, and for the music, they are Qt Multimedia players.
class AudioService
{
public:
    static constexpr int effectPlayerCount = 4;
    static constexpr double musicVolume = 0.3;
    static inline const QString musicAsset = QStringLiteral("audio/background_music.mp3");

    /// `playerFactory` makes every player, effects and music alike; by default the effects are
    /// mixer voices and the music a Qt Multimedia player.
    explicit AudioService(AudioPlayerFactory playerFactory = {});
    ~AudioService();
    AudioService(const AudioService &) = delete;
    AudioService &operator=(const AudioService &) = delete;

    /// Effects are played while this is on; the settings controller writes it.
    bool soundEnabled = true;

    void playCardMove() { playEffect(QStringLiteral("card_move.mp3")); }
    void playCardPlace() { playEffect(QStringLiteral("card_place.mp3")); }
    void playFoundationComplete() { playEffect(QStringLiteral("foundation_complete.mp3")); }
    void playWin() { playEffect(QStringLiteral("win.mp3")); }
    void playInvalidMove() { playEffect(QStringLiteral("invalid_move.mp3")); }

    /// Records whether music is wanted and starts or stops it accordingly.
    void setMusicEnabled(bool enabled);

    /// Releases every player; afterwards the service plays nothing.
    void dispose();

    [[nodiscard]] bool musicEnabled() const { return m_musicEnabled; }
    /// True when the music was last started successfully and not stopped since.
    [[nodiscard]] bool musicPlaying() const { return m_musicPlaying; }
    /// True while a start of the music has neither succeeded nor failed.
    [[nodiscard]] bool musicStarting() const { return m_musicStarting; }
    /// The effect player that the next effect will use (0 to 3).
    [[nodiscard]] int nextEffectIndex() const { return m_nextEffect; }
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

private:
    void playEffect(const QString &fileName);
    void startMusic();
    void stopMusic();
    std::unique_ptr<AudioPlayer> makePlayer();

    AudioPlayerFactory m_factory;
    // Declared before the players: the effect voices use the mixer until they are destroyed.
    std::unique_ptr<EffectMixer> m_mixer;
    std::vector<std::unique_ptr<AudioPlayer>> m_effects;
    std::unique_ptr<AudioPlayer> m_music;
    int m_nextEffect = 0;
    bool m_musicEnabled = false;
    bool m_musicPlaying = false;
    bool m_musicStarting = false; // a start has reached the player and not yet completed
    bool m_disposed = false;
    // Tells a late completion of a music start from one that still counts: a stop or a newer
    // start makes the older completion stale.
    unsigned m_musicRequest = 0;
};

} // namespace quillmar
