// "Show Solution": the line is asked once and played move by move through the game controller;
// Pause, Step and Stop; the player taking over; lost positions; and how a helped game counts in
// the statistics, also across a save and resume.

#include <QSignalSpy>
#include <QTest>

#include "engine/game_engine.h"
#include "models/game_state.h"
#include "providers/game_provider.h"
#include "providers/solution_provider.h"
#include "providers/solver_provider.h"
#include "providers/statistics_provider.h"
#include "service_fixtures.h"
#include "solver/solver.h"

using namespace quillmar;
using namespace quillmar::test;

Q_DECLARE_METATYPE(quillmar::GameState)

namespace {

// 2♥ must go onto 3♥ before the ace can go up; then the hearts go home one by one.
GameState fourteenMovesToWin()
{
    Pile hearts;
    for (int v = 13; v >= 3; --v)
        hearts.push_back(C(Suit::hearts, v));
    return position(
        {{0, {C(Suit::hearts, 1), C(Suit::hearts, 2)}}, {1, hearts}}, {{1, 13}, {2, 13}, {3, 13}});
}

// 6♦ covers 4♦ until 7♠ comes down from its foundation onto 8♠ and takes it.
GameState foundationReturnToWin()
{
    Pile diamonds;
    for (int v = 13; v >= 7; --v)
        diamonds.push_back(C(Suit::diamonds, v));
    diamonds.push_back(C(Suit::diamonds, 5));
    Pile spades;
    for (int v = 13; v >= 8; --v)
        spades.push_back(C(Suit::spades, v));
    return position({{0, {C(Suit::diamonds, 4), C(Suit::diamonds, 6)}}, {1, diamonds}, {2, spades}},
        {{0, 13}, {1, 3}, {2, 13}, {3, 7}});
}

// Five games played, three won, the last two in a row.
const QString someStatistics = QStringLiteral(
    R"({"gamesPlayed":5,"gamesWon":3,"totalMoves":300,"totalTimeSeconds":900,"bestMoves":90,)"
    R"("bestTimeSeconds":200,"currentStreak":2,"bestStreak":2,"lastPlayed":null,)"
    R"("totalScore":4000,"bestScore":1500})");

constexpr int wait = 120000; // for the solver, however busy the machine

} // namespace

class TestSolutionNotifier : public QObject
{
    Q_OBJECT

    std::unique_ptr<Scope> m_scope;
    GameNotifier *game() { return m_scope->providers->game(); }
    SolverNotifier *solver() { return m_scope->providers->solver(); }
    SolutionNotifier *solution() { return m_scope->providers->solution(); }
    StatisticsNotifier *statistics() { return m_scope->providers->statistics(); }

    void start(const GameState &state)
    {
        game()->setState(std::make_shared<const GameState>(state));
    }

    // Starts the show and waits for its line; then sets the pace (first a pace that does not
    // come round meanwhile, so that no move is made before the line is checked).
    void showLine(int stepMs)
    {
        solution()->setStepIntervalMs(3600 * 1000);
        solution()->start();
        QVERIFY(solution()->waiting());
        QTRY_VERIFY_WITH_TIMEOUT(solution()->showing(), wait);
        QVERIFY(!solution()->waiting());
        QVERIFY(!solver()->thinking());
        QVERIFY(solution()->lineLength() > 0);
        QCOMPARE(solution()->movesShown(), 0);
        solution()->setStepIntervalMs(stepMs);
    }

    // Plays the game on by hand along a line the solver finds here and now: `moves` moves of
    // it, or to its end (the win).
    void playByHand(int moves = -1)
    {
        const solver::Result result = solver::Solver().solve(*game()->state());
        QCOMPARE(result.outcome, solver::Outcome::won);
        for (const solver::Move &move : result.moves) {
            if (moves-- == 0)
                return;
            const auto [from, to] = solver::toLocations(move);
            QVERIFY(game()->moveCard(from, to));
        }
        QCOMPARE(game()->status(), int(GameStatus::won));
    }

private Q_SLOTS:
    void init()
    {
        m_scope = std::make_unique<Scope>(std::nullopt, someStatistics);
        solver()->setQuestionBudgetMs(wait);
    }
    void cleanup() { m_scope.reset(); }

    // Played at its pace, the line wins the game: every move is an ordinary move of the game
    // (a slide, undoable), and the show ends by itself.
    void playsToTheWin_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<int>("deal");
        QTest::addRow("onto a column first") << fourteenMovesToWin() << 0;
        QTest::addRow("a card back from its foundation") << foundationReturnToWin() << 0;
        // A whole deal, from its first position.
        QTest::addRow("deal 1") << GameState() << 1;
    }

    void playsToTheWin()
    {
        QFETCH(GameState, state);
        QFETCH(int, deal);
        if (deal)
            QVERIFY(game()->newNumberedGame(deal));
        else
            start(state);
        const int before = game()->moveCount();
        QSignalSpy slides(game(), &GameNotifier::cardMoved);
        QSignalSpy finished(solution(), &SolutionNotifier::finished);
        showLine(1);
        const int length = solution()->lineLength();
        QTRY_COMPARE_WITH_TIMEOUT(game()->status(), int(GameStatus::won), wait);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!solution()->showing());
        QCOMPARE(game()->moveCount(), before + length);
        QCOMPARE(slides.count(), length);
        QVERIFY(game()->assisted());
        // The win is undone like any other move.
        game()->undo();
        QCOMPARE(game()->status(), int(GameStatus::inProgress));
        QCOMPARE(slides.count(), length + 1);
    }

    // Step plays one move and holds; Play goes on at the pace; Pause holds; Stop ends and
    // leaves the moves played. The pace is long here, so that only Step moves cards.
    void pauseStepStop()
    {
        start(fourteenMovesToWin());
        showLine(3600 * 1000);
        QVERIFY(!solution()->paused());

        solution()->step();
        QCOMPARE(game()->moveCount(), 11);
        QCOMPARE(game()->topCardName(int(LocationType::tableau), 1), QStringLiteral("2♥"));
        QCOMPARE(solution()->movesShown(), 1);
        QVERIFY(solution()->paused());
        QVERIFY(solution()->showing());
        solution()->step();
        QCOMPARE(game()->moveCount(), 12);
        QCOMPARE(solution()->movesShown(), 2);

        solution()->resume();
        QVERIFY(!solution()->paused());
        solution()->pause();
        QVERIFY(solution()->paused());
        QCOMPARE(game()->moveCount(), 12);

        solution()->stop();
        QVERIFY(!solution()->showing());
        QVERIFY(!solution()->paused());
        QCOMPARE(game()->moveCount(), 12);
        // Nothing more to step through once stopped.
        solution()->step();
        QCOMPARE(game()->moveCount(), 12);
        // The shown moves are undone like the player's own.
        game()->undo();
        game()->undo();
        QCOMPARE(game()->state()->tableau, fourteenMovesToWin().tableau);
    }

    // Any change of the game that is not the show's own move ends the show: the player has
    // taken over. Paused or playing alike.
    void playerTakesOver_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("paused");
        QTest::addRow("a move, playing") << "move" << false;
        QTest::addRow("a move, paused") << "move" << true;
        QTest::addRow("undo") << "undo" << true;
        QTest::addRow("redo") << "redo" << true;
        QTest::addRow("a new deal") << "newGame" << false;
        QTest::addRow("restart the deal") << "restart" << false;
    }

    void playerTakesOver()
    {
        QFETCH(QString, change);
        QFETCH(bool, paused);
        QVERIFY(game()->newNumberedGame(1));
        showLine(3600 * 1000);
        solution()->step();
        if (change == QLatin1String("redo")) {
            game()->undo(); // the show ends here already; redo must not start it again
            QVERIFY(!solution()->showing());
            game()->redo();
        } else {
            if (!paused)
                solution()->resume();
            if (change == QLatin1String("move")) {
                const QVariantMap hint = game()->firstHint();
                QVERIFY(game()->moveCard(hint["fromType"].toInt(), hint["fromIndex"].toInt(),
                    hint["toType"].toInt(), hint["toIndex"].toInt()));
            } else if (change == QLatin1String("undo")) {
                game()->undo();
            } else if (change == QLatin1String("newGame")) {
                game()->newGame();
            } else {
                QVERIFY(game()->restartDeal());
            }
        }
        QVERIFY(!solution()->showing());
        const int moves = game()->moveCount();
        solution()->step();
        solution()->resume();
        QCOMPARE(game()->moveCount(), moves);
    }

    // A question still open ("Can I still win?") is dropped, and its end does not read as the
    // end of the wait for the line.
    void startsOverAnOpenQuestion()
    {
        start(fourteenMovesToWin());
        QSignalSpy answers(solver(), &SolverNotifier::answered);
        solver()->askCanStillWin();
        QVERIFY(solver()->thinking());
        showLine(3600 * 1000);
        QCOMPARE(answers.count(), 0);
    }

    // A position that cannot be won shows nothing: the solver's answer says so, as for "Show a
    // Winning Move", with the way back when there is one.
    void lostPositionShowsNothing_data()
    {
        QTest::addColumn<int>("deal");
        QTest::addColumn<QList<QList<int>>>("moves");
        QTest::addColumn<int>("kind");
        constexpr int t = int(LocationType::tableau);
        // Deal 34 is winnable, and these four moves lose it.
        QTest::addRow("lost by play")
            << 34 << QList<QList<int>> {{t, 5, t, 12}, {t, 9, t, 6}, {t, 9, t, 0}, {t, 9, t, 10}}
            << int(SolverNotifier::NoLongerWinnable);
        QTest::addRow("never winnable")
            << 445 << QList<QList<int>> {} << int(SolverNotifier::NotWinnable);
    }

    void lostPositionShowsNothing()
    {
        QFETCH(int, deal);
        QFETCH(QList<QList<int>>, moves);
        QFETCH(int, kind);
        QVERIFY(game()->newNumberedGame(deal));
        for (const QList<int> &m : moves)
            QVERIFY(game()->moveCard(m[0], m[1], m[2], m[3]));
        QSignalSpy answers(solver(), &SolverNotifier::answered);
        QSignalSpy shows(solution(), &SolutionNotifier::showChanged);
        solution()->start();
        QVERIFY(solution()->waiting());
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, wait);
        QCOMPARE(answers[0][0].toInt(), kind);
        if (kind == SolverNotifier::NoLongerWinnable) {
            QVERIFY(answers[0][1].toString().startsWith(
                QStringLiteral("No move wins any more — it was winnable ")));
            QVERIFY(answers[0][2].toInt() >= 1);
        }
        QVERIFY(!solution()->waiting());
        QCOMPARE(shows.count(), 0);
        QVERIFY(!game()->assisted());
    }

    // Dropping the question while the solver looks (Stop, the solver bar's Cancel, or a move):
    // no show begins when the search ends.
    void droppedWhileWaiting_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("stop") << "stop";
        QTest::addRow("the solver's cancel") << "cancel";
        QTest::addRow("a move") << "move";
    }

    void droppedWhileWaiting()
    {
        QFETCH(QString, how);
        QVERIFY(game()->newNumberedGame(3));
        solution()->start();
        QVERIFY(solution()->waiting());
        if (how == QLatin1String("stop")) {
            solution()->stop();
        } else if (how == QLatin1String("cancel")) {
            solver()->cancelQuestion();
        } else {
            const QVariantMap hint = game()->firstHint();
            QVERIFY(game()->moveCard(hint["fromType"].toInt(), hint["fromIndex"].toInt(),
                hint["toType"].toInt(), hint["toIndex"].toInt()));
        }
        QVERIFY(!solution()->waiting());
        QVERIFY(!solver()->thinking());
        // Once the stopped search has ended and what it sent has been delivered.
        QTRY_VERIFY_WITH_TIMEOUT(solver()->idle(), wait);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!solution()->showing());
        QVERIFY(!game()->assisted());
    }

    // A game won after "Show Solution" played even one of its moves counts as played and lost
    // for the streak; a game won by hand counts as won. The record keeps its form.
    void helpedWinCountsAsPlayed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("counted");
        QTest::addRow("by hand") << "hand" << true;
        QTest::addRow("shown to the end") << "shown" << false;
        QTest::addRow("one shown move, then by hand") << "step" << false;
        QTest::addRow("a shown move undone, then by hand") << "undone" << false;
        QTest::addRow("looking only, stopped before a move") << "stopped" << true;
    }

    void helpedWinCountsAsPlayed()
    {
        QFETCH(QString, how);
        QFETCH(bool, counted);
        QVERIFY(game()->newNumberedGame(1));
        QCOMPARE(statistics()->gamesPlayed(), 6);
        QSignalSpy recorded(statistics(), &StatisticsNotifier::statisticsChanged);
        if (how == QLatin1String("shown")) {
            showLine(1);
            QTRY_COMPARE_WITH_TIMEOUT(game()->status(), int(GameStatus::won), wait);
        } else {
            if (how != QLatin1String("hand")) {
                showLine(3600 * 1000);
                if (how != QLatin1String("stopped"))
                    solution()->step();
                if (how == QLatin1String("undone"))
                    game()->undo();
                solution()->stop();
            }
            playByHand();
        }
        QTRY_COMPARE(recorded.count(), 1); // the win is recorded once the move has returned
        const GameStatistics &after = *statistics()->state();
        QCOMPARE(after.gamesPlayed, 6);
        QCOMPARE(after.bestStreak, counted ? 3 : 2);
        if (counted) {
            QCOMPARE(after.gamesWon, 4);
            QCOMPARE(after.currentStreak, 3);
            QCOMPARE(after.totalMoves, 300 + game()->moveCount());
        } else {
            GameStatistics lost = *GameStatistics::fromJson(
                nlohmann::ordered_json::parse(someStatistics.toStdString()));
            lost = lost.recordGamePlayed(*after.lastPlayed).recordLoss();
            QCOMPARE(after, lost);
            QCOMPARE(m_scope->stored(StorageService::statisticsKey),
                QString::fromStdString(lost.toJson().dump()));
        }
        QVERIFY(!m_scope->temp.store->getString(GameNotifier::assistedGameKey));
    }

    // "Helped" is remembered beside the saved game, not in it: a resumed game that had shown
    // moves still counts as played; another game saved later does not.
    void helpedSurvivesResume_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("otherGameAfter");
        QTest::addColumn<bool>("helped");
        QTest::addRow("shown moves") << true << false << true;
        QTest::addRow("no shown move") << false << false << false;
        QTest::addRow("a new game saved after it") << true << true << false;
    }

    void helpedSurvivesResume()
    {
        QFETCH(bool, shown);
        QFETCH(bool, otherGameAfter);
        QFETCH(bool, helped);
        QVERIFY(game()->newNumberedGame(1));
        showLine(3600 * 1000);
        if (shown) {
            solution()->step();
            QVERIFY(game()->assisted());
        }
        solution()->stop();
        if (!shown)
            playByHand(1); // a move of the player's own: a game worth saving
        if (otherGameAfter) {
            QVERIFY(game()->newNumberedGame(2));
            playByHand(1);
        }
        game()->saveGameIfResumable();
        const QString savedGame = m_scope->stored(StorageService::gameStateKey);
        QVERIFY(!savedGame.isEmpty());
        QVERIFY(!savedGame.contains(QStringLiteral("assist")));

        // The next run, on the same store.
        Providers next(m_scope->temp.store.get(), m_scope->recorder.factory());
        QVERIFY(next.game()->restoreSavedGame());
        QCOMPARE(next.game()->assisted(), helped);
        const int won = next.statistics()->gamesWon();
        const solver::Result result = solver::Solver().solve(*next.game()->state());
        QCOMPARE(result.outcome, solver::Outcome::won);
        for (const solver::Move &move : result.moves) {
            const auto [from, to] = solver::toLocations(move);
            QVERIFY(next.game()->moveCard(from, to));
        }
        QTRY_COMPARE(next.statistics()->gamesWon(), helped ? won : won + 1);
    }
};

QTEST_MAIN(TestSolutionNotifier)
#include "tst_solution_notifier.moc"
