// The effect mixer: what its voices add up to, how a voice is cut off, restarted and freed,
// decoding each asset once, and the conversion of other rates and channel counts to its format.

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "services/audio_service.h"
#include "services/effect_mixer.h"

using namespace quillmar;

Q_DECLARE_METATYPE(std::vector<std::int16_t>)

namespace {

using Samples = std::vector<std::int16_t>;

PcmClip clipOf(Samples samples)
{
    return PcmClip {std::move(samples)};
}

Samples mixed(EffectMixer &mixer, qsizetype frames, qsizetype *covered = nullptr)
{
    Samples out(std::size_t(frames), 12345); // garbage that must be overwritten
    const qsizetype n = mixer.mix(out.data(), frames);
    if (covered)
        *covered = n;
    return out;
}

// A 16-bit PCM WAV file in memory: `frames` interleaved frames of `channels` channels.
QByteArray wavFile(int rate, int channels, const Samples &interleaved)
{
    QByteArray data;
    auto u32 = [&data](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&data](std::uint16_t v) {
        data.append(char(v & 0xFF));
        data.append(char(v >> 8));
    };
    const auto bytes = std::uint32_t(interleaved.size() * 2);
    data.append("RIFF");
    u32(36 + bytes);
    data.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(std::uint16_t(channels));
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * channels * 2));
    u16(std::uint16_t(channels * 2));
    u16(16);
    data.append("data");
    u32(bytes);
    for (std::int16_t s : interleaved)
        u16(std::uint16_t(s));
    return data;
}

} // namespace

class TestEffectMixer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the output holds for clips started on voices 0, 1, … at once, with a volume per voice.
    void mix_data()
    {
        QTest::addColumn<QList<Samples>>("clips");
        QTest::addColumn<QList<double>>("volumes");
        QTest::addColumn<Samples>("expected");
        QTest::addColumn<int>("covered");

        QTest::addRow("one voice, then silence")
            << QList<Samples> {{100, -200, 300}} << QList<double> {1.0}
            << Samples {100, -200, 300, 0, 0} << 3;
        QTest::addRow("two voices add up, the longer one sets the length")
            << QList<Samples> {{100, 100}, {1, 2, 3, 4}} << QList<double> {1.0, 1.0}
            << Samples {101, 102, 3, 4, 0} << 4;
        QTest::addRow("four voices at once")
            << QList<Samples> {{1}, {10}, {100}, {1000}} << QList<double> {1, 1, 1, 1}
            << Samples {1111, 0, 0, 0, 0} << 1;
        QTest::addRow("loud voices clip instead of wrapping round")
            << QList<Samples> {{30000, -30000, 20000}, {30000, -30000, -20000}}
            << QList<double> {1.0, 1.0} << Samples {32767, -32768, 0, 0, 0} << 3;
        QTest::addRow("volume scales its own voice only")
            << QList<Samples> {{1000, -1000}, {10, 10}} << QList<double> {0.5, 1.0}
            << Samples {510, -490, 0, 0, 0} << 2;
        QTest::addRow("silent voice")
            << QList<Samples> {{100}} << QList<double> {0.0} << Samples {0, 0, 0, 0, 0} << 1;
    }

    void mix()
    {
        QFETCH(QList<Samples>, clips);
        QFETCH(QList<double>, volumes);
        QFETCH(Samples, expected);
        QFETCH(int, covered);

        EffectMixer mixer;
        for (int i = 0; i < clips.size(); ++i) {
            const QString name = QStringLiteral("audio/clip%1.mp3").arg(i);
            mixer.insertClip(name, clipOf(clips[i]));
            mixer.setVolume(i, volumes[i]);
            QVERIFY(mixer.play(i, name));
        }
        qsizetype n = 0;
        QCOMPARE(mixed(mixer, qsizetype(expected.size()), &n), expected);
        QCOMPARE(n, qsizetype(covered));
        for (int i = 0; i < EffectMixer::voiceCount; ++i)
            QVERIFY2(!mixer.isSounding(i), "a finished voice is free again");
    }

    // A clip longer than one output buffer continues where the last buffer ended.
    void clipSpansBuffers()
    {
        EffectMixer mixer;
        mixer.insertClip(QStringLiteral("a"), clipOf({1, 2, 3, 4, 5}));
        QVERIFY(mixer.play(2, QStringLiteral("a")));
        QCOMPARE(mixed(mixer, 2), (Samples {1, 2}));
        QVERIFY(mixer.isSounding(2));
        QCOMPARE(mixed(mixer, 2), (Samples {3, 4}));
        QCOMPARE(mixed(mixer, 2), (Samples {5, 0}));
        QVERIFY(!mixer.isSounding(2));
    }

    // Playing on a voice that still sounds cuts the old clip off and starts from the beginning;
    // stop silences at once; the other voices go on.
    void restartAndStop()
    {
        EffectMixer mixer;
        mixer.insertClip(QStringLiteral("a"), clipOf({1, 2, 3, 4}));
        mixer.insertClip(QStringLiteral("b"), clipOf({100, 200, 300, 400}));
        QVERIFY(mixer.play(0, QStringLiteral("a")));
        QVERIFY(mixer.play(1, QStringLiteral("b")));
        QCOMPARE(mixed(mixer, 2), (Samples {101, 202}));

        QVERIFY(mixer.play(0, QStringLiteral("a"))); // again from its first sample
        QCOMPARE(mixed(mixer, 1), (Samples {301}));

        mixer.stop(1);
        QVERIFY(!mixer.isSounding(1));
        QCOMPARE(mixed(mixer, 3), (Samples {2, 3, 4}));
    }

    void loopingVoiceStartsOverAtItsEnd()
    {
        EffectMixer mixer;
        mixer.insertClip(QStringLiteral("a"), clipOf({1, 2, 3}));
        mixer.setLooping(3, true);
        QVERIFY(mixer.play(3, QStringLiteral("a")));
        QCOMPARE(mixed(mixer, 7), (Samples {1, 2, 3, 1, 2, 3, 1}));
        QVERIFY(mixer.isSounding(3));
    }

    // The shipped effects decode, each once however often it plays; a missing asset fails, and
    // is not read again.
    void realAssets_data()
    {
        QTest::addColumn<QString>("asset");
        for (const char *file : {"card_move.mp3", "card_place.mp3", "foundation_complete.mp3",
                 "win.mp3", "invalid_move.mp3"})
            QTest::addRow("%s", file) << QStringLiteral("audio/") + QLatin1String(file);
    }

    void realAssets()
    {
        if (!clipDecoderAvailable())
            QSKIP("this build has no MP3 decoder of its own");
        QFETCH(QString, asset);
        EffectMixer mixer;
        for (int voice = 0; voice < EffectMixer::voiceCount; ++voice)
            QVERIFY(mixer.play(voice, asset));
        QCOMPARE(mixer.decodeCount(), 1);

        // Not silence: some sample of the first 100 ms is clearly above the noise floor.
        mixer.stop(1);
        mixer.stop(2);
        mixer.stop(3);
        const Samples start = mixed(mixer, EffectMixer::sampleRate / 10);
        QVERIFY(std::any_of(start.begin(), start.end(), [](std::int16_t s) { return s > 1000; }));
    }

    void missingAsset()
    {
        EffectMixer mixer;
        QVERIFY(!mixer.play(0, QStringLiteral("audio/no_such_sound.mp3")));
        QVERIFY(!mixer.play(1, QStringLiteral("audio/no_such_sound.mp3")));
        QVERIFY(!mixer.isSounding(0));
        QCOMPARE(mixer.decodeCount(), 0);
        QCOMPARE(mixed(mixer, 2), (Samples {0, 0}));
    }

    // Other formats become mono at the mixer's rate: channels averaged, the rate converted.
    void decodeConverts_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<Samples>("interleaved");
        QTest::addColumn<Samples>("expected");

        QTest::addRow("mono at the mixer's rate is kept")
            << EffectMixer::sampleRate << 1 << Samples {0, 1000, -1000, 16384}
            << Samples {0, 1000, -1000, 16384};
        QTest::addRow("stereo is averaged")
            << EffectMixer::sampleRate << 2 << Samples {1000, 3000, -2000, 2000, 500, 500}
            << Samples {2000, 0, 500};
        QTest::addRow("half the rate gets a sample in between") << EffectMixer::sampleRate
                / 2 << 1 << Samples {0, 2000, 4000} << Samples {0, 1000, 2000, 3000, 4000};
    }

    void decodeConverts()
    {
        if (!clipDecoderAvailable())
            QSKIP("this build has no decoder of its own");
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(Samples, interleaved);
        QFETCH(Samples, expected);

        const std::optional<PcmClip> clip = decodeClip(wavFile(rate, channels, interleaved));
        QVERIFY(clip.has_value());
        QCOMPARE(clip->samples.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) // the float round trip may be off by 1
            QVERIFY2(std::abs(clip->samples[i] - expected[i]) <= 1,
                qPrintable(QStringLiteral("sample %1 is %2, not %3")
                               .arg(i)
                               .arg(clip->samples[i])
                               .arg(expected[i])));
    }

    void decodeRefusesWhatIsNotSound()
    {
        QVERIFY(!decodeClip(QByteArray()).has_value());
        QVERIFY(!decodeClip(QByteArray("this is not a sound file at all, just text")).has_value());
    }

    // The players that AudioService gets for its effects: each drives its own voice, reports
    // whether the asset could start, and plays nothing once disposed.
    void voicePlayers()
    {
        if (!clipDecoderAvailable())
            QSKIP("this build has no MP3 decoder of its own");
        EffectMixer mixer;
        mixer.insertClip(QStringLiteral("audio/a.mp3"), clipOf(Samples(10, 1)));
        std::vector<std::unique_ptr<AudioPlayer>> voices;
        for (int i = 0; i < EffectMixer::voiceCount; ++i)
            voices.push_back(EffectMixer::voicePlayer(&mixer, i));
        bool started = false;
        voices[2]->play(QStringLiteral("audio/a.mp3"), [&started](bool ok) { started = ok; });
        QVERIFY(started);
        QVERIFY(mixer.isSounding(2));
        QVERIFY(voices[2]->stop());
        QVERIFY(!mixer.isSounding(2));
        voices[1]->play(QStringLiteral("audio/missing.mp3"), [&started](bool ok) { started = ok; });
        QVERIFY(!started);
        voices[0]->play(QStringLiteral("audio/a.mp3"), {});
        voices[0]->dispose();
        QVERIFY(!mixer.isSounding(0));
        voices[0]->play(QStringLiteral("audio/a.mp3"), [&started](bool ok) { started = ok; });
        QVERIFY2(!started, "a disposed voice plays nothing");
    }
};

QTEST_MAIN(TestEffectMixer)
#include "tst_effect_mixer.moc"
