// A process killed at any moment of a save leaves the old text or the new one behind: never a
// torn file, never a store that fails to open. Slow (it starts and kills 40 processes), so it
// has a test of its own, labelled "slow".

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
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

class TestStorageKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
            // details. The next run, which comes later than this, must not wait for it: here
            // the store opens once the lock is as old as one so left.
            const QString lockPath = path + QStringLiteral(".lock");
            qint64 pid = 0;
            QString host;
            QString application;
            if (QFile::exists(lockPath)
                && !QLockFile(lockPath).getLockInfo(&pid, &host, &application)) {
                const QDateTime written = QFileInfo(lockPath).lastModified();
                QTRY_VERIFY_WITH_TIMEOUT(written.msecsTo(QDateTime::currentDateTime())
                        > SettingsPreferenceStore::tornLockAgeMs,
                    30000);
            }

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
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray loopPath = qgetenv(saveLoopVariable);
    if (!loopPath.isEmpty())
        return runSaveLoop(QString::fromLocal8Bit(loopPath));
#ifdef Q_OS_LINUX
    TestStorageKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
#else
    return 0; // killing a child at a random moment is only set up on Linux
#endif
}

#include "tst_storage_kill.moc"
