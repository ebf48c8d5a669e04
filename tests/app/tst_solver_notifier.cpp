// The solver controller's questions: "Show a Winning Move" and "Can I still win?", what each
// answer says and carries, the way back from a lost position, and cancelling.

#include <QSignalSpy>
#include <QTest>

#include "engine/game_engine.h"
#include "models/game_state.h"
#include "providers/game_provider.h"
#include "providers/language_provider.h"
#include "providers/preferences_provider.h"
#include "providers/solver_provider.h"
#include "service_fixtures.h"
#include "solver/numbered_deal.h"
#include "solver/solver.h"

using namespace quillmar;
using namespace quillmar::test;

Q_DECLARE_METATYPE(quillmar::GameState)

namespace {

Pile descending(Suit s, int from, int to)
{
    Pile pile;
    for (int v = from; v >= to; --v)
        pile.push_back(C(s, v));
    return pile;
}

// 2♥ must go onto 3♥ before the ace can go up.
GameState oneColumnMoveToWin()
{
    return position(
        {{0, {C(Suit::hearts, 1), C(Suit::hearts, 2)}}, {1, descending(Suit::hearts, 13, 3)}},
        {{1, 13}, {2, 13}, {3, 13}});
}

// 6♦ covers 4♦ and has nowhere to go until 7♠ comes down from its foundation onto 8♠.
GameState foundationReturnToWin()
{
    Pile diamonds = descending(Suit::diamonds, 13, 7);
    diamonds.push_back(C(Suit::diamonds, 5));
    return position({{0, {C(Suit::diamonds, 4), C(Suit::diamonds, 6)}}, {1, diamonds},
                        {2, descending(Suit::spades, 13, 8)}},
        {{0, 13}, {1, 3}, {2, 13}, {3, 7}});
}

constexpr int tableau = int(LocationType::tableau);
constexpr int foundation = int(LocationType::foundation);

// Deal 34 is winnable, and these four moves lose it.
const QList<QList<int>> losing34 {{tableau, 5, tableau, 12}, {tableau, 9, tableau, 6},
    {tableau, 9, tableau, 0}, {tableau, 9, tableau, 10}};

// The first of `moves`, played from deal 34, after which the solver finds no win; -1 if none.
int firstLosingMoveOf34()
{
    GameState state = numberedDeal(34);
    solver::Solver solver;
    for (int i = 0; i < losing34.size(); ++i) {
        const QList<int> &m = losing34[i];
        state = *GameEngine::executeMove(
            state, CardLocation::tableau(m[1]), CardLocation::tableau(m[3]));
        if (solver.solve(state).outcome == solver::Outcome::lost)
            return i;
    }
    return -1;
}

} // namespace

class TestSolverNotifier : public QObject
{
    Q_OBJECT

    std::unique_ptr<Scope> m_scope;
    GameNotifier *game() { return m_scope->providers->game(); }
    SolverNotifier *solver() { return m_scope->providers->solver(); }
    void start(const GameState &state)
    {
        game()->setState(std::make_shared<const GameState>(state));
    }

private Q_SLOTS:
    // The answers in the game's English, with its singular "1 move ago".
    void initTestCase() { QVERIFY(LanguageNotifier::install(QStringLiteral("en"))); }

    void init()
    {
        m_scope = std::make_unique<Scope>();
        // Time enough for every answer below, however busy the machine.
        solver()->setQuestionBudgetMs(120000);
    }
    void cleanup() { m_scope.reset(); }

    // The answer names the move and hands over its two piles, the ones the table marks.
    void winningMoveNamesTheMove_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("move");
        QTest::addRow("onto a column") << oneColumnMoveToWin() << "Winning move: 2♥ to 3♥"
                                       << QList<int> {tableau, 0, tableau, 1};
        QTest::addRow("to a foundation") << oneMoveFromWin() << "Winning move: K♠ to its foundation"
                                         << QList<int> {tableau, 0, foundation, 3};
        QTest::addRow("back from a foundation")
            << foundationReturnToWin() << "Winning move: 7♠ from its foundation to 8♠"
            << QList<int> {foundation, 3, tableau, 2};
    }

    void winningMoveNamesTheMove()
    {
        QFETCH(GameState, state);
        QFETCH(QString, text);
        QFETCH(QList<int>, move);
        start(state);
        QSignalSpy moves(solver(), &SolverNotifier::winningMove);
        QSignalSpy answers(solver(), &SolverNotifier::answered);
        solver()->askWinningMove();
        QVERIFY(solver()->thinking());
        QVERIFY(solver()->seekingMove());
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 120000);
        QVERIFY(!solver()->thinking());
        QCOMPARE(answers[0][0].toInt(), int(SolverNotifier::WinningMove));
        QCOMPARE(answers[0][1].toString(), text);
        QCOMPARE(moves.count(), 1);
        const QList<int> got {
            moves[0][0].toInt(), moves[0][1].toInt(), moves[0][2].toInt(), moves[0][3].toInt()};
        QCOMPARE(got, move);
    }

    // Playing the move the solver shows, question after question, wins the deal.
    void followingTheMovesWins_data()
    {
        QTest::addColumn<int>("deal");
        QTest::addRow("1") << 1;
        // The search's first weighting wanders here; the restarts find the way.
        QTest::addRow("3") << 3;
    }

    void followingTheMovesWins()
    {
        QFETCH(int, deal);
        QVERIFY(game()->newNumberedGame(deal));
        QSignalSpy moves(solver(), &SolverNotifier::winningMove);
        QSignalSpy answers(solver(), &SolverNotifier::answered);
        int played = 0;
        while (game()->status() == int(GameStatus::inProgress)) {
            QVERIFY(played < 200);
            solver()->askWinningMove();
            QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 120000);
            QCOMPARE(answers.takeFirst()[0].toInt(), int(SolverNotifier::WinningMove));
            QCOMPARE(moves.count(), 1);
            const QList<QVariant> m = moves.takeFirst();
            QVERIFY(game()->moveCard(m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt()));
            ++played;
        }
        QCOMPARE(game()->status(), int(GameStatus::won));
    }

    // A lost position: how far back the game could still be won, or that it never could.
    void lostPositions_data()
    {
        QTest::addColumn<int>("deal");
        QTest::addColumn<QList<QList<int>>>("moves");
        QTest::addColumn<bool>("forMove");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addRow("winning move, lost by play")
            << 34 << losing34 << true << int(SolverNotifier::NoLongerWinnable)
            << "No move wins any more — it was winnable %1 moves ago";
        QTest::addRow("can I still win, lost by play")
            << 34 << losing34 << false << int(SolverNotifier::NoLongerWinnable)
            << "No longer winnable — it was %1 moves ago";
        // Deal 445 cannot be won from its start.
        for (bool forMove : {true, false}) {
            const char *question = forMove ? "winning move" : "can I still win";
            QTest::addRow("%s, lost deal at its start", question)
                << 445 << QList<QList<int>> {} << forMove << int(SolverNotifier::NotWinnable)
                << "This deal cannot be won";
            QTest::addRow("%s, lost deal after a move", question)
                << 445 << QList<QList<int>> {{}} << forMove << int(SolverNotifier::NotWinnable)
                << "This deal cannot be won";
        }
    }

    void lostPositions()
    {
        QFETCH(int, deal);
        QFETCH(QList<QList<int>>, moves);
        QFETCH(bool, forMove);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QVERIFY(game()->newNumberedGame(deal));
        for (const QList<int> &m : moves) {
            if (m.isEmpty()) {
                // Any legal move.
                const QVariantMap hint = game()->firstHint();
                QVERIFY(game()->moveCard(hint["fromType"].toInt(), hint["fromIndex"].toInt(),
                    hint["toType"].toInt(), hint["toIndex"].toInt()));
            } else {
                QVERIFY(game()->moveCard(m[0], m[1], m[2], m[3]));
            }
        }
        QSignalSpy found(solver(), &SolverNotifier::winningMove);
        QSignalSpy answers(solver(), &SolverNotifier::answered);
        if (forMove)
            solver()->askWinningMove();
        else
            solver()->askCanStillWin();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 120000);
        QCOMPARE(found.count(), 0);
        QCOMPARE(answers[0][0].toInt(), kind);
        const int back = answers[0][2].toInt();
        if (kind == SolverNotifier::NotWinnable) {
            QCOMPARE(answers[0][1].toString(), text);
            QCOMPARE(back, 0);
            return;
        }
        QVERIFY2(back >= 1 && back <= moves.size(), QByteArray::number(back));
        if (back == 1)
            text.replace(QStringLiteral("%1 moves"), QStringLiteral("1 move"));
        else
            text = text.arg(back);
        QCOMPARE(answers[0][1].toString(), text);

        // That many undos lead to a position with a winning move again.
        solver()->undoMoves(back);
        solver()->askWinningMove();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, 120000);
        QCOMPARE(answers[1][0].toInt(), int(SolverNotifier::WinningMove));
        QCOMPARE(found.count(), 1);
    }

    // "Warn when a move loses the win": after each move made with the preference on, the
    // position is checked in the background; only the move that turns a winnable position
    // into a lost one is told, with one move to undo.
    void watchedMoves_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addRow("the move that loses the win") << "loses";
        QTest::addRow("a move that keeps it") << "keeps";
        QTest::addRow("the losing move, not watched") << "off";
        QTest::addRow("an undo") << "undo";
    }

    void watchedMoves()
    {
        QFETCH(QString, what);
        const int losing = firstLosingMoveOf34();
        QVERIFY(losing > 0);
        QVERIFY(game()->newNumberedGame(34));
        solver()->setWatchBudgetMs(120000);
        PreferencesNotifier *preferences = m_scope->providers->preferences();
        const int before = what == QLatin1String("keeps") ? losing - 1 : losing;
        for (int i = 0; i < before; ++i) {
            const QList<int> &m = losing34[i];
            QVERIFY(game()->moveCard(m[0], m[1], m[2], m[3]));
        }
        QVERIFY(!solver()->checkingMove());
        QSignalSpy answers(solver(), &SolverNotifier::answered);

        preferences->setWarnLostWin(what != QLatin1String("off"));
        // Switching it on is stored; an option never switched on stays unwritten.
        QCOMPARE(m_scope->stored(PreferencesNotifier::warnLostWinKey),
            what == QLatin1String("off") ? QString() : QStringLiteral("true"));
        if (what == QLatin1String("undo")) {
            QVERIFY(game()->moveCard(losing34[losing][0], losing34[losing][1], losing34[losing][2],
                losing34[losing][3]));
            QTRY_VERIFY_WITH_TIMEOUT(!solver()->checkingMove(), 240000);
            QTRY_COMPARE(answers.count(), 1);
            answers.clear();
            game()->undo();
            QVERIFY(!solver()->checkingMove()); // nothing to check after an undo
            return;
        }
        const QList<int> &m = losing34[before];
        QVERIFY(game()->moveCard(m[0], m[1], m[2], m[3]));
        if (what == QLatin1String("off")) {
            QVERIFY(!solver()->checkingMove());
            return;
        }
        QVERIFY(solver()->checkingMove());
        QTRY_VERIFY_WITH_TIMEOUT(!solver()->checkingMove(), 240000);
        if (what == QLatin1String("keeps")) {
            QCOMPARE(answers.count(), 0);
            return;
        }
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers[0][0].toInt(), int(SolverNotifier::LostByMove));
        QCOMPARE(answers[0][1].toString(), QStringLiteral("That move lost the win"));
        QCOMPARE(answers[0][2].toInt(), 1);
    }

    // A check still running when the next move comes is dropped with its answer.
    void watchedMoveOvertaken()
    {
        const int losing = firstLosingMoveOf34();
        QVERIFY(losing >= 0);
        QVERIFY(game()->newNumberedGame(34));
        for (int i = 0; i < losing; ++i) {
            const QList<int> &m = losing34[i];
            QVERIFY(game()->moveCard(m[0], m[1], m[2], m[3]));
        }
        m_scope->providers->preferences()->setWarnLostWin(true);
        solver()->setWatchBudgetMs(120000);
        QSignalSpy answers(solver(), &SolverNotifier::answered);
        const QList<int> &m = losing34[losing];
        QVERIFY(game()->moveCard(m[0], m[1], m[2], m[3]));
        QVERIFY(solver()->checkingMove());
        const QVariantMap next = game()->firstHint();
        QVERIFY(game()->moveCard(next["fromType"].toInt(), next["fromIndex"].toInt(),
            next["toType"].toInt(), next["toIndex"].toInt()));
        // The second move was made from a lost position: it lost nothing.
        QVERIFY(solver()->checkingMove());
        QTRY_VERIFY_WITH_TIMEOUT(!solver()->checkingMove(), 240000);
        QCOMPARE(answers.count(), 0);
    }

    // A cancelled question, or one overtaken by a move, answers nothing; the next one does.
    void cancelledQuestionsStaySilent_data()
    {
        QTest::addColumn<bool>("byMove");
        QTest::addRow("cancelled") << false;
        QTest::addRow("a move made") << true;
    }

    void cancelledQuestionsStaySilent()
    {
        QFETCH(bool, byMove);
        start(oneColumnMoveToWin());
        QSignalSpy found(solver(), &SolverNotifier::winningMove);
        QSignalSpy answers(solver(), &SolverNotifier::answered);
        QSignalSpy thinking(solver(), &SolverNotifier::thinkingChanged);
        solver()->askWinningMove();
        QVERIFY(solver()->seekingMove());
        if (byMove)
            QVERIFY(game()->moveCard(tableau, 0, tableau, 1));
        else
            solver()->cancelQuestion();
        QVERIFY(!solver()->thinking());
        QVERIFY(!solver()->seekingMove());
        QCOMPARE(thinking.count(), 2);

        // The answer to the next question is the only one delivered.
        solver()->askCanStillWin();
        QVERIFY(!solver()->seekingMove());
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 120000);
        QCOMPARE(answers[0][0].toInt(), int(SolverNotifier::Winnable));
        QCOMPARE(found.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSolverNotifier)
#include "tst_solver_notifier.moc"
