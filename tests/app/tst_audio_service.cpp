// The audio service over a recording player: which player plays what, the sound and music
// switches, failures that stay silent; and the real Qt Multimedia player on the real assets.

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTest>

#include "service_fixtures.h"
#include "services/audio_service.h"

using namespace quillmar;
using namespace quillmar::test;

namespace {

const QString musicPlay = QStringLiteral("4:play audio/background_music.mp3");
const QStringList musicStart {QStringLiteral("4:loop"), QStringLiteral("4:volume 0.3"), musicPlay};

void playEffect(AudioService &audio, const QString &name)
{
    if (name == u"move")
        audio.playCardMove();
    else if (name == u"place")
        audio.playCardPlace();
    else if (name == u"complete")
        audio.playFoundationComplete();
    else if (name == u"win")
        audio.playWin();
    else if (name == u"invalid")
        audio.playInvalidMove();
    else
        qFatal("unknown effect %s", qPrintable(name));
}

} // namespace

class TestAudioService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction_makesFourIdlePlayers()
    {
        AudioRecorder recorder;
        AudioService audio(recorder.factory());
        QCOMPARE(recorder.created, 4);
        QCOMPARE(recorder.log, QStringList());
        QVERIFY(audio.soundEnabled);
        QVERIFY(!audio.musicEnabled());
        QVERIFY(!audio.musicPlaying());
    }

    void effects_data()
    {
        QTest::addColumn<QStringList>("effects");
        QTest::addColumn<QStringList>("expected");

        QTest::addRow("each effect's file")
            << QStringList {"move", "place", "complete", "win", "invalid"}
            << QStringList {"0:stop", "0:play audio/card_move.mp3", "1:stop",
                   "1:play audio/card_place.mp3", "2:stop", "2:play audio/foundation_complete.mp3",
                   "3:stop", "3:play audio/win.mp3",
                   // the fifth takes the first player again and cuts it off
                   "0:stop", "0:play audio/invalid_move.mp3"};
        QTest::addRow("same effect twice overlaps")
            << QStringList {"move", "move"}
            << QStringList {
                   "0:stop", "0:play audio/card_move.mp3", "1:stop", "1:play audio/card_move.mp3"};
        QTest::addRow("nine effects wrap twice")
            << QStringList {"move", "move", "move", "move", "move", "move", "move", "move", "win"}
            << QStringList {"0:stop", "0:play audio/card_move.mp3", "1:stop",
                   "1:play audio/card_move.mp3", "2:stop", "2:play audio/card_move.mp3", "3:stop",
                   "3:play audio/card_move.mp3", "0:stop", "0:play audio/card_move.mp3", "1:stop",
                   "1:play audio/card_move.mp3", "2:stop", "2:play audio/card_move.mp3", "3:stop",
                   "3:play audio/card_move.mp3", "0:stop", "0:play audio/win.mp3"};
    }

    void effects()
    {
        QFETCH(QStringList, effects);
        QFETCH(QStringList, expected);
        AudioRecorder recorder;
        AudioService audio(recorder.factory());
        for (const QString &effect : effects)
            playEffect(audio, effect);
        QCOMPARE(recorder.log, expected);
    }

    void soundOff_touchesNoPlayerAndKeepsTheTurn()
    {
        AudioRecorder recorder;
        AudioService audio(recorder.factory());
        audio.playCardMove();
        recorder.take();
        audio.soundEnabled = false;
        for (const char *effect : {"move", "place", "complete", "win", "invalid"})
            playEffect(audio, QString::fromLatin1(effect));
        QCOMPARE(recorder.log, QStringList());
        QCOMPARE(audio.nextEffectIndex(), 1);
        audio.soundEnabled = true;
        audio.playWin();
        QCOMPARE(recorder.take(), (QStringList {"1:stop", "1:play audio/win.mp3"}));
    }

    void failingEffects_staySilentAndMoveOn()
    {
        AudioRecorder recorder;
        recorder.failingAssets.insert(QStringLiteral("audio/win.mp3"));
        recorder.failingStops.insert(1);
        AudioService audio(recorder.factory());
        audio.playWin(); // player 0: the file cannot be played
        audio.playCardMove(); // player 1: will not stop, so it does not play
        audio.playCardMove(); // player 2: fine
        QCOMPARE(recorder.take(),
            (QStringList {"0:stop", "0:play audio/win.mp3", "1:stop", "2:stop",
                "2:play audio/card_move.mp3"}));
        QCOMPARE(audio.nextEffectIndex(), 3);
    }

    void playersThatCannotBeMadeStaySilent()
    {
        AudioRecorder recorder;
        recorder.refuseToCreate = true;
        AudioService audio(recorder.factory());
        for (int i = 0; i < 5; ++i)
            audio.playCardMove();
        audio.setMusicEnabled(true);
        QVERIFY(!audio.musicPlaying());
        QCOMPARE(audio.nextEffectIndex(), 1);

        // The music is tried again, and gets a player once one can be made.
        recorder.refuseToCreate = false;
        recorder.take();
        audio.setMusicEnabled(true);
        QCOMPARE(recorder.take(),
            (QStringList {"0:loop", "0:volume 0.3", "0:play audio/background_music.mp3"}));
        QVERIFY(audio.musicPlaying());
    }

    // Sequences of switches: "on"/"off" call setMusicEnabled; "fail" makes the music file
    // unplayable, "mend" playable again; "stuck" makes the music player refuse to stop.
    void music_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("playing");

        QTest::addRow("start") << QStringList {"on"} << musicStart << true;
        QTest::addRow("start while playing changes nothing")
            << QStringList {"on", "on"} << musicStart << true;
        QTest::addRow("stop while stopped changes nothing")
            << QStringList {"off"} << QStringList() << false;
        QTest::addRow("start then stop")
            << QStringList {"on", "off"} << musicStart + QStringList {"4:stop"} << false;
        QTest::addRow("restart uses the same player from the beginning")
            << QStringList {"on", "off", "on"} << musicStart + QStringList {"4:stop"} + musicStart
            << true;
        QTest::addRow("missing file leaves it stopped")
            << QStringList {"fail", "on"} << musicStart << false;
        QTest::addRow("missing file is tried again")
            << QStringList {"fail", "on", "on", "mend", "on"}
            << musicStart + musicStart + musicStart << true;
        QTest::addRow("failed start then stop touches nothing")
            << QStringList {"fail", "on", "off"} << musicStart << false;
        QTest::addRow("a player that will not stop keeps the music on")
            << QStringList {"on", "stuck", "off"} << musicStart + QStringList {"4:stop"} << true;
        QTest::addRow("stop is tried again")
            << QStringList {"on", "stuck", "off", "mend", "off"}
            << musicStart + QStringList {"4:stop", "4:stop"} << false;
    }

    void music()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(bool, playing);
        AudioRecorder recorder;
        AudioService audio(recorder.factory());
        for (const QString &step : steps) {
            if (step == u"on" || step == u"off") {
                audio.setMusicEnabled(step == u"on");
                QCOMPARE(audio.musicEnabled(), step == u"on");
            } else if (step == u"fail") {
                recorder.failingAssets.insert(AudioService::musicAsset);
            } else if (step == u"stuck") {
                recorder.failingStops.insert(4);
            } else if (step == u"mend") {
                recorder.failingAssets.clear();
                recorder.failingStops.clear();
            }
        }
        QCOMPARE(recorder.log, expected);
        QCOMPARE(audio.musicPlaying(), playing);
        QVERIFY(recorder.created <= 5); // one music player at most
    }

    // The player reports the start of the music later; switches flipped meanwhile.
    void musicSwitchedWhileStarting()
    {
        AudioRecorder recorder;
        recorder.holdCompletions = true;
        AudioService audio(recorder.factory());

        audio.setMusicEnabled(true);
        audio.setMusicEnabled(true); // still starting: no second start
        QCOMPARE(recorder.take(), musicStart);
        QVERIFY(audio.musicStarting());
        QVERIFY(!audio.musicPlaying());

        // Switched off before the start completes: the start is called off, and its late
        // success does not leave music playing under a switch that shows it off.
        audio.setMusicEnabled(false);
        QCOMPARE(recorder.take(), QStringList {"4:stop"});
        recorder.releaseHeld(true);
        QVERIFY(!audio.musicPlaying());
        QVERIFY(!audio.musicStarting());

        // A start that completes normally.
        audio.setMusicEnabled(true);
        QCOMPARE(recorder.take(), musicStart);
        recorder.releaseHeld(true);
        QVERIFY(audio.musicPlaying());
        audio.setMusicEnabled(true);
        QCOMPARE(recorder.take(), QStringList());
    }

    void dispose_releasesEveryPlayerAndSilencesTheService()
    {
        AudioRecorder recorder;
        auto audio = std::make_unique<AudioService>(recorder.factory());
        audio->setMusicEnabled(true);
        recorder.take();
        audio->dispose();
        QCOMPARE(recorder.take(),
            (QStringList {"4:dispose", "0:dispose", "1:dispose", "2:dispose", "3:dispose"}));
        QVERIFY(!audio->musicPlaying());
        audio->playWin();
        audio->setMusicEnabled(false);
        audio->setMusicEnabled(true);
        audio->dispose();
        audio.reset();
        QCOMPARE(recorder.log, QStringList());
    }

    void disposeWithoutMusic()
    {
        AudioRecorder recorder;
        {
            AudioService audio(recorder.factory());
        } // the destructor disposes
        QCOMPARE(recorder.log, (QStringList {"0:dispose", "1:dispose", "2:dispose", "3:dispose"}));
    }

    // The real player on the real assets. The machine may have no sound card: the player must
    // still answer, and answer quickly. A sound may fail to start only where the system offers
    // no sound output at all (Windows' Media Foundation then starts nothing, where GStreamer on
    // Linux plays into no device).
    void realPlayer_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<bool>("exists");
        for (const char *file : {"card_move.mp3", "card_place.mp3", "foundation_complete.mp3",
                 "win.mp3", "invalid_move.mp3", "background_music.mp3"})
            QTest::addRow("%s", file) << QStringLiteral("audio/") + QLatin1String(file) << true;
        QTest::addRow("missing asset") << QStringLiteral("audio/no_such_sound.mp3") << false;
    }

    void realPlayer()
    {
        QFETCH(QString, asset);
        QFETCH(bool, exists);
        QCOMPARE(QFile::exists(QStringLiteral(":/assets/") + asset), exists);

        QtAudioPlayer player;
        std::optional<bool> started;
        player.setVolume(0.0);
        player.play(asset, [&started](bool ok) { started = ok; });
        const bool canSound = !QMediaDevices::audioOutputs().isEmpty();
        QTRY_VERIFY_WITH_TIMEOUT(started.has_value(), 15000);
        QCOMPARE(*started, exists && (canSound || *started));
        QVERIFY(player.stop());
        // Played again from the beginning on the same player, with the same answer.
        const bool first = *started;
        started.reset();
        player.play(asset, [&started](bool ok) { started = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(started.has_value(), 15000);
        QCOMPARE(*started, first);
        player.dispose();
    }

    void realService()
    {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QtAudioPlayer probe;
            probe.setVolume(0.0);
            std::optional<bool> started;
            probe.play(
                QStringLiteral("audio/card_move.mp3"), [&started](bool ok) { started = ok; });
            QTRY_VERIFY_WITH_TIMEOUT(started.has_value(), 15000);
            if (!*started)
                QSKIP("no sound output on this system, and its players start nothing without one");
        }
        AudioService audio;
        audio.setMusicEnabled(true);
        audio.playCardMove();
        audio.playCardPlace();
        audio.playFoundationComplete();
        audio.playWin();
        audio.playInvalidMove();
        QTRY_VERIFY_WITH_TIMEOUT(audio.musicPlaying(), 15000);
        audio.setMusicEnabled(false);
        QVERIFY(!audio.musicPlaying());
        audio.dispose();
    }
};

QTEST_MAIN(TestAudioService)
#include "tst_audio_service.moc"
