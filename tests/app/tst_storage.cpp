// The preference store over a real QSettings file and the storage service on top of it: what a
// load gives for every kind of stored text, that saves reach the disk without blocking, and that
// a process killed while saving leaves a readable file behind.

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "engine/game_engine.h"
#include "service_fixtures.h"
#include "services/storage_service.h"

using namespace quillmar;
using namespace quillmar::test;

namespace {

constexpr auto saveLoopVariable = "QUILLMAR_TEST_SAVE_LOOP";

// The statistics that the save loop writes in round `i`: every field follows from `i`, so a
// record read back can be checked for being whole.
GameStatistics loopStatistics(int i)
{
    GameStatistics s;
    s.gamesPlayed = i;
    s.gamesWon = i / 2;
    s.totalMoves = i * 3;
    s.totalTimeSeconds = i * 5;
    s.bestMoves = 52 + i % 100;
    s.currentStreak = i % 7;
    s.bestStreak = 7;
    s.totalScore = i * 11;
    return s;
}

bool isLoopStatistics(const GameStatistics &s)
{
    return s == loopStatistics(s.gamesPlayed);
}

// Run in a child process: saves the statistics and a full game over and over, writing each
// round to the disk, until it is killed. Prints "ready" once the first round is on the disk.
int runSaveLoop(const QString &path)
{
    auto store = SettingsPreferenceStore::open(path);
    if (!store)
        return 2;
    StorageService storage(*store);
    GameState game = GameEngine::initializeGame();
    for (int i = 1;; ++i) {
        storage.saveStatistics(loopStatistics(i));
        game.moveCount = i;
        storage.saveGameState(game);
        store->flush();
        if (i == 1) {
            fputs("ready\n", stdout);
            fflush(stdout);
        }
    }
}

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunGivesTheFallbacks()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        QVERIFY(!storage.loadGameState());
        QVERIFY(storage.loadSettings() == GameSettings::defaults());
        QVERIFY(storage.loadStatistics() == GameStatistics::zero());
    }

    // Texts with the characters an INI file treats specially must come back unchanged.
    void textsSurviveTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("json with commas") << QStringLiteral(R"({"a":1,"b":[1,2,3],"c":"x"})");
        QTest::addRow("leading at sign") << QStringLiteral("@Variant(nonsense)");
        QTest::addRow("semicolon and equals") << QStringLiteral("a;b=c");
        QTest::addRow("quotes and backslashes")
            << QStringLiteral("{\"s\":\"say \\\"hi\\\" \\\\ bye\"}");
        QTest::addRow("surrounding spaces") << QStringLiteral("  padded  ");
        QTest::addRow("non-ascii") << QStringLiteral("10♠ Kö 王");
        QTest::addRow("line breaks") << QStringLiteral("one\ntwo\r\nthree");
        QTest::addRow("empty") << QString();
    }

    void textsSurviveTheFile()
    {
        QFETCH(QString, text);
        TempStore temp;
        temp.store->setString(QStringLiteral("settings"), text);
        QCOMPARE(temp.store->getString(QStringLiteral("settings")), std::optional(text));
        temp.reopen();
        QCOMPARE(temp.store->getString(QStringLiteral("settings")), std::optional(text));
    }

    void writesAreDeferredAndCoalesced()
    {
        TempStore temp;
        temp.store->setString(QStringLiteral("statistics"), QStringLiteral("one"));
        temp.store->setString(QStringLiteral("settings"), QStringLiteral("two"));
        temp.store->remove(QStringLiteral("game_state"));
        // Read back at once from memory, while nothing is on the disk yet.
        QCOMPARE(temp.store->getString(QStringLiteral("statistics")),
            std::optional(QStringLiteral("one")));
        QVERIFY(temp.store->hasPendingWrites());
        QVERIFY(!QFile::exists(temp.path()));

        // The timer writes both at once.
        QTRY_VERIFY(!temp.store->hasPendingWrites());
        QSettings onDisk(temp.path(), QSettings::IniFormat);
        QCOMPARE(onDisk.value(QStringLiteral("statistics")).toString(), QStringLiteral("one"));
        QCOMPARE(onDisk.value(QStringLiteral("settings")).toString(), QStringLiteral("two"));
    }

    void removalReachesTheDisk()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        storage.saveGameState(oneMoveFromLoss());
        temp.store->flush();
        storage.clearGameState();
        storage.clearGameState(); // twice is harmless
        QVERIFY(!storage.loadGameState());
        QTRY_VERIFY(!temp.store->hasPendingWrites());
        QVERIFY(
            !QSettings(temp.path(), QSettings::IniFormat).contains(QStringLiteral("game_state")));
    }

    void destructionWritesPendingChanges()
    {
        TempStore temp;
        temp.store->setString(QStringLiteral("settings"), QStringLiteral("kept"));
        temp.store.reset(); // no event loop ran: the destructor must write
        QCOMPARE(QSettings(temp.path(), QSettings::IniFormat)
                     .value(QStringLiteral("settings"))
                     .toString(),
            QStringLiteral("kept"));
    }

    void openRefusesWhatCannotBeAStore_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addRow("path is a folder") << QStringLiteral("folder");
        QTest::addRow("parent is a file") << QStringLiteral("plain.txt/prefs.ini");
    }

    void openRefusesWhatCannotBeAStore()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile plain(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        QString why;
        QVERIFY(!SettingsPreferenceStore::open(dir.filePath(relativePath), &why));
        QVERIFY2(why.size() > 10, qPrintable(why));
        QVERIFY(!SettingsPreferenceStore::open(dir.filePath(relativePath))); // no message wanted
    }

    void openCreatesMissingFolders()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/b/prefs.ini"));
        auto store = SettingsPreferenceStore::open(path);
        QVERIFY(store);
        store->setString(QStringLiteral("settings"), QStringLiteral("x"));
        store->flush();
        QVERIFY(QFile::exists(path));
    }

    void saveThenLoadAtOnce()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        const GameState older = oneMoveFromLoss();
        const GameState newer = oneMoveFromWin();
        storage.saveGameState(older);
        storage.saveGameState(newer);
        const auto loaded = storage.loadGameState();
        QVERIFY(loaded);
        QVERIFY(*loaded == newer);
        temp.reopen();
        StorageService reopened(*temp.store);
        QVERIFY(reopened.loadGameState() == newer);
    }

    void recordsAreStoredAsCompactText()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        storage.saveSettings(GameSettings::defaults());
        storage.saveStatistics(GameStatistics::zero());
        QCOMPARE(*temp.store->getString(StorageService::settingsKey),
            QStringLiteral("{\"soundEnabled\":true,\"musicEnabled\":false,\"cardTheme\":2,"
                           "\"darkMode\":true,\"showHints\":true,\"hintsPerGame\":3}"));
        QCOMPARE(*temp.store->getString(StorageService::statisticsKey),
            QStringLiteral("{\"gamesPlayed\":0,\"gamesWon\":0,\"totalMoves\":0,"
                           "\"totalTimeSeconds\":0,\"bestMoves\":null,\"bestTimeSeconds\":null,"
                           "\"currentStreak\":0,\"bestStreak\":0,\"lastPlayed\":null,"
                           "\"totalScore\":0,\"bestScore\":null}"));
        const GameState game = oneMoveFromWin();
        storage.saveGameState(game);
        QCOMPARE(
            temp.store->getString(StorageService::gameStateKey)->toStdString(), game.toJsonText());
    }

    // Unreadable texts under each key give that key's fallback and stay in the store.
    void unreadableTextGivesTheFallback_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");

        const QStringList anyKey {StorageService::gameStateKey, StorageService::settingsKey,
            StorageService::statisticsKey};
        const QList<std::pair<const char *, QString>> everywhere {
            {"plain word", QStringLiteral("hello")},
            {"empty text", QString()},
            {"cut short", QStringLiteral(R"({"gamesPlayed":3,"soundEnabled":tr)")},
            {"top-level array", QStringLiteral("[1,2,3]")},
            {"top-level number", QStringLiteral("42")},
            {"top-level string", QStringLiteral(R"("text")")},
            {"top-level null", QStringLiteral("null")},
            {"two objects", QStringLiteral("{}{}")},
        };
        for (const QString &key : anyKey) {
            for (const auto &[name, text] : everywhere)
                QTest::addRow("%s: %s", qPrintable(key), name) << key << text;
        }

        const QString s = StorageService::settingsKey;
        QTest::addRow("settings: theme 3") << s << QStringLiteral(R"({"cardTheme":3})");
        QTest::addRow("settings: sound as text")
            << s << QStringLiteral(R"({"soundEnabled":"false","musicEnabled":true})");
        QTest::addRow("settings: hints as float") << s << QStringLiteral(R"({"hintsPerGame":2.0})");

        const QString t = StorageService::statisticsKey;
        QTest::addRow("statistics: bad date")
            << t << QStringLiteral(R"({"gamesPlayed":12,"lastPlayed":"not a date"})");
        QTest::addRow("statistics: count as text") << t << QStringLiteral(R"({"gamesWon":"3"})");
        QTest::addRow("statistics: best as float")
            << t << QStringLiteral(R"({"bestScore":2100.5})");

        // A real saved game with one thing broken at a time.
        const std::string game = oneMoveFromWin().toJsonText();
        auto broken = [&game](const std::string &from, const std::string &to) {
            std::string text = game;
            const auto at = text.find(from);
            if (at == std::string::npos)
                qFatal("fixture text has no %s", from.c_str());
            text.replace(at, from.size(), to);
            return QString::fromStdString(text);
        };
        const QString g = StorageService::gameStateKey;
        QTest::addRow("game: status out of range") << g << broken("\"status\":1", "\"status\":4");
        QTest::addRow("game: status as text") << g << broken("\"status\":1", "\"status\":\"1\"");
        QTest::addRow("game: suit out of range") << g << broken("\"suit\":3", "\"suit\":9");
        QTest::addRow("game: bad start time")
            << g << broken("\"startTime\":\"", "\"startTime\":\"x");
        QTest::addRow("game: move count as float")
            << g << broken("\"moveCount\":120", "\"moveCount\":120.0");
        QTest::addRow("game: tableau not a list")
            << g << broken("\"tableau\":[", "\"tableau\":{\"a\":[");
    }

    void unreadableTextGivesTheFallback()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        TempStore temp;
        StorageService storage(*temp.store);
        // Something readable under the other keys must not leak into the fallback.
        GameStatistics other;
        other.gamesPlayed = 5;
        if (key != StorageService::statisticsKey)
            storage.saveStatistics(other);
        temp.store->setString(key, text);

        if (key == StorageService::gameStateKey)
            QVERIFY(!storage.loadGameState());
        else if (key == StorageService::settingsKey)
            QVERIFY(storage.loadSettings() == GameSettings::defaults());
        else
            QVERIFY(storage.loadStatistics() == GameStatistics::zero());
        QCOMPARE(temp.store->getString(key), std::optional(text)); // left in place
        if (key != StorageService::statisticsKey)
            QVERIFY(storage.loadStatistics() == other);
    }

    void loadNeverMixesStoredAndDefaultValues()
    {
        TempStore temp;
        StorageService storage(*temp.store);
        // Readable members come before the broken one; none of them may be taken.
        temp.store->setString(StorageService::settingsKey,
            QStringLiteral(R"({"soundEnabled":false,"musicEnabled":true,"cardTheme":7})"));
        QVERIFY(storage.loadSettings() == GameSettings::defaults());
        temp.store->setString(StorageService::statisticsKey,
            QStringLiteral(R"({"gamesPlayed":40,"gamesWon":12,"bestScore":"high"})"));
        QVERIFY(storage.loadStatistics() == GameStatistics::zero());
    }

#ifdef Q_OS_LINUX
    // A process killed at any moment of a save leaves the old text or the new one: never a torn
    // file, never a store that fails to open.
    void killedWhileSavingStaysReadable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        constexpr int rounds = 40;
        for (int round = 0; round < rounds; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(saveLoopVariable), path);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            QVERIFY2(child.waitForReadyRead(20000), "the save loop never got going");
            QTest::qSleep(int(QRandomGenerator::global()->bounded(1, 120)));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            // Killed while making QSettings' lock file, the child leaves it without its owner's
            // details. The next run, which comes later than this, must not wait for it.
            const QString lockPath = path + QStringLiteral(".lock");
            qint64 pid = 0;
            QString host;
            QString application;
            if (QFile::exists(lockPath)
                && !QLockFile(lockPath).getLockInfo(&pid, &host, &application))
                QTest::qSleep(SettingsPreferenceStore::tornLockAgeMs + 100);

            QString why;
            auto store = SettingsPreferenceStore::open(path, &why);
            QVERIFY2(store, qPrintable(why));
            const auto statisticsText = store->getString(StorageService::statisticsKey);
            const auto gameText = store->getString(StorageService::gameStateKey);
            QVERIFY2(statisticsText && gameText, "an entry is missing after the kill");
            const auto statistics = GameStatistics::fromJson(
                nlohmann::ordered_json::parse(statisticsText->toStdString(), nullptr, false));
            QVERIFY2(statistics && isLoopStatistics(*statistics), qPrintable(*statisticsText));
            QVERIFY2(GameState::fromJsonText(gameText->toStdString()), "torn saved game");
            StorageService storage(*store);
            QVERIFY(storage.loadGameState());
            // And the file takes new writes again.
            storage.saveStatistics(loopStatistics(0));
            store->flush();
            QCOMPARE(QSettings(path, QSettings::IniFormat)
                         .value(StorageService::statisticsKey)
                         .toString(),
                *store->getString(StorageService::statisticsKey));
        }
    }
#endif
};

int main(int argc, char *argv[])
{
    const QByteArray loopPath = qgetenv(saveLoopVariable);
    if (!loopPath.isEmpty()) {
        QCoreApplication app(argc, argv);
        return runSaveLoop(QString::fromLocal8Bit(loopPath));
    }
    QCoreApplication app(argc, argv);
    TestStorage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storage.moc"
