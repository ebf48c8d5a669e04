#include <QtTest/QtTest>

#include <array>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core_fixtures.h"
#include "engine/game_engine.h"
#include "solver/numbered_deal.h"
#include "solver/solver.h"

using namespace quillmar;
using namespace quillmar::solver;

Q_DECLARE_METATYPE(quillmar::solver::Outcome)

namespace {

std::array<std::string, columnCount> columnsFrom(const QStringList &list)
{
    std::array<std::string, columnCount> columns;
    for (int i = 0; i < list.size(); ++i)
        columns[std::size_t(i)] = list[i].toStdString();
    return columns;
}

// A small deal of `ranks` ranks in four suits, four cards a column in `ranks` columns, the
// highest rank moved to the bottom of its column as the game does with kings.
Position smallDeal(std::uint64_t seed, int ranks)
{
    std::vector<Card> cards;
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < ranks; ++r)
            cards.push_back(makeCard(s, r));
    }
    SplitMix64 random(seed);
    for (std::size_t n = cards.size(); n > 1;) {
        const auto p = std::size_t(random.below(n));
        --n;
        std::swap(cards[n], cards[p]);
    }
    std::array<std::string, columnCount> columns;
    for (int c = 0; c < ranks; ++c) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 4; ++i) {
                const Card card = cards[std::size_t(c * 4 + i)];
                if ((rankOf(card) == ranks - 1) == (pass == 0))
                    columns[std::size_t(c)] += cardText(card) + ' ';
            }
        }
    }
    return *Position::make(columns, {0, 0, 0, 0});
}

// Plays `moves` from `state` through the game's own engine. Empty text when every move is
// legal, the game never runs out of column moves on the way, and the last move wins.
QString replayThroughEngine(GameState state, const std::vector<Move> &moves)
{
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!GameEngine::hasAvailableMoves(state))
            return QStringLiteral("the game has ended before move %1").arg(i);
        const auto [from, to] = toLocations(moves[i]);
        auto next = GameEngine::executeMove(state, from, to);
        if (!next)
            return QStringLiteral("move %1 is illegal").arg(i);
        state = std::move(*next);
    }
    if (state.status != GameStatus::won)
        return QStringLiteral("the line ends without a win");
    return {};
}

bool usesFoundationReturn(const std::vector<Move> &moves)
{
    for (const Move &m : moves) {
        if (isFoundationPile(m.from))
            return true;
    }
    return false;
}

} // namespace

class TestSolver : public QObject
{
    Q_OBJECT

private slots:
    void positions_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<int>>("foundations");
        QTest::addColumn<Outcome>("expected");
        QTest::addColumn<bool>("needsReturn");
        // Whether isDeadlocked() sees the loss without a search.
        QTest::addColumn<bool>("deadEnd");

        QTest::addRow("already won")
            << QStringList {} << QList<int> {13, 13, 13, 13} << Outcome::won << false << false;
        // 2H waits for a three that lies under a king; nothing can move, not even back from
        // a foundation (their tops are kings).
        QTest::addRow("no legal move")
            << QStringList {"AH 2H", "3H KH", "QH JH TH 9H 8H 7H 6H 5H 4H"}
            << QList<int> {0, 13, 13, 13} << Outcome::lost << false << true;
        // The king of spades goes up, and then nothing is left to move.
        QTest::addRow("lost after the last move")
            << QStringList {"AH 2H", "3H KH", "QH JH TH 9H 8H 7H 6H 5H 4H", "KS"}
            << QList<int> {0, 13, 13, 12} << Outcome::lost << false << true;
        QTest::addRow("one descending column")
            << QStringList {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"} << QList<int> {0, 13, 13, 13}
            << Outcome::won << false << false;
        // 2H must go onto the three, then the ace is free.
        QTest::addRow("one column move")
            << QStringList {"AH 2H", "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H"}
            << QList<int> {0, 13, 13, 13} << Outcome::won << false << false;
        // 6D covers 4D and has nowhere to go until 7S comes back down onto 8S. Without that,
        // 5D onto 6D or the spades going up both end the game.
        QTest::addRow("won only through a foundation return")
            << QStringList {"4D 6D", "KD QD JD TD 9D 8D 7D 5D", "KS QS JS TS 9S 8S"}
            << QList<int> {13, 3, 13, 7} << Outcome::won << true << false;
        // Every top card is stuck; bringing 7S down onto 8D would win, but the game is already
        // over when no column's top card can move.
        QTest::addRow("only a foundation card could move")
            << QStringList {"7D 5D 4D 6D", "QD JD TD 9D 8D", "KS QS JS TS 9S 8S KD"}
            << QList<int> {13, 3, 13, 7} << Outcome::lost << false << false;
        // A card of rank r goes up by itself only when every foundation holds all cards below
        // r. Here 5S must stay: 4C needs it to leave 3C, and no other five can take it.
        QTest::addRow("a five that must stay as a base")
            << QStringList {"5C 3C 4C", "KS QS JS TS 9S 8S 7S 6S", "KC QC JC TC 9C 8C 7C 6C",
                   "KH 5S"}
            << QList<int> {12, 13, 2, 4} << Outcome::won << false << false;
        // The same five on 6H: it could go home, and so could every spade and heart after it,
        // but 4C needs a five. The complete pass sends them home and must bring the spades
        // (or the hearts) back down from the queen to the five, each onto a card one rank
        // higher, to give 4C its place.
        QTest::addRow("a five that goes home and must come back")
            << QStringList {"5C 3C 4C", "KS QS JS TS 9S 8S 7S 6S", "KC QC JC TC 9C 8C 7C 6C",
                   "KH QH JH TH 9H 8H 7H 6H 5S"}
            << QList<int> {5, 13, 2, 4} << Outcome::won << false << false;
        // 5H waits for 6H under 3H, which waits for 4H under 7H, which waits for 8H under 2H and
        // 5H: a circle that no move can break (9H has nothing to go onto either).
        QTest::addRow("a circle of covered cards")
            << QStringList {"8H 2H 5H", "6H 3H", "4H 7H", "KH QH JH TH 9H"}
            << QList<int> {1, 13, 13, 13} << Outcome::lost << false << true;
        // The same circle, broken by 8S, which can go onto 9H and take 7H.
        QTest::addRow("a circle broken by a card from elsewhere")
            << QStringList {"8H 2H 5H", "6H 3H", "4H 7H", "KH QH JH TH 9H", "8S"}
            << QList<int> {1, 13, 13, 7} << Outcome::won << false << false;
        // 3H can only go onto 4H, and then 4H stays covered: lost, but only a search shows it,
        // since the check takes a card once uncovered to stay free.
        QTest::addRow("a card covered again")
            << QStringList {"KH 2H 4H", "5H 3H", "QH JH TH 9H 8H 7H 6H"}
            << QList<int> {1, 13, 13, 13} << Outcome::lost << false << false;
        // Five ranks only, so that the plain search can confirm the answer: the fives play
        // the kings, the fours the queens, the threes the jacks. Only 5D is free to take a
        // four, and 4C, 4D and 4S each cover cards the others' suits need, so 4C must go there
        // first and home again before another four can move (4H may take 5D first, but then
        // 4C holds 5H). By then 3H, 3D and 3S need the last three fours, one of which must be
        // free to leave: one four too few. A check that counted 4C gone home as a place for a
        // three would let 4D go next.
        QTest::addRow("three jacks for two queens")
            << QStringList {"2C 3C", "5C 5D", "AC AH 2S 4C", "AD AS 4D 3D", "2H 2D 4S 3S",
                   "5S 5H 4H 3H"}
            << QList<int> {0, 0, 0, 0} << Outcome::lost << false << true;
        // The same with 3S at the bottom of its column, where it can stay until its suit
        // needs it: 4S is free to go onto the five.
        QTest::addRow("a jack that can stay where it is")
            << QStringList {"2C 3C", "5C 5D", "AC AH 2S 4C", "AD AS 4D 3D", "3S 2H 2D 4S",
                   "5S 5H 4H 3H"}
            << QList<int> {0, 0, 0, 0} << Outcome::won << false << false;
    }

    void positions()
    {
        QFETCH(QStringList, columns);
        QFETCH(QList<int>, foundations);
        QFETCH(Outcome, expected);
        QFETCH(bool, needsReturn);
        QFETCH(bool, deadEnd);

        const auto start = Position::make(
            columnsFrom(columns), {foundations[0], foundations[1], foundations[2], foundations[3]});
        QVERIFY(start);
        QCOMPARE(isDeadlocked(*start), deadEnd);
        // Every shortcut; the complete passes alone; none.
        for (const Options options :
            {Options {}, Options {.settle = true}, Options {.quickPass = false},
                Options {.quickPass = false, .settle = true}, Options {.pruning = false}}) {
            Solver solver({}, options);
            const Result result = solver.solve(*start);
            QCOMPARE(result.outcome, expected);
            if (expected == Outcome::won) {
                QVERIFY(Solver::isPlayableWin(*start, result.moves));
                // The complete passes may take a card back where another line needs none.
                if (options.quickPass || needsReturn)
                    QCOMPARE(usesFoundationReturn(result.moves), needsReturn);
            } else {
                QVERIFY(result.moves.empty());
            }
        }
    }

    void answerIsReplayedByTheEngine()
    {
        const GameState state
            = fixtures::position({"4D 6D", "KD QD JD TD 9D 8D 7D 5D", "KS QS JS TS 9S 8S"},
                fixtures::foundationsUpTo(13, 3, 13, 7));
        Solver solver;
        const Result result = solver.solve(state);
        QCOMPARE(result.outcome, Outcome::won);
        QCOMPARE(replayThroughEngine(state, result.moves), QString());
    }

    void playableWinChecksEveryStep()
    {
        const auto start = Position::make(
            columnsFrom({"AH 2H", "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H"}), {0, 13, 13, 13});
        QVERIFY(start);
        Solver solver;
        const auto moves = solver.solve(*start).moves;
        QVERIFY(Solver::isPlayableWin(*start, moves));
        // Skipping the first move makes the second illegal; stopping early does not win.
        QVERIFY(!Solver::isPlayableWin(*start, {moves.begin() + 1, moves.end()}));
        QVERIFY(!Solver::isPlayableWin(*start, {moves.begin(), moves.end() - 1}));
    }

    void refusesPositionsTheRulesCannotPlay_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<int>>("foundations");
        QTest::addRow("card twice") << QStringList {"AH 2H", "2H"} << QList<int> {0, 0, 0, 0};
        QTest::addRow("card also on its foundation")
            << QStringList {"AH"} << QList<int> {1, 0, 0, 0};
        QTest::addRow("column too tall")
            << QStringList {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AD 2D 3D 4D"}
            << QList<int> {0, 0, 0, 0};
    }

    void refusesPositionsTheRulesCannotPlay()
    {
        QFETCH(QStringList, columns);
        QFETCH(QList<int>, foundations);
        QVERIFY(!Position::make(columnsFrom(columns),
            {foundations[0], foundations[1], foundations[2], foundations[3]}));
    }

    // Deals whose start is a dead end are answered "lost" without expanding a position.
    void deadEndDealsAreLostAtOnce_data()
    {
        QTest::addColumn<int>("number");
        QTest::addRow("445") << 445;
        // The queen of clubs must take the king of diamonds first, and by the time it is home
        // the jacks of hearts, spades and diamonds need the last two queens (see rule 7).
        QTest::addRow("109") << 109;
        // The queen of diamonds must take the king of spades and clubs must come home before
        // another queen can leave; by then 4D, 4H and 4S have moved and only 5S and 5H can
        // hold them (the count of the start's thorough check).
        QTest::addRow("788") << 788;
    }

    void deadEndDealsAreLostAtOnce()
    {
        QFETCH(int, number);
        const GameState deal = numberedDeal(number);
        Solver solver(Budget {1, {}, std::size_t {64} << 20});
        const Result result = solver.solve(deal);
        QCOMPARE(result.outcome, Outcome::lost);
        QCOMPARE(result.nodes, std::uint64_t(0));
    }

    // Random play from deals 1001-1600 until no column's top card can move: the game is over,
    // so the answer is "lost" before a single position is expanded, even where a foundation
    // card could still come down and the looser game would search on.
    void gameOverPositionsAreLostAtOnce()
    {
        Solver solver(Budget {1, {}, std::size_t {64} << 20});
        int overs = 0;
        int withReturn = 0;
        for (int n = 1001; n <= 1600; ++n) {
            Position p = *Position::fromGameState(numberedDeal(n));
            SplitMix64 random {std::uint64_t(n)};
            for (int step = 0; step < 300 && !p.isWon() && p.hasColumnMove(); ++step) {
                std::vector<Move> legal;
                for (std::uint8_t from = 0; from < firstFoundation + solver::foundationCount;
                     ++from) {
                    for (std::uint8_t to = 0; to < firstFoundation + solver::foundationCount;
                         ++to) {
                        if (from != to && p.isLegal({from, to}))
                            legal.push_back({from, to});
                    }
                }
                p.apply(legal[std::size_t(random.below(legal.size()))]);
            }
            if (p.isWon() || p.hasColumnMove())
                continue;
            ++overs;
            for (std::uint8_t f = firstFoundation; f < firstFoundation + solver::foundationCount;
                 ++f) {
                for (std::uint8_t c = 0; c < columnCount; ++c)
                    withReturn += p.isLegal({f, c}) ? 1 : 0;
            }
            const Result result = solver.solve(p);
            QVERIFY2(result.outcome == Outcome::lost && result.nodes == 0,
                qPrintable(QStringLiteral("deal %1, %2 positions expanded:\n%3")
                               .arg(n)
                               .arg(result.nodes)
                               .arg(QString::fromStdString(p.toText()))));
        }
        // The walks must reach such positions, some with a foundation card that could move.
        QVERIFY2(overs >= 20, QByteArray::number(overs));
        QVERIFY2(withReturn > 0, QByteArray::number(withReturn));
    }

    // A budget too long for the clock's nanoseconds is no limit at all, not one already spent.
    void budgetPastTheClock_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addRow("9e15 ms") << qint64(9'000'000'000'000'000);
        QTest::addRow("1.3e13 ms") << qint64(13'000'000'000'000);
        QTest::addRow("the largest") << std::numeric_limits<qint64>::max();
    }

    void budgetPastTheClock()
    {
        QFETCH(qint64, milliseconds);
        Solver solver(Budget {0, std::chrono::milliseconds(milliseconds), std::size_t {64} << 20});
        const Result result = solver.solve(numberedDeal(1));
        QCOMPARE(result.outcome, Outcome::won);
    }

    void budgetAndStop()
    {
        // Deal 3 is not decided within a handful of positions.
        const GameState deal = numberedDeal(3);
        Solver tiny(Budget {10, {}, std::size_t {64} << 20});
        QCOMPARE(tiny.solve(deal).outcome, Outcome::undecided);

        std::atomic<bool> stop {true};
        Solver stopped;
        const Result result = stopped.solve(deal, &stop);
        QCOMPARE(result.outcome, Outcome::undecided);
        QVERIFY(result.moves.empty());
    }

    // Small decks (four suits of a few ranks) are searched to the end with every shortcut,
    // with the complete passes alone (no quick pass) and with none; the answers must agree
    // deal by deal.
    void reducedDecksAgreeWithPlainSearch_data()
    {
        QTest::addColumn<int>("ranks");
        QTest::addColumn<int>("deals");
        QTest::addRow("4 ranks") << 4 << 300;
        QTest::addRow("5 ranks") << 5 << 300;
        QTest::addRow("6 ranks") << 6 << 120;
    }

    void reducedDecksAgreeWithPlainSearch()
    {
        QFETCH(int, ranks);
        QFETCH(int, deals);
        Solver fast;
        Solver complete(
            {}, Options {.quickPass = false, .settle = true}); // no quick pass, cards that settle
        Solver settled({}, Options {.settle = true}); // quillmar-solve's: both quick passes
        Solver plain({}, Options {.pruning = false});
        int lost = 0;
        int won = 0;
        int deadEnds = 0; // starts the check alone answers
        for (int seed = 1; seed <= deals; ++seed) {
            const Position start = smallDeal(std::uint64_t(seed), ranks);
            const Result a = fast.solve(start);
            const Result b = plain.solve(start);
            const Result c = complete.solve(start);
            const Result d = settled.solve(start);
            QVERIFY2(a.outcome != Outcome::undecided && b.outcome != Outcome::undecided,
                qPrintable(QStringLiteral("seed %1").arg(seed)));
            QVERIFY2(a.outcome == b.outcome && c.outcome == b.outcome && d.outcome == b.outcome,
                qPrintable(QStringLiteral("seed %1:\n%2")
                               .arg(seed)
                               .arg(QString::fromStdString(start.toText()))));
            if (a.outcome == Outcome::won) {
                QVERIFY(Solver::isPlayableWin(start, a.moves));
                QVERIFY(Solver::isPlayableWin(start, b.moves));
                QVERIFY(Solver::isPlayableWin(start, c.moves));
                QVERIFY(Solver::isPlayableWin(start, d.moves));
                ++won;
            } else {
                ++lost;
                deadEnds += isDeadlocked(start) ? 1 : 0;
            }
        }
        // The comparison means something only when both answers occur, and when some losses
        // come from the dead-end check alone.
        QVERIFY(won > 0);
        QVERIFY(lost > deadEnds);
        QVERIFY(deadEnds > 0);
    }

    // The answers for numbered deals, replayed through the game's engine.
    void numberedDealsReplayThroughTheEngine()
    {
        Solver solver(Budget {questionNodeBudget, {}, questionMemoryBudget});
        int won = 0;
        for (int n = 1; n <= 300; ++n) {
            const GameState deal = numberedDeal(n);
            const Result result = solver.solve(deal);
            if (result.outcome != Outcome::won)
                continue;
            ++won;
            QVERIFY2(replayThroughEngine(deal, result.moves).isEmpty(),
                qPrintable(QStringLiteral("deal %1: %2")
                               .arg(n)
                               .arg(replayThroughEngine(deal, result.moves))));
            // A winning line never passes through a position the dead-end check calls lost.
            Position p = *Position::fromGameState(deal);
            for (std::size_t i = 0; i < result.moves.size(); ++i) {
                QVERIFY2(!isDeadlocked(p),
                    qPrintable(QStringLiteral("deal %1, before move %2:\n%3")
                                   .arg(n)
                                   .arg(i)
                                   .arg(QString::fromStdString(p.toText()))));
                p.apply(result.moves[i]);
            }
        }
        QVERIFY(won > 0);
    }

    // Deals on which the search with the first weighting alone wanders for more than 100,000
    // positions (and more than a second); the restarts with other weights and noise win them
    // within that many (a node budget: the same on every machine, unlike a time budget).
    void restartsWinWhatOneWeightingMisses_data()
    {
        QTest::addColumn<int>("number");
        QTest::addRow("3") << 3;
        QTest::addRow("20") << 20;
        QTest::addRow("67") << 67;
    }

    void restartsWinWhatOneWeightingMisses()
    {
        QFETCH(int, number);
        const GameState deal = numberedDeal(number);
        Solver solver(Budget {100000, {}, std::size_t {64} << 20});
        const Result result = solver.solve(deal);
        QCOMPARE(result.outcome, Outcome::won);
        QCOMPARE(replayThroughEngine(deal, result.moves), QString());
    }

    // A node budget decides the answer, whatever the clock: the same outcome, the same number
    // of positions and the same line with no time limit and with an hour, from a fresh solver
    // and from one that has searched before. The memory budget counts
    // the same way, so running out of it also ends the search at the same position.
    void nodeBudgetAnswersTheSameWhateverTheClock_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<qulonglong>("nodes");
        QTest::addColumn<qulonglong>("memory");
        QTest::addColumn<Outcome>("outcome");
        const qulonglong plenty = qulonglong(64) << 20;
        QTest::addRow("won by the first pass")
            << 1 << qulonglong(questionNodeBudget) << plenty << Outcome::won;
        QTest::addRow("won by a restart") << 3 << qulonglong(100000) << plenty << Outcome::won;
        QTest::addRow("nodes spent") << 3 << qulonglong(2000) << plenty << Outcome::undecided;
        // Lost only after a complete search of a few thousand positions.
        QTest::addRow("lost by the search")
            << 1335 << qulonglong(questionNodeBudget) << plenty << Outcome::lost;
        // Its search holds about 690 KB at its peak; 680 KB ends it part of the way.
        QTest::addRow("memory spent")
            << 1335 << qulonglong(questionNodeBudget) << qulonglong(680000) << Outcome::undecided;
    }

    void nodeBudgetAnswersTheSameWhateverTheClock()
    {
        QFETCH(int, number);
        QFETCH(qulonglong, nodes);
        QFETCH(qulonglong, memory);
        QFETCH(Outcome, outcome);
        const Position start = *Position::fromGameState(numberedDeal(number));
        Solver fresh(Budget {nodes, {}, std::size_t(memory)});
        const Result a = fresh.solve(start);
        QCOMPARE(a.outcome, outcome);
        QVERIFY(a.nodes > 0);
        QVERIFY(a.nodes <= nodes);

        Solver used(Budget {nodes, std::chrono::hours(1), std::size_t(memory)});
        // A solver that has searched another deal first starts from the same tables.
        (void)used.solve(*Position::fromGameState(numberedDeal(20)));
        const Result b = used.solve(start);
        QCOMPARE(b.outcome, a.outcome);
        QCOMPARE(b.nodes, a.nodes);
        QCOMPARE(b.moves, a.moves);
        if (outcome == Outcome::won)
            QCOMPARE(replayThroughEngine(numberedDeal(number), a.moves), QString());
    }

    // Deals that quillmar-solve's default budget left undecided until the complete pass kept
    // its cards settled (rule 9 in search.cpp): the quick pass finds nothing in either, so
    // the complete pass must prove the loss, or find the win, within what is left.
    void settledPassDecidesHardDeals_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Outcome>("outcome");
        QTest::addRow("25171, lost") << 25171 << Outcome::lost;
        QTest::addRow("4804, won") << 4804 << Outcome::won;
    }

    void settledPassDecidesHardDeals()
    {
        QFETCH(int, number);
        QFETCH(Outcome, outcome);
        Solver solver(Budget {cliNodeBudget, {}, cliMemoryBudget}, Options {.settle = true});
        const Result result = solver.solve(numberedDeal(number));
        QCOMPARE(result.outcome, outcome);
        if (outcome == Outcome::won)
            QCOMPARE(replayThroughEngine(numberedDeal(number), result.moves), QString());
    }

    // Deal 21662 needs a card brought back down from a foundation: the first quick pass never
    // does that, and with 8,000 positions neither it nor the complete pass wins it. The second
    // quick pass, which keeps cards settled and brings them back (quillmar-solve's options),
    // wins it within the same budget, by a line the game's engine plays.
    void settledQuickPassWinsWhatTheFirstMisses_data()
    {
        QTest::addColumn<bool>("settle");
        QTest::addColumn<Outcome>("outcome");
        QTest::addRow("first quick pass and complete passes") << false << Outcome::undecided;
        QTest::addRow("with the settled quick pass") << true << Outcome::won;
    }

    void settledQuickPassWinsWhatTheFirstMisses()
    {
        QFETCH(bool, settle);
        QFETCH(Outcome, outcome);
        const GameState deal = numberedDeal(21662);
        Solver solver(Budget {8000, {}, std::size_t {64} << 20}, Options {.settle = settle});
        const Result result = solver.solve(deal);
        QCOMPARE(result.outcome, outcome);
        QVERIFY(result.nodes <= 8000);
        if (outcome == Outcome::won)
            QCOMPARE(replayThroughEngine(deal, result.moves), QString());
    }

    // Everything the search holds at once counts against the memory budget: its table (the
    // old and the new one together while it doubles) and its stores. A budget too small for
    // the first position ends the solve at once, undecided, instead of restarting for ever.
    void memoryBudgetHoldsAtThePeak_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<qulonglong>("memory"); // KiB
        QTest::addColumn<Outcome>("outcome");
        // Deal 1415 is lost after about 229,000 positions, most of them the quick pass's, which
        // hold about 4 MB at the peak; its complete pass needs far less (a table of 32,768 keys,
        // 512 KiB, and about 16,000 positions). At 3 MB the quick pass runs out, and the
        // complete pass still proves the loss; at 600 KiB that runs out too.
        QTest::addRow("lost within the budget") << 1415 << qulonglong(8192) << Outcome::lost;
        QTest::addRow("quick pass out of memory") << 1415 << qulonglong(3072) << Outcome::lost;
        QTest::addRow("both passes out of memory") << 1415 << qulonglong(600) << Outcome::undecided;
        QTest::addRow("too small for one position") << 1 << qulonglong(0) << Outcome::undecided;
    }

    void memoryBudgetHoldsAtThePeak()
    {
        QFETCH(int, number);
        QFETCH(qulonglong, memory);
        QFETCH(Outcome, outcome);
        const std::size_t bytes = memory == 0 ? std::size_t {100000} : std::size_t(memory) << 10;
        Solver solver(Budget {std::uint64_t {cliNodeBudget}, {}, bytes});
        const Result result = solver.solve(numberedDeal(number));
        QCOMPARE(result.outcome, outcome);
        QVERIFY2(result.memoryBytes <= bytes, QByteArray::number(qulonglong(result.memoryBytes)));
    }

    void randomStreamIsSplitMix64()
    {
        // The published first outputs of SplitMix64 from state 0.
        SplitMix64 random(0);
        QCOMPARE(random.next(), 0xe220a8397b1dcdafull);
        QCOMPARE(random.next(), 0x6e789e6aa1b965f4ull);
        QCOMPARE(random.next(), 0x06c45d188009454full);
    }

    void boundedDrawStaysInRange_data()
    {
        QTest::addColumn<quint64>("bound");
        QTest::addRow("1") << quint64(1);
        QTest::addRow("52") << quint64(52);
        QTest::addRow("2^63 + 1") << (quint64(1) << 63) + 1;
    }

    void boundedDrawStaysInRange()
    {
        QFETCH(quint64, bound);
        SplitMix64 random(7);
        std::set<std::uint64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const auto v = random.below(bound);
            QVERIFY(v < bound);
            seen.insert(v);
        }
        if (bound == 52)
            QCOMPARE(seen.size(), std::size_t(52));
    }

    void dealsArePinned_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("firstColumn");
        QTest::addColumn<QString>("secondColumn");
        QTest::addRow("1") << 1 << "7D 9H 4D 8C"
                           << "8D 5S JD 6D";
        QTest::addRow("2") << 2 << "QC 3S 4H 5C"
                           << "KC 7C 2D TD";
        QTest::addRow("100000") << 100000 << "5D QD QC TH"
                                << "4C JS JH 6H";
    }

    void dealsArePinned()
    {
        QFETCH(int, number);
        QFETCH(QString, firstColumn);
        QFETCH(QString, secondColumn);
        const auto columns = numberedDealColumns(number);
        auto text = [](const std::array<Card, 4> &column) {
            QStringList cards;
            for (Card c : column)
                cards << QString::fromStdString(cardText(c));
            return cards.join(' ');
        };
        QCOMPARE(text(columns[0]), firstColumn);
        QCOMPARE(text(columns[1]), secondColumn);

        // The game's deal of the same number: same cards in the same places, seed set, every
        // card once, kings below the other cards of their column.
        const GameState state = numberedDeal(number);
        QCOMPARE(state.seed, std::optional<std::int64_t>(number));
        QCOMPARE(state.status, GameStatus::inProgress);
        std::set<int> faces;
        for (int c = 0; c < columnCount; ++c) {
            const Pile &pile = state.tableau[std::size_t(c)];
            QCOMPARE(pile.size(), std::size_t(4));
            bool seenOther = false;
            for (int i = 0; i < 4; ++i) {
                const Card card
                    = makeCard(int(pile[std::size_t(i)].suit), int(pile[std::size_t(i)].rank));
                QCOMPARE(card, columns[std::size_t(c)][std::size_t(i)]);
                faces.insert(card);
                if (rankOf(card) == 12)
                    QVERIFY(!seenOther);
                else
                    seenOther = true;
            }
        }
        QCOMPARE(faces.size(), std::size_t(52));
    }

    void differentNumbersGiveDifferentDeals()
    {
        QVERIFY(numberedDealColumns(1) != numberedDealColumns(2));
        QVERIFY(numberedDealColumns(41) == numberedDealColumns(41));
    }
};

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
