// The settings and statistics controllers, the root scope of shared handles, and the QML
// singletons that hand the same controllers to the screens.

#include <QDateTime>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "providers/game_provider.h"
#include "providers/preferences_provider.h"
#include "providers/providers.h"
#include "providers/settings_provider.h"
#include "providers/statistics_provider.h"
#include "service_fixtures.h"
#include "services/storage_service.h"

// Drives the controllers as an application run would: a table row gives the text in the store, a
// Scope builds Providers on it with a recording audio factory, and the first request for a
// controller makes it read that text. The tests then call one operation and compare four views of
// the result: the controller's state, its change signal, the recorded audio log and the text left
// in the store. Most of them use a Scope of their own, so nothing stored by one reaches the next.
// The instance set through Providers::setInstance is shared by the whole process, so the tests
// that set it must see it cleared again. Preferences follow the same path under separate keys, and
// a small QML object checks that the singletons are these same objects.
Q_IMPORT_QML_PLUGIN(QuillmarPlugin)

using namespace quillmar;
using namespace quillmar::test;

// QTest::addColumn and QFETCH need a registered metatype, and the macro has to stand at global
// scope, ahead of the first column that holds a GameSettings.
Q_DECLARE_METATYPE(quillmar::GameSettings)

namespace {

// The exact text, member order included, that the store holds for default settings. It is compared
// as a string, so a reordered or added member shows up as a difference.
const QString defaultsText = QStringLiteral(
    R"({"soundEnabled":true,"musicEnabled":false,"cardTheme":2,"darkMode":true,"showHints":true,"hintsPerGame":3})");
// What the recorder logs when music starts. The number before the colon tells the players apart:
// effects are heard from 0 to 3, music from 4. Loop and volume come before play, so the first note
// already has them.
const QStringList musicStart {QStringLiteral("4:loop"), QStringLiteral("4:volume 0.3"),
    QStringLiteral("4:play audio/background_music.mp3")};

// Default settings with just the two audio switches chosen, so a failed comparison in a table row
// points at those switches or at an unwanted change elsewhere.
GameSettings settingsWith(bool sound, bool music)
{
    return GameSettings::defaults().copyWith(sound, music);
}

} // namespace

// QTest runs each private slot as a test and pairs a slot with the one of the same name ending in
// _data, calling it once per row. A failed QVERIFY or QCOMPARE returns from the slot at once, so
// later checks may rely on earlier ones.
class TestControllers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the root scope ----

    void sharedHandlesAreMadeOnceOnFirstUse()
    {
        Scope scope;
        Providers &p = *scope.providers;
        QCOMPARE(scope.recorder.created, 0); // nothing exists before it is asked for
        // Addresses are compared, not contents: Providers must hand out the store it was given.
        QVERIFY(&p.preferenceStore() == scope.temp.store.get());
        QVERIFY(&p.storageService() == &p.storageService());
        QVERIFY(&p.audioService() == &p.audioService());
        // The first use of the audio service makes four players. The two calls above would have
        // made eight if each built its own service.
        QCOMPARE(scope.recorder.created, 4);
        // The null check comes first because two null pointers would also compare equal.
        QVERIFY(p.game() && p.game() == p.game());
        QVERIFY(p.selection() && p.selection() == p.selection());
        QVERIFY(p.settings() && p.settings() == p.settings());
        QVERIFY(p.statistics() && p.statistics() == p.statistics());
        QCOMPARE(scope.recorder.created, 4); // one audio service for everybody
    }

    // Lists handles that cannot exist without a store. The audio service is left out because it
    // works without one, as the end of the test shows.
    void storeMustBeSupplied_data()
    {
        QTest::addColumn<QString>("handle");
        for (const char *handle :
            {"preferenceStore", "storageService", "game", "selection", "settings", "statistics"})
            QTest::addRow("%s", handle) << QString::fromLatin1(handle);
    }

    // Asks for one handle per row from a Providers built without a store and expects the same
    // error text, whichever handle was asked for.
    void storeMustBeSupplied()
    {
        QFETCH(QString, handle);
        AudioRecorder recorder;
        // Construction stands outside the try block: a missing store is reported when a handle is
        // requested, not when the scope is made.
        Providers providers(nullptr, recorder.factory());
        try {
            if (handle == u"preferenceStore")
                (void)providers.preferenceStore();
            else if (handle == u"storageService")
                (void)providers.storageService();
            else if (handle == u"game")
                (void)providers.game();
            else if (handle == u"selection")
                (void)providers.selection();
            else if (handle == u"settings")
                (void)providers.settings();
            else
                (void)providers.statistics();
            // Reached only if nothing was thrown. QFAIL records the failure and returns from the
            // slot, so the catch block is not entered.
            QFAIL("no error without a store");
        } catch (const std::logic_error &e) {
            // The message is the same for game or settings as for the store itself, so it names
            // the cause and not the handle that happened to need it.
            QCOMPARE(QString::fromUtf8(e.what()),
                QStringLiteral("Providers needs the opened preference store"));
        }
        // The audio service needs no store.
        providers.audioService().playWin();
        // Player 0 is stopped before it plays, so a repeated effect starts afresh. It also shows
        // that the failed request above left the scope usable.
        QCOMPARE(recorder.log, (QStringList {"0:stop", "0:play audio/win.mp3"}));
    }

    void teardownDisposesTheAudio()
    {
        // Music is on so that the fifth player, number 4, exists and has to be disposed of too.
        Scope scope(QStringLiteral(R"({"musicEnabled":true})"));
        (void)scope.providers->settings();
        // Empties the log of the entries from starting the music, leaving only the disposals to
        // compare.
        scope.recorder.take();
        Providers::setInstance(scope.providers.get());
        // Destroys the Providers while the recorder lives on, so the log can still be read
        // afterwards.
        scope.providers.reset();
        // The music player goes first, then the effect players in the order of their numbers.
        QCOMPARE(scope.recorder.log,
            (QStringList {"4:dispose", "0:dispose", "1:dispose", "2:dispose", "3:dispose"}));
        // Destroying the registered Providers must clear the shared pointer, or later users would
        // reach a dead object.
        QCOMPARE(Providers::instance(), nullptr);
    }

    // ---- settings ----

    void settingsAtCreation_data()
    {
        // An empty optional means the key is absent, which is a different case from a key holding
        // unreadable text.
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<GameSettings>("expected");
        QTest::addColumn<QStringList>("audioLog");

        QTest::addRow("nothing stored")
            << std::optional<QString>() << GameSettings::defaults() << QStringList();
        // Members missing from the text take their defaults: only music is given here, and sound
        // still comes out true.
        QTest::addRow("music on") << std::optional(QStringLiteral(R"({"musicEnabled":true})"))
                                  << settingsWith(true, true) << musicStart;
        QTest::addRow("sound off") << std::optional(QStringLiteral(R"({"soundEnabled":false})"))
                                   << settingsWith(false, false) << QStringList();
        // The record is taken whole or not at all. One theme out of range also discards the valid
        // music and sound members, so no music starts.
        QTest::addRow("theme 3 refuses it all") << std::optional(
            QStringLiteral(R"({"musicEnabled":true,"soundEnabled":false,"cardTheme":3})"))
                                                << GameSettings::defaults() << QStringList();
        // Text in place of a boolean is not converted, and it too costs the valid music member
        // beside it.
        QTest::addRow("sound as text refuses it all")
            << std::optional(QStringLiteral(R"({"soundEnabled":"false","musicEnabled":true})"))
            << GameSettings::defaults() << QStringList();
        QTest::addRow("not json") << std::optional(QStringLiteral("music please"))
                                  << GameSettings::defaults() << QStringList();
        GameSettings noHints = GameSettings::defaults();
        // Hints are not range-checked as the theme is: -5 is read and kept, so code that uses the
        // number must cope with a negative one.
        noHints.hintsPerGame = -5;
        QTest::addRow("negative hints kept")
            << std::optional(QStringLiteral(R"({"hintsPerGame":-5})")) << noHints << QStringList();
    }

    void settingsAtCreation()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(GameSettings, expected);
        QFETCH(QStringList, audioLog);
        // The text has to be in the store before settings() is first called, since that call
        // creates the controller and loads it.
        Scope scope(stored);
        SettingsNotifier *settings = scope.providers->settings();
        QVERIFY(*settings->state() == expected);
        // Loading also passes the sound switch on to the audio service, without a setter having
        // been called.
        QCOMPARE(scope.providers->audioService().soundEnabled, expected.soundEnabled);
        // The whole log is compared, so a stray stop or a second start at creation would fail, not
        // just missing music.
        QCOMPARE(scope.recorder.log, audioLog);
        QCOMPARE(scope.providers->audioService().musicPlaying(), expected.musicEnabled);
        // Loading writes nothing back: an unreadable text stays until the next change.
        QCOMPARE(scope.temp.store->getString(StorageService::settingsKey), stored);
    }

    // Each operation publishes first; the audio service and the store learn of it afterwards.
    void settingsOperations_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<GameSettings>("expected");
        QTest::addColumn<QStringList>("audioLog");

        // Turning sound off sends nothing to the players. The switch is checked when the next
        // effect is asked for.
        QTest::addRow("sound off") << std::optional<QString>() << "sound off"
                                   << settingsWith(false, false) << QStringList();
        QTest::addRow("music on") << std::optional<QString>() << "music on"
                                  << settingsWith(true, true) << musicStart;
        // Music that already plays is not started again, so the log stays empty although the
        // record is published and stored anew.
        QTest::addRow("music on while playing")
            << std::optional(QStringLiteral(R"({"musicEnabled":true})")) << "music on"
            << settingsWith(true, true) << QStringList();
        QTest::addRow("music off while playing")
            << std::optional(QStringLiteral(R"({"musicEnabled":true})")) << "music off"
            << settingsWith(true, false) << QStringList {"4:stop"};
        // The restored switches reach the audio service too: no music under a switch shown off.
        QTest::addRow("reset while music plays and sound is off") << std::optional(QStringLiteral(
            R"({"soundEnabled":false,"musicEnabled":true,"cardTheme":0,"darkMode":false,"showHints":false,"hintsPerGame":9})"))
                                                                  << "reset"
                                                                  << GameSettings::defaults()
                                                                  << QStringList {"4:stop"};
    }

    // Runs one operation per row and checks the order of its effects from inside the signal, then
    // the final state of the controller, the audio service and the store.
    void settingsOperations()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, operation);
        QFETCH(GameSettings, expected);
        QFETCH(QStringList, audioLog);
        Scope scope(stored);
        SettingsNotifier *settings = scope.providers->settings();
        AudioService &audio = scope.providers->audioService();
        // Keeps hold of the record from before the change: the old sound value is read from it
        // below, and its address is compared at the end.
        const auto before = settings->state();
        const QString storedBefore = scope.stored(StorageService::settingsKey);
        // Drops what creating the controller logged, so the log=0 seen by the listener and the
        // final log describe this operation alone.
        scope.recorder.take();

        QStringList seen; // what a listener finds when it is told
        // The connection is direct because both objects live in one thread, so the lambda runs in
        // the middle of the operation and catches the state between publishing and the later
        // steps.
        connect(settings, &SettingsNotifier::settingsChanged, this, [&] {
            seen << QStringLiteral("published sound=%1 music=%2")
                        .arg(settings->soundEnabled())
                        .arg(settings->musicEnabled());
            // The audio service must still hold the old switch here, and no player may have been
            // touched yet.
            seen << QStringLiteral("audio sound=%1 log=%2")
                        .arg(audio.soundEnabled)
                        .arg(scope.recorder.log.size());
            seen << QStringLiteral("store unchanged=%1")
                        .arg(scope.stored(StorageService::settingsKey) == storedBefore);
        });
        QSignalSpy spy(settings, &SettingsNotifier::settingsChanged);

        if (operation == u"sound off")
            settings->setSoundEnabled(false);
        else if (operation == u"music on")
            settings->setMusicEnabled(true);
        else if (operation == u"music off")
            settings->setMusicEnabled(false);
        else
            settings->resetToDefaults();

        // One signal per operation, even for a reset that changes six members at once.
        QCOMPARE(spy.count(), 1);
        // For the row "sound off" the three lines are "published sound=0 music=0", "audio sound=1
        // log=0" and "store unchanged=1": new state, old audio, old store.
        QCOMPARE(seen,
            (QStringList {QStringLiteral("published sound=%1 music=%2")
                              .arg(expected.soundEnabled)
                              .arg(expected.musicEnabled),
                QStringLiteral("audio sound=%1 log=0").arg(before->soundEnabled),
                QStringLiteral("store unchanged=1")}));
        QVERIFY(*settings->state() == expected);
        // Compares the handles, not the values. In the row "music on while playing" both records
        // are equal, yet a new one must have replaced the old.
        QVERIFY(settings->state() != before);
        QCOMPARE(audio.soundEnabled, expected.soundEnabled);
        QCOMPARE(audio.musicPlaying(), expected.musicEnabled);
        QCOMPARE(scope.recorder.take(), audioLog);
        // The full record is written even where the stored text was partial: {"musicEnabled":true}
        // becomes all six members.
        QCOMPARE(scope.stored(StorageService::settingsKey),
            QString::fromStdString(expected.toJson().dump()));

        // The switch governs the very next effect.
        audio.playCardMove();
        // With sound off the effect must log nothing, and with sound on it must log something.
        // This proves that the switch works and is not merely stored.
        QCOMPARE(scope.recorder.take().isEmpty(), !expected.soundEnabled);
    }

    // Starts from an empty store and builds the expected text by replacing one member in the
    // default text, so the other five are checked literally.
    void soundOffChangesOnlyThatMember()
    {
        Scope scope;
        scope.providers->settings()->setSoundEnabled(false);
        QString expected = defaultsText;
        expected.replace(
            QStringLiteral("\"soundEnabled\":true"), QStringLiteral("\"soundEnabled\":false"));
        QCOMPARE(scope.stored(StorageService::settingsKey), expected);
    }

    // Setters do not filter out equal values: true is set over true and defaults over defaults,
    // and each call still publishes. The preferences further down behave differently.
    void sameValueStillPublishesANewRecord()
    {
        Scope scope;
        SettingsNotifier *settings = scope.providers->settings();
        QSignalSpy spy(settings, &SettingsNotifier::settingsChanged);
        settings->setSoundEnabled(true);
        settings->resetToDefaults();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(scope.recorder.log, QStringList()); // no music was started or stopped
    }

    // ---- statistics ----

    void statisticsAtCreation_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<int>("gamesPlayed");
        QTest::addRow("nothing stored") << std::optional<QString>() << 0;
        QTest::addRow("stored") << std::optional(
            QStringLiteral(R"({"gamesPlayed":12,"gamesWon":3})"))
                                << 12;
        // As with the settings, one bad member drops the record: the readable count of 12 is lost
        // and 0 is shown.
        QTest::addRow("bad date refuses it all")
            << std::optional(QStringLiteral(R"({"gamesPlayed":12,"lastPlayed":"soon"})")) << 0;
        // The top level has to be an object. An array is refused even if its only element would be
        // a good record.
        QTest::addRow("top-level array")
            << std::optional(QStringLiteral(R"([{"gamesPlayed":12}])")) << 0;
    }

    void statisticsAtCreation()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(int, gamesPlayed);
        // The second argument of Scope is the statistics text. The settings key is left absent.
        Scope scope(std::nullopt, stored);
        StatisticsNotifier *statistics = scope.providers->statistics();
        QCOMPARE(statistics->gamesPlayed(), gamesPlayed);
        // An unreadable text stays in the store after loading, so merely opening the statistics
        // does not overwrite it.
        QCOMPARE(scope.temp.store->getString(StorageService::statisticsKey), stored);
    }

    void statisticsOperations_data()
    {
        QTest::addColumn<QString>("operation");
        // Maps property names to values. Only the properties named in a row are compared.
        QTest::addColumn<QVariantMap>("expected");

        // Starting a game raises the played count from 5 to 6 and leaves wins and streak alone;
        // their outcome is not known yet.
        QTest::addRow("game started")
            << "started" << QVariantMap {{"gamesPlayed", 6}, {"currentStreak", 2}, {"gamesWon", 3}};
        // A win of 80 moves in 200 seconds. Played stays 5, as it was counted at the start; the
        // streak goes from 2 to 3 and passes the best of 2. Moves 70 and time 150 stay best
        // because lower is better, and 2000 stays the best score because 1880 is below it.
        QTest::addRow("win") << "win 80 200"
                             << QVariantMap {{"gamesPlayed", 5}, {"gamesWon", 4},
                                    {"currentStreak", 3}, {"bestStreak", 3}, {"bestMoves", 70},
                                    {"bestTimeSeconds", 150}, {"totalScore", 6000 + 1880},
                                    {"bestScore", 2000}};
        // A loss ends the current streak but keeps the best one, and does not count the game as
        // played a second time.
        QTest::addRow("loss") << "loss"
                              << QVariantMap {{"gamesPlayed", 5}, {"gamesWon", 3},
                                     {"currentStreak", 0}, {"bestStreak", 2}};
        // An invalid QVariant stands for "no value yet", as opposed to a best of 0. The win rate
        // must be 0.0 and not the result of dividing by zero games.
        QTest::addRow("reset") << "reset"
                               << QVariantMap {{"gamesPlayed", 0}, {"gamesWon", 0},
                                      {"bestMoves", QVariant()}, {"bestTimeSeconds", QVariant()},
                                      {"bestScore", QVariant()}, {"lastPlayed", QVariant()},
                                      {"winRate", 0.0}};
    }

    void statisticsOperations()
    {
        QFETCH(QString, operation);
        QFETCH(QVariantMap, expected);
        // The figures fit together as three equal wins: 210 moves, 450 seconds and 6000 points
        // over 3 give the bests of 70, 150 and 2000.
        GameStatistics start;
        start.gamesPlayed = 5;
        start.gamesWon = 3;
        start.totalMoves = 210;
        start.totalTimeSeconds = 450;
        start.bestMoves = 70;
        start.bestTimeSeconds = 150;
        start.currentStreak = 2;
        start.bestStreak = 2;
        start.lastPlayed = parseDateTime("2024-05-01T12:00:00.000");
        start.totalScore = 6000;
        start.bestScore = 2000;
        // The record goes in as text, so the operations start from what loading made of it and not
        // from this object.
        Scope scope(std::nullopt, QString::fromStdString(start.toJson().dump()));
        StatisticsNotifier *statistics = scope.providers->statistics();
        const QString storedBefore = scope.stored(StorageService::statisticsKey);

        // Starts as false, so the test also fails if the listener is never called.
        bool storeUnchangedWhenTold = false;
        connect(statistics, &StatisticsNotifier::statisticsChanged, this, [&] {
            storeUnchangedWhenTold = scope.stored(StorageService::statisticsKey) == storedBefore;
        });
        QSignalSpy spy(statistics, &StatisticsNotifier::statisticsChanged);
        // "win 80 200" splits into the name, the moves and the seconds. The other operations are a
        // single word.
        const QStringList words = operation.split(u' ');
        if (words[0] == u"started")
            statistics->recordGameStarted();
        else if (words[0] == u"win")
            statistics->recordWin(words[1].toInt(), words[2].toInt());
        else if (words[0] == u"loss")
            statistics->recordLoss();
        else
            statistics->resetStatistics();

        QCOMPARE(spy.count(), 1);
        QVERIFY(storeUnchangedWhenTold);
        // Properties are read by name, the way QML reads them, so the declared properties are
        // tested and not just the getters.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(statistics->property(it.key().toLatin1()), it.value());
        // The text must match the whole current record, including members the row does not name.
        QCOMPARE(scope.stored(StorageService::statisticsKey),
            QString::fromStdString(statistics->state()->toJson().dump()));
        if (words[0] == u"started") {
            // The clock cannot be predicted exactly, so the time only has to lie within a minute
            // of now.
            const QDateTime played = statistics->lastPlayed().toDateTime();
            QVERIFY(qAbs(played.secsTo(QDateTime::currentDateTime())) < 60);
        }
        // No game controller was created in this test, so a reset leaves the plain zero record.
        if (words[0] == u"reset")
            QCOMPARE(scope.stored(StorageService::statisticsKey),
                QString::fromStdString(GameStatistics::zero().toJson().dump()));
    }

    // Statistics reset during a game: the game in progress counts as played in the new
    // statistics (from when it was dealt), so its win never shows more games won than played.
    void resetDuringAGame_data()
    {
        QTest::addColumn<int>("status"); // -1: no game controller yet
        QTest::addColumn<int>("playedAfterReset");
        QTest::addRow("no game yet") << -1 << 0;
        QTest::addRow("not started") << int(GameStatus::notStarted) << 0;
        // The one status that carries a game over into the new statistics. A game not started, won
        // or lost counts for nothing after the reset.
        QTest::addRow("in progress") << int(GameStatus::inProgress) << 1;
        QTest::addRow("won") << int(GameStatus::won) << 0;
        QTest::addRow("lost") << int(GameStatus::lost) << 0;
    }
    void resetDuringAGame()
    {
        QFETCH(int, status);
        QFETCH(int, playedAfterReset);
        // Both counts are above zero, so anything left over from the old statistics would be seen.
        Scope scope(std::nullopt, QStringLiteral(R"({"gamesPlayed":7,"gamesWon":2})"));
        StatisticsNotifier *statistics = scope.providers->statistics();
        const GameState game = [&] {
            GameState state = oneMoveFromWin(30, 600.0);
            // Turns the -1 of the first row into a valid enum value. That state is then never
            // used.
            state.status = GameStatus(std::max(status, 0));
            return state;
        }();
        // Asking for game() creates the controller, so the row without one must not make the call
        // at all.
        if (status >= 0)
            scope.providers->game()->setState(std::make_shared<const GameState>(game));

        statistics->resetStatistics();
        QCOMPARE(statistics->gamesPlayed(), playedAfterReset);
        QCOMPARE(statistics->gamesWon(), 0);
        // With no game carried over there is no last played time either.
        QCOMPARE(statistics->lastPlayed().isValid(), playedAfterReset > 0);
        if (playedAfterReset > 0) {
            // Dealt ten minutes ago, not now.
            const auto dealt = std::chrono::duration_cast<std::chrono::milliseconds>(
                game.startTime->time_since_epoch());
            QCOMPARE(statistics->lastPlayed().toDateTime().toMSecsSinceEpoch(), dealt.count());
        }
        // The carried-over game has to be in the store as well, or a restart would lose it and the
        // coming win would outnumber the games played.
        QCOMPARE(scope.stored(StorageService::statisticsKey),
            QString::fromStdString(statistics->state()->toJson().dump()));
        if (status != int(GameStatus::inProgress))
            return;
        // Makes the single move that is left, taking the game from in progress to won through the
        // ordinary rules.
        QVERIFY(scope.providers->game()->moveCard(
            CardLocation::tableau(0), CardLocation::foundation(3)));
        // Lets the event loop run until the win is counted, so the check does not require it to be
        // recorded before moveCard returns.
        QTRY_COMPARE(statistics->gamesWon(), 1);
        // Still the one game counted by the reset. Winning adds no second one, which makes the
        // rate below 1 of 1, or 100.
        QCOMPARE(statistics->gamesPlayed(), 1);
        QCOMPARE(statistics->winRate(), 100.0);
    }

    void derivedProperties()
    {
        // The totals do not divide evenly by 3, so rounding in the averages becomes visible.
        Scope scope(std::nullopt,
            QStringLiteral(
                R"({"gamesPlayed":3,"gamesWon":3,"totalMoves":200,"totalTimeSeconds":200,"totalScore":5000,"lastPlayed":"2024-05-01T12:34:56.789"})"));
        StatisticsNotifier *s = scope.providers->statistics();
        QCOMPARE(s->winRate(), 100.0);
        QCOMPARE(s->averageMoves(), 200.0 / 3);
        QCOMPARE(s->averageScore(), 5000.0 / 3);
        // Average time is a whole number of seconds, cut off and not rounded: 200 / 3 is 66.67 and
        // gives 66. The averages for moves and score keep their fraction.
        QCOMPARE(s->averageTimeSeconds(), 66);
        // A stored time without an offset is read as local time, and its milliseconds are kept.
        QCOMPARE(s->lastPlayed().toDateTime(),
            QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56, 789), Qt::LocalTime));
        // The same 1880 that the row "win" adds to the total, where the streak also stands at 3.
        QCOMPARE(s->calculateScore(80, 200, 3), 1880);
    }

    // ---- QML ----

    // ---- preferences beside the settings record ----

    void animateMoves_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("expected");
        QTest::addRow("nothing stored") << std::optional<QString>() << true;
        QTest::addRow("false") << std::optional(QStringLiteral("false")) << false;
        QTest::addRow("true") << std::optional(QStringLiteral("true")) << true;
        // A text other than the two written forms falls back to the default, which is true here,
        // and not to false.
        QTest::addRow("unreadable") << std::optional(QStringLiteral("no")) << true;
        QTest::addRow("upper case is not ours") << std::optional(QStringLiteral("FALSE")) << true;
    }

    void animateMoves()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, expected);
        Scope scope;
        // Written before preferences() is first called, so the controller finds the text from the
        // start.
        if (stored)
            scope.temp.store->setString(PreferencesNotifier::animateMovesKey, *stored);
        PreferencesNotifier *preferences = scope.providers->preferences();
        QCOMPARE(preferences->animateMoves(), expected);
        QSignalSpy spy(preferences, &PreferencesNotifier::animateMovesChanged);

        preferences->setAnimateMoves(expected); // no change: nothing written, nothing told
        QCOMPARE(spy.count(), 0);
        // Since nothing was written, an unreadable text such as "no" is still there, and an absent
        // key is still absent.
        QCOMPARE(scope.temp.store->getString(PreferencesNotifier::animateMovesKey), stored);

        preferences->setAnimateMoves(!expected);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(scope.stored(PreferencesNotifier::animateMovesKey),
            expected ? QStringLiteral("false") : QStringLiteral("true"));
        // The settings record is not touched.
        QVERIFY(!scope.temp.store->getString(StorageService::settingsKey));
        // Read back by the next run.
        scope.temp.reopen();
        // A second controller on the reopened store stands for the next run. The first one is not
        // used after the reopen.
        PreferencesNotifier again(*scope.temp.store);
        QCOMPARE(again.animateMoves(), !expected);
    }

    // The table's options: each under its own key, read back only in the form written.
    void tableOptions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QVariant>("changeTo");
        QTest::addColumn<QString>("written");
        // Wraps a literal in the exact type of the column, which the row's stream operator
        // requires.
        const auto text
            = [](const char *t) { return std::optional<QString>(QString::fromUtf8(t)); };
        // The three switches share their rules: false by default, and only "true" or "false" is
        // understood.
        for (const char *key : {"corner_suits", "four_colour_suits", "cards_fit_window"}) {
            QTest::addRow("%s: nothing stored", key)
                << key << std::optional<QString>() << QVariant(false) << QVariant(true) << "true";
            QTest::addRow("%s: true", key)
                << key << text("true") << QVariant(true) << QVariant(false) << "false";
            QTest::addRow("%s: unreadable", key)
                << key << text("yes") << QVariant(false) << QVariant(true) << "true";
        }
        QTest::addRow("zoom: nothing stored")
            << "card_zoom" << std::optional<QString>() << QVariant(0) << QVariant(3) << "3";
        QTest::addRow("zoom: stored")
            << "card_zoom" << text("-2") << QVariant(-2) << QVariant(0) << "0";
        // Reading and setting treat the limit differently. A stored 9 is refused and gives 0,
        // while setting 20 is cut to the largest value, 8.
        QTest::addRow("zoom: beyond the largest")
            << "card_zoom" << text("9") << QVariant(0) << QVariant(20) << "8";
        // The lower end works alike: a stored -5 gives 0, and setting -20 is cut to -4.
        QTest::addRow("zoom: beyond the smallest")
            << "card_zoom" << text("-5") << QVariant(0) << QVariant(-20) << "-4";
        // The leading space makes the text unlike anything the controller writes, so it is refused
        // although a number could be read from it.
        QTest::addRow("zoom: not our form")
            << "card_zoom" << text(" 2") << QVariant(0) << QVariant(2) << "2";
        QTest::addRow("zoom: not a number")
            << "card_zoom" << text("big") << QVariant(0) << QVariant(-1) << "-1";
    }

    void tableOptions()
    {
        QFETCH(QString, key);
        QFETCH(std::optional<QString>, stored);
        QFETCH(QVariant, expected);
        QFETCH(QVariant, changeTo);
        QFETCH(QString, written);
        // Pairs each stored key with its Qt property. The loop at the end also uses it to find the
        // keys that must have stayed absent.
        const QHash<QString, const char *> properties {{"corner_suits", "cornerSuits"},
            {"four_colour_suits", "fourColourSuits"}, {"cards_fit_window", "cardsFitWindow"},
            {"card_zoom", "cardZoom"}};
        Scope scope;
        if (stored)
            scope.temp.store->setString(key, *stored);
        PreferencesNotifier *preferences = scope.providers->preferences();
        const char *property = properties.value(key);
        QCOMPARE(preferences->property(property), expected);
        // setProperty returns true only for a declared property, so a misspelt name fails here
        // instead of adding a dynamic property.
        QVERIFY(preferences->setProperty(property, changeTo));
        QCOMPARE(scope.stored(key), written);
        scope.temp.reopen();
        PreferencesNotifier again(*scope.temp.store);
        // As a string, a bool gives "true" or "false" and an int its digits, so one comparison
        // serves both kinds of option.
        QCOMPARE(again.property(property).toString(), written);
        // The other options stay as they were, and so does the settings record.
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            if (it.key() != key)
                QVERIFY(!scope.temp.store->getString(it.key()));
        }
        QVERIFY(!scope.temp.store->getString(StorageService::settingsKey));
    }

    // Corner suits count 1 and four colours count 2 towards the face style, so both together give
    // 3. The signal must come once for each of the two changes.
    void faceStyleAndZoom()
    {
        Scope scope;
        PreferencesNotifier *preferences = scope.providers->preferences();
        QSignalSpy style(preferences, &PreferencesNotifier::cardFaceStyleChanged);
        QCOMPARE(preferences->cardFaceStyle(), 0);
        preferences->setFourColourSuits(true);
        QCOMPARE(preferences->cardFaceStyle(), 2);
        preferences->setCornerSuits(true);
        QCOMPARE(preferences->cardFaceStyle(), 3);
        QCOMPARE(style.count(), 2);
        QCOMPARE(PreferencesNotifier::zoomedCardWidth(85, 0), 85);
        // One step of zoom moves a width of 85 by 8 either way, to 93 or 77, and zoom 0 leaves it
        // unchanged.
        QCOMPARE(PreferencesNotifier::zoomedCardWidth(85, 1), 93);
        QCOMPARE(PreferencesNotifier::zoomedCardWidth(85, -1), 77);
        // Gives the reset a zoom to undo, besides the two suit options set above.
        preferences->setCardZoom(-1);
        preferences->resetTableOptions();
        QCOMPARE(preferences->cardFaceStyle(), 0);
        QCOMPARE(preferences->cardZoom(), 0);
        QCOMPARE(preferences->cardsFitWindow(), false);
        QCOMPARE(preferences->animateMoves(), true);
    }

    void windowGeometryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("expected"); // null for "unreadable"
        QTest::addRow("ours") << R"({"x":40,"y":30,"width":1000,"height":700})"
                              << QRect(40, 30, 1000, 700);
        // Negative positions are valid, since a screen may lie to the left of or above the primary
        // one. Only the size has to be positive.
        QTest::addRow("negative place")
            << R"({"x":-1900,"y":-5,"width":800,"height":600})" << QRect(-1900, -5, 800, 600);
        QTest::addRow("zero width") << R"({"x":0,"y":0,"width":0,"height":600})" << QRect();
        QTest::addRow("negative height") << R"({"x":0,"y":0,"width":800,"height":-6})" << QRect();
        // Fractions are refused, not rounded, and the next row shows that a number given as text
        // is refused too.
        QTest::addRow("fraction") << R"({"x":0.5,"y":0,"width":800,"height":600})" << QRect();
        QTest::addRow("text number") << R"({"x":"0","y":0,"width":800,"height":600})" << QRect();
        QTest::addRow("missing y") << R"({"x":0,"width":800,"height":600})" << QRect();
        // 1e12 does not fit an int and must be refused before it is narrowed to one.
        QTest::addRow("huge") << R"({"x":0,"y":0,"width":1e12,"height":600})" << QRect();
        QTest::addRow("array") << "[0,0,800,600]" << QRect();
        QTest::addRow("not json") << "800x600" << QRect();
    }

    void windowGeometryText()
    {
        QFETCH(QString, text);
        QFETCH(QRect, expected);
        const std::optional<QRect> read = PreferencesNotifier::parseWindowGeometry(text);
        // Folds "no value" into the null rectangle the rows use. It cannot hide an accepted
        // result, because a readable geometry has a positive width and height.
        QCOMPARE(read.value_or(QRect()), expected);
    }

    // Two screens side by side: 1920 x 1040 available at the origin, 1280 x 1024 to its right.
    void fitToScreens_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        QTest::addRow("inside the first") << QRect(100, 50, 1100, 860) << QRect(100, 50, 1100, 860);
        QTest::addRow("inside the second")
            << QRect(2000, 100, 1000, 800) << QRect(2000, 100, 1000, 800);
        // The window would end at 2900 + 1000 = 3900, but the second screen ends at 1920 + 1280 =
        // 3200, so it moves left to 2200 and keeps its size.
        QTest::addRow("hanging off the right edge")
            << QRect(2900, 100, 1000, 800) << QRect(3200 - 1000, 100, 1000, 800);
        QTest::addRow("above the top") << QRect(100, -300, 1100, 860) << QRect(100, 0, 1100, 860);
        // Moving cannot help a window of height 2000 on a screen of 1040, so here the height
        // itself is cut.
        QTest::addRow("taller than its screen")
            << QRect(100, 0, 1100, 2000) << QRect(100, 0, 1100, 1040);
        // Of the 1000 pixels from 1800 to 2800, 120 lie on the first screen and 880 on the second.
        // The second wins, and x moves to its left edge at 1920.
        QTest::addRow("mostly on the second")
            << QRect(1800, 0, 1000, 800) << QRect(1920, 0, 1000, 800);
        // It overlaps neither screen, so the first one is used and the position is pulled to its
        // nearest corner: 1920 - 1000 = 920 and 1040 - 700 = 340.
        QTest::addRow("on a screen that is gone")
            << QRect(5000, 2000, 1000, 700) << QRect(920, 340, 1000, 700);
    }

    void fitToScreens()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        const QList<QRect> screens {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(PreferencesNotifier::fitToScreens(stored, screens), std::optional(expected));
        // Without a screen there is nothing to fit to, so the answer is no value and not the
        // stored rectangle unchanged.
        QCOMPARE(PreferencesNotifier::fitToScreens(stored, {}), std::optional<QRect>());
    }

    void windowGeometryIsStoredUnderItsOwnKey()
    {
        Scope scope;
        PreferencesNotifier *preferences = scope.providers->preferences();
        QCOMPARE(preferences->initialWindowGeometry(), QRect()); // nothing stored: the default
        preferences->saveWindowGeometry(12, 34, 900, 700);
        // The members are written in alphabetical order, not in the order of the arguments.
        QCOMPARE(scope.stored(PreferencesNotifier::windowGeometryKey),
            QStringLiteral(R"({"height":700,"width":900,"x":12,"y":34})"));
        preferences->saveWindowGeometry(12, 34, 0, 700); // a window without size is not stored
        QCOMPARE(scope.stored(PreferencesNotifier::windowGeometryKey),
            QStringLiteral(R"({"height":700,"width":900,"x":12,"y":34})"));
        // Read back within the screen of this test run.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect back = preferences->initialWindowGeometry();
        QVERIFY(screen.contains(back));
        // The width survives unless the screen is narrower than 900, so the check holds on any
        // display the tests run on.
        QCOMPARE(back.width(), std::min(900, screen.width()));
        // An unreadable text gives the same null rectangle as an absent one, which means the
        // default window.
        scope.temp.store->setString(PreferencesNotifier::windowGeometryKey, QStringLiteral("odd"));
        QCOMPARE(preferences->initialWindowGeometry(), QRect());
        QVERIFY(!scope.temp.store->getString(StorageService::settingsKey));
    }

    void qmlSingletonsAreTheSameControllers()
    {
        Scope scope;
        // The singletons find their controllers through this instance, so it has to be set before
        // the engine creates any of them.
        Providers::setInstance(scope.providers.get());
        {
            // The inner block ends the life of the engine before the final check. The probe is
            // declared after the engine and is therefore destroyed before it.
            QQmlEngine engine;
            // The module is built into the program's resources, so the engine has to look for the
            // import there.
            engine.addImportPath(QStringLiteral("qrc:/"));
            QQmlComponent component(&engine);
            component.setData(R"(
                import QtQml
                import Quillmar
                QtObject {
                    property bool sound: SettingsNotifier.soundEnabled
                    property int played: StatisticsNotifier.gamesPlayed
                    property var best: StatisticsNotifier.bestScore
                    property int status: GameNotifier.status
                    property int columns: GameNotifier.tableau.length
                    property bool selected: SelectionNotifier.hasSelection
                    property bool animate: PreferencesNotifier.animateMoves
                    property QtObject preferencesObject: PreferencesNotifier
                    property QtObject settingsObject: SettingsNotifier
                    property QtObject gameObject: GameNotifier
                    function toggleSound() { SettingsNotifier.setSoundEnabled(!sound) }
                })",
                QUrl(QStringLiteral("qrc:/test/Probe.qml")));
            std::unique_ptr<QObject> probe(component.create());
            // create() returns null on a QML error, and errorString() then says which import or
            // property failed.
            QVERIFY2(probe, qPrintable(component.errorString()));
            // Compares object addresses: the singleton must be the controller itself, not a second
            // one with equal values.
            QCOMPARE(
                probe->property("settingsObject").value<QObject *>(), scope.providers->settings());
            QCOMPARE(probe->property("gameObject").value<QObject *>(), scope.providers->game());
            QCOMPARE(probe->property("preferencesObject").value<QObject *>(),
                scope.providers->preferences());
            QCOMPARE(probe->property("animate").toBool(), true);
            QCOMPARE(probe->property("sound").toBool(), true);
            QCOMPARE(probe->property("columns").toInt(), 13);
            // With no best score stored, QML sees undefined, which comes back as an invalid
            // QVariant and not as 0.
            QCOMPARE(probe->property("best"), QVariant());

            // Bindings follow the C++ side, and QML calls reach it.
            scope.providers->statistics()->recordGameStarted();
            QCOMPARE(probe->property("played").toInt(), 1);
            // The function negates the bound value, which is true by now, so sound goes off in the
            // controller and the binding must then follow.
            QMetaObject::invokeMethod(probe.get(), "toggleSound");
            QCOMPARE(scope.providers->settings()->soundEnabled(), false);
            QCOMPARE(probe->property("sound").toBool(), false);
        }
        // The engine is gone; the controllers are not.
        QCOMPARE(scope.providers->settings()->soundEnabled(), false);
        // Clears the shared pointer before the scope is destroyed, so no later test finds this
        // one's Providers.
        Providers::setInstance(nullptr);
    }
};

// Creates the application object that the screens and the QML engine need, then runs the slots.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestControllers)
#include "tst_controllers.moc"
