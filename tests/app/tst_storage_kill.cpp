// A process killed at any moment of a save leaves the old text or the new one behind: never a
// torn file, never a store that fails to open. A player killed at any moment of play loses at
// most the last second or two of it. Slow (it starts and kills some 50 processes), so it has a
// test of its own, labelled "slow".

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
#include <QTimer>

#include <algorithm>

#include "engine/game_engine.h"
#include "providers/game_provider.h"
#include "service_fixtures.h"
#include "services/storage_service.h"

using namespace quillmar;
using namespace quillmar::test;

namespace {

constexpr auto saveLoopVariable = "QUILLMAR_TEST_SAVE_LOOP";
constexpr auto playLoopVariable = "QUILLMAR_TEST_PLAY_LOOP";
// The pace of the player in the play loop: one move every so many milliseconds.
constexpr int movePaceMs = 25;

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

// Run in a child process: plays through the game controller as a player would, one move every
// movePaceMs, starting a new deal whenever a game ends, until it is killed. Saves only by
// itself: nobody leaves the window. Prints "<deal's start time> <move count> <ms since epoch>"
// after every move.
int runPlayLoop(const QString &path)
{
    auto store = SettingsPreferenceStore::open(path);
    if (!store)
        return 2;
    AudioRecorder silent;
    Providers providers(store.get(), silent.factory());
    GameNotifier *game = providers.game();
    game->newGame();
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.setInterval(movePaceMs);
    QObject::connect(&pace, &QTimer::timeout, [game] {
        const std::vector<MoveSuggestion> moves = GameEngine::getHints(*game->state());
        if (game->state()->status != GameStatus::inProgress || moves.empty()) {
            game->newGame();
            return;
        }
        const MoveSuggestion &move = moves[QRandomGenerator::global()->bounded(
            int(std::min<std::size_t>(moves.size(), 3)))];
        if (!game->moveCard(move.from, move.to))
            return;
        const GameState &state = *game->state();
        const std::string started = state.startTime ? formatDateTime(*state.startTime) : "-";
        std::printf("%s %d %lld\n", started.c_str(), state.moveCount,
            static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
    });
    pace.start();
    return QCoreApplication::exec();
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

    // Play is saved by itself as it goes, so a kill at a random moment costs at most the moves
    // of the last second or so: fewer than the player can make in 2 seconds at the loop's
    // pace, whatever the load of the machine (a slow machine makes fewer moves as well).
    void killedWhilePlayingLosesLittle()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        constexpr int rounds = 12;
        constexpr int mostMovesLost = 2000 / movePaceMs;
        QList<qint64> lostMs;
        QList<int> lostMoves;
        for (int round = 0; round < rounds; ++round) {
            QFile::remove(path);
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(playLoopVariable), path);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            QVERIFY2(child.waitForReadyRead(20000), "the play loop never got going");
            // Play for 1.5 to 4 seconds, then die at once.
            QTest::qWait(int(QRandomGenerator::global()->bounded(1500, 4000)));
            child.kill();
            const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();
            QVERIFY(child.waitForFinished(10000));

            // What was played: one line per move, in order.
            struct Played
            {
                QString deal;
                int moveCount;
                qint64 at;
            };
            QList<Played> played;
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> words = line.split(' ');
                if (words.size() == 3)
                    played.append(
                        {QString::fromLatin1(words[0]), words[1].toInt(), words[2].toLongLong()});
            }
            QVERIFY2(!played.isEmpty(), "nothing was played");

            auto store = SettingsPreferenceStore::open(path);
            QVERIFY(store);
            const std::optional<GameState> saved = StorageService(*store).loadGameState();
            // Right after a new deal nothing may be saved yet: the first moves count as lost.
            qsizetype firstLost = 0;
            if (saved) {
                const QString deal = QString::fromStdString(formatDateTime(*saved->startTime));
                const auto it = std::find_if(played.cbegin(), played.cend(), [&](const Played &p) {
                    return p.deal == deal && p.moveCount == saved->moveCount;
                });
                QVERIFY2(it != played.cend(), "the saved game was never played");
                firstLost = it - played.cbegin() + 1;
            } else {
                const QString lastDeal = played.last().deal;
                while (firstLost < played.size() && played[firstLost].deal != lastDeal)
                    ++firstLost;
            }
            const int moves = int(played.size() - firstLost);
            lostMoves.append(moves);
            lostMs.append(moves == 0 ? 0 : killedAt - played[firstLost].at);
            QVERIFY2(moves <= mostMovesLost,
                qPrintable(
                    QStringLiteral("%1 moves lost, over %2 ms").arg(moves).arg(lostMs.last())));
        }
        std::sort(lostMs.begin(), lostMs.end());
        std::sort(lostMoves.begin(), lostMoves.end());
        qInfo("play lost by a kill over %d rounds: median %lld ms (%d moves), worst %lld ms "
              "(%d moves)",
            rounds, lostMs[rounds / 2], lostMoves[rounds / 2], lostMs.last(), lostMoves.last());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray loopPath = qgetenv(saveLoopVariable);
    if (!loopPath.isEmpty())
        return runSaveLoop(QString::fromLocal8Bit(loopPath));
    const QByteArray playPath = qgetenv(playLoopVariable);
    if (!playPath.isEmpty())
        return runPlayLoop(QString::fromLocal8Bit(playPath));
    TestStorageKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storage_kill.moc"
