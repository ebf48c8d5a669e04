#include "services/effect_mixer.h"
#include "services/log_categories.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <cstring>

#if QUILLMAR_HAVE_SNDFILE
#include <sndfile.h>
#endif

namespace quillmar {

// ---- decoding ---------------------------------------------------------------------------------

namespace {

// Mono at the mixer's rate from interleaved float frames at any rate: channels averaged, rate
// changed by linear interpolation (the effects are made at 44.1 kHz, so this is rarely needed).
PcmClip toMixerFormat(const std::vector<float> &interleaved, int channels, int rate)
{
    const std::size_t frames = interleaved.size() / std::size_t(channels);
    std::vector<float> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += interleaved[f * std::size_t(channels) + std::size_t(c)];
        mono[f] = sum / float(channels);
    }
    PcmClip clip;
    if (frames == 0)
        return clip;
    const double step = double(rate) / EffectMixer::sampleRate;
    const auto outFrames = std::size_t(std::floor(double(frames - 1) / step)) + 1;
    clip.samples.resize(outFrames);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const auto j = std::size_t(at);
        const double t = at - double(j);
        const float a = mono[j];
        const float b = j + 1 < frames ? mono[j + 1] : a;
        const double v = (a + (b - a) * t) * 32767.0;
        clip.samples[i] = std::int16_t(std::clamp(std::lround(v), -32768L, 32767L));
    }
    return clip;
}

#if QUILLMAR_HAVE_SNDFILE
// libsndfile reads from memory through these callbacks.
struct MemoryFile
{
    const QByteArray *data;
    sf_count_t position = 0;
};

sf_count_t memLength(void *user)
{
    return static_cast<MemoryFile *>(user)->data->size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    const sf_count_t size = f->data->size();
    sf_count_t to = offset;
    if (whence == SEEK_CUR)
        to = f->position + offset;
    else if (whence == SEEK_END)
        to = size + offset;
    f->position = std::clamp<sf_count_t>(to, 0, size);
    return f->position;
}

sf_count_t memRead(void *out, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    const sf_count_t n = std::clamp<sf_count_t>(f->data->size() - f->position, 0, count);
    std::memcpy(out, f->data->constData() + f->position, std::size_t(n));
    f->position += n;
    return n;
}

sf_count_t memWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t memTell(void *user)
{
    return static_cast<MemoryFile *>(user)->position;
}
#endif

} // namespace

bool clipDecoderAvailable()
{
    return QUILLMAR_HAVE_SNDFILE != 0;
}

std::optional<PcmClip> decodeClip(const QByteArray &encoded)
{
#if QUILLMAR_HAVE_SNDFILE
    if (encoded.isEmpty())
        return std::nullopt;
    MemoryFile file {&encoded};
    SF_VIRTUAL_IO io {memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info {};
    SNDFILE *sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf)
        return std::nullopt;
    std::vector<float> samples;
    bool ok = info.channels > 0 && info.samplerate > 0;
    if (ok) {
        std::vector<float> block(std::size_t(4096) * std::size_t(info.channels));
        for (;;) {
            const sf_count_t frames = sf_readf_float(sf, block.data(), 4096);
            if (frames <= 0)
                break;
            samples.insert(samples.end(), block.begin(),
                block.begin() + std::ptrdiff_t(frames * info.channels));
        }
        ok = sf_error(sf) == SF_ERR_NO_ERROR && !samples.empty();
    }
    sf_close(sf);
    if (!ok)
        return std::nullopt;
    return toMixerFormat(samples, info.channels, info.samplerate);
#else
    Q_UNUSED(encoded);
    return std::nullopt;
#endif
}

// ---- EffectMixer ------------------------------------------------------------------------------

EffectMixer::EffectMixer(QObject *parent)
    : QIODevice(parent)
{
    open(QIODevice::ReadOnly);
}

EffectMixer::~EffectMixer()
{
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
    }
}

std::shared_ptr<const PcmClip> EffectMixer::clip(const QString &assetName)
{
    if (const auto it = m_clips.constFind(assetName); it != m_clips.constEnd())
        return *it;
    if (m_undecodable.contains(assetName))
        return nullptr;
    QFile file(QStringLiteral(":/assets/") + assetName);
    std::optional<PcmClip> decoded;
    if (file.open(QIODevice::ReadOnly)) {
        ++m_decodes;
        decoded = decodeClip(file.readAll());
    }
    if (!decoded) {
        qCWarning(lcAudio, "the effect %s stays silent: %s", qUtf8Printable(assetName),
            !file.isOpen() ? qUtf8Printable(file.errorString())
                           : "it cannot be decoded (a broken file, or no decoder in this build)");
        // Not tried again: a missing or broken file stays silent for the rest of the run.
        m_undecodable.insert(assetName, true);
        return nullptr;
    }
    auto shared = std::make_shared<const PcmClip>(std::move(*decoded));
    m_clips.insert(assetName, shared);
    return shared;
}

void EffectMixer::insertClip(const QString &assetName, PcmClip clip)
{
    m_undecodable.remove(assetName);
    m_clips.insert(assetName, std::make_shared<const PcmClip>(std::move(clip)));
}

bool EffectMixer::play(int voice, const QString &assetName)
{
    Voice &v = m_voices[std::size_t(voice)];
    v.clip = clip(assetName);
    v.position = 0;
    if (!v.clip)
        return false;
    ensureOutput();
    return true;
}

void EffectMixer::stop(int voice)
{
    Voice &v = m_voices[std::size_t(voice)];
    v.clip.reset();
    v.position = 0;
}

void EffectMixer::setLooping(int voice, bool looping)
{
    m_voices[std::size_t(voice)].looping = looping;
}

void EffectMixer::setVolume(int voice, double volume)
{
    m_voices[std::size_t(voice)].volume = float(std::clamp(volume, 0.0, 1.0));
}

bool EffectMixer::isSounding(int voice) const
{
    const Voice &v = m_voices[std::size_t(voice)];
    return v.clip && v.position < v.clip->samples.size();
}

bool EffectMixer::anySounding() const
{
    for (int i = 0; i < voiceCount; ++i) {
        if (isSounding(i))
            return true;
    }
    return false;
}

qsizetype EffectMixer::mix(std::int16_t *out, qsizetype frames)
{
    std::vector<std::int32_t> sum(std::size_t(frames), 0);
    std::size_t covered = 0;
    for (Voice &v : m_voices) {
        if (!v.clip || v.clip->samples.empty())
            continue;
        const auto &samples = v.clip->samples;
        std::size_t i = 0;
        while (i < std::size_t(frames) && v.position < samples.size()) {
            const std::size_t n = std::min(std::size_t(frames) - i, samples.size() - v.position);
            for (std::size_t k = 0; k < n; ++k)
                sum[i + k] += std::int32_t(std::lround(samples[v.position + k] * v.volume));
            i += n;
            v.position += n;
            if (v.position >= samples.size() && v.looping)
                v.position = 0;
        }
        covered = std::max(covered, i);
        if (v.position >= samples.size())
            v.clip.reset(); // finished: the voice is free
    }
    for (std::size_t i = 0; i < std::size_t(frames); ++i)
        out[i] = std::int16_t(std::clamp(sum[i], -32768, 32767));
    return qsizetype(covered);
}

qint64 EffectMixer::readData(char *data, qint64 maxSize)
{
    const qsizetype frames = qsizetype(maxSize / qint64(sizeof(std::int16_t)));
    if (frames <= 0)
        return 0;
    if (!anySounding()) {
        // Nothing left: let the output run dry, then close it.
        QMetaObject::invokeMethod(this, &EffectMixer::closeOutputIfIdle, Qt::QueuedConnection);
        return 0;
    }
    mix(reinterpret_cast<std::int16_t *>(data), frames);
    return qint64(frames) * qint64(sizeof(std::int16_t));
}

void EffectMixer::ensureOutput()
{
    if (m_sink && m_sink->state() != QAudio::StoppedState)
        return;
    if (!m_sink) {
        // No output device (a machine without sound): the effects are silent, quietly.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = new QAudioSink(device, format, this);
        // About 100 ms: short enough that an effect sounds at once, long enough not to starve
        // on a busy machine.
        m_sink->setBufferSize(sampleRate / 10 * int(sizeof(std::int16_t)));
    }
    m_sink->start(this);
}

void EffectMixer::closeOutputIfIdle()
{
    if (m_sink && !anySounding() && m_sink->state() != QAudio::StoppedState)
        m_sink->stop();
}

// ---- the voice as an AudioPlayer ----------------------------------------------------------------

namespace {

class VoicePlayer final : public AudioPlayer
{
public:
    VoicePlayer(EffectMixer *mixer, int voice)
        : m_mixer(mixer)
        , m_voice(voice)
    { }

    void play(const QString &assetName, Completion done) override
    {
        const bool started = !m_disposed && m_mixer->play(m_voice, assetName);
        if (done)
            done(started);
    }
    bool stop() override
    {
        if (!m_disposed)
            m_mixer->stop(m_voice);
        return true;
    }
    void setLooping(bool looping) override
    {
        if (!m_disposed)
            m_mixer->setLooping(m_voice, looping);
    }
    void setVolume(double volume) override
    {
        if (!m_disposed)
            m_mixer->setVolume(m_voice, volume);
    }
    void dispose() override
    {
        if (!m_disposed)
            m_mixer->stop(m_voice);
        m_disposed = true;
    }

private:
    EffectMixer *m_mixer;
    int m_voice;
    bool m_disposed = false;
};

} // namespace

std::unique_ptr<AudioPlayer> EffectMixer::voicePlayer(EffectMixer *mixer, int voice)
{
    return std::make_unique<VoicePlayer>(mixer, voice);
}

} // namespace quillmar
