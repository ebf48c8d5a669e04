#pragma once

#include <QHash>
#include <QIODevice>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "services/audio_service.h"

class QAudioSink;

namespace quillmar {

/// A decoded sound: 16-bit mono samples at EffectMixer::sampleRate.
struct PcmClip
{
    std::vector<std::int16_t> samples;
};

/// Decodes an MP3 (or any file the platform decoder reads) held in memory into a clip at the
/// mixer's rate, mono. Empty when the data cannot be decoded or no decoder is built in.
[[nodiscard]] std::optional<PcmClip> decodeClip(const QByteArray &encoded);

/// True when this build can decode clips itself (decodeClip works).
[[nodiscard]] bool clipDecoderAvailable();

/// Plays the sound effects through one audio output.
///
/// Each effect file is decoded once, on its first play, and kept. The mixer has a fixed number
/// of voices that sound together; a voice plays one clip at a time, from its beginning, and a new
/// play on a busy voice cuts off what it still sounds. The audio output is opened when a voice
/// starts and closed again once every voice has fallen silent, so an idle game holds no stream.
///
/// Compared with one media player per effect this keeps a single output stream and no decoding
/// pipeline in memory while the game is played.
class EffectMixer final : public QIODevice
{
    Q_OBJECT

public:
    static constexpr int sampleRate = 44100;
    static constexpr int voiceCount = AudioService::effectPlayerCount;

    explicit EffectMixer(QObject *parent = nullptr);
    ~EffectMixer() override;

    /// Starts `assetName` ("audio/card_move.mp3", read from qrc:/assets/) on `voice` from its
    /// beginning. False when the asset cannot be read or decoded; the voice is then silent.
    bool play(int voice, const QString &assetName);
    /// Silences `voice` at once.
    void stop(int voice);
    void setLooping(int voice, bool looping);
    void setVolume(int voice, double volume);

    /// True while `voice` has samples left to play.
    [[nodiscard]] bool isSounding(int voice) const;
    /// How many times an asset has been decoded (each asset at most once).
    [[nodiscard]] int decodeCount() const { return m_decodes; }
    /// Gives `assetName` a ready clip, as if it had been decoded: for tests.
    void insertClip(const QString &assetName, PcmClip clip);

    /// Mixes the next `frames` samples of every sounding voice into `out`, silence where none
    /// sounds, and advances the voices. Returns how many samples had any voice behind them.
    qsizetype mix(std::int16_t *out, qsizetype frames);

    /// A player that plays on one voice of `mixer`, for AudioService. The mixer must outlive it.
    [[nodiscard]] static std::unique_ptr<AudioPlayer> voicePlayer(EffectMixer *mixer, int voice);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Voice
    {
        std::shared_ptr<const PcmClip> clip;
        std::size_t position = 0;
        float volume = 1.0F;
        bool looping = false;
    };

    std::shared_ptr<const PcmClip> clip(const QString &assetName);
    [[nodiscard]] bool anySounding() const;
    void ensureOutput();
    void closeOutputIfIdle();

    std::array<Voice, voiceCount> m_voices;
    QHash<QString, std::shared_ptr<const PcmClip>> m_clips;
    QHash<QString, bool> m_undecodable;
    QAudioSink *m_sink = nullptr;
    int m_decodes = 0;
};

} // namespace quillmar
