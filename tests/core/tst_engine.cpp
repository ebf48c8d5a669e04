/*
 * Checks the rules of the card game engine: dealing, legal moves, carrying out moves, undo, redo,
 * restarting and resuming. Qt Test runs the private slots one after another; a slot ending in
 * _data fills a table, and its partner runs once per row and fetches the columns by name.
 * Positions are written as text such as "3D 6S", bottom card first, and the fixtures turn them
 * into piles. A move, undo, redo or restart takes a state and returns an optional new one, empty
 * when refused, which the tests compare with what the rules predict.
 */
#include <QtTest/QtTest>

#include <limits>
#include <random>
#include <set>

#include "core_fixtures.h"
#include "engine/game_engine.h"

using namespace quillmar;
using namespace std::chrono;
using fixtures::card;
using fixtures::pile;
using fixtures::position;

namespace {

// Joins the card ids with spaces, bottom card first, so a pile can be compared with row text such
// as "KH KS 5C 9D". It reads nothing but the id, and an empty pile gives an empty string.
QString codes(const Pile &cards)
{
    QStringList parts;
    for (const PlayingCard &c : cards)
        parts << QString::fromStdString(c.id.str());
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test finds the tests and their tables by slot name, so a test and its _data partner must be
// renamed together; without the table, QFETCH has nothing to fetch. The class has no fields: each
// test builds its own state, and none depends on another having run.
class TestEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first card of a list is the bottom of the pile. Kings move down, but both groups keep
    // their order: from "5C KH 9D KS" come KH and KS as they were dealt, then 5C and 9D. The row
    // with four kings shows that they are not sorted by suit either.
    void kingsGoToTheBottom_data()
    {
        QTest::addColumn<QString>("dealt");
        QTest::addColumn<QString>("result");
        QTest::addRow("two kings") << "5C KH 9D KS"
                                   << "KH KS 5C 9D";
        QTest::addRow("king on top") << "5C 6C 7C KH"
                                     << "KH 5C 6C 7C";
        QTest::addRow("four kings") << "KS KC KD KH"
                                    << "KS KC KD KH";
        QTest::addRow("no king") << "2C 9H 3D QS"
                                 << "2C 9H 3D QS";
        QTest::addRow("already at the bottom") << "KD 2C 9H QS"
                                               << "KD 2C 9H QS";
        QTest::addRow("empty") << ""
                               << "";
    }
    void kingsGoToTheBottom()
    {
        QFETCH(QString, dealt);
        QFETCH(QString, result);
        QCOMPARE(codes(GameEngine::moveKingsToBottom(pile(dealt.toStdString()))), result);
    }

    // With a deck handed in, the columns can be worked out here: column c holds the deck's cards
    // 4c to 4c + 3 with their kings lowered. Column 12 takes cards 48 to 51, which uses up all 52.
    void dealFromGivenDeck()
    {
        std::mt19937_64 rng(3);
        const Deck deck = Deck::standard().shuffle(rng);
        const DateTime before = nowLocal();
        const GameState state = GameEngine::dealGame(deck);
        for (std::size_t c = 0; c < 13; ++c) {
            const Pile dealt(deck.cards.begin() + 4 * c, deck.cards.begin() + 4 * c + 4);
            QCOMPARE(state.tableau[c], GameEngine::moveKingsToBottom(dealt));
        }
        QCOMPARE(state.foundations, std::vector<Pile>(4));
        QVERIFY(state.moveHistory.empty() && state.redoStack.empty());
        QCOMPARE(state.status, GameStatus::inProgress);
        QCOMPARE(state.moveCount, 0);
        // The deal reads the clock itself, so its start time can only be placed between a reading
        // before and one after. The optional is tested first because an empty one must not be
        // dereferenced.
        QVERIFY(state.startTime && *state.startTime >= before && *state.startTime <= nowLocal());
        QVERIFY(!state.endTime && !state.seed);
    }

    // No deck is handed in, so only what holds for every deal is checked: four cards to a column,
    // no king above another card and 52 different ids.
    void newGameHasKingsBelowOtherCards()
    {
        const GameState state = GameEngine::initializeGame();
        std::set<std::string> ids;
        for (const Pile &column : state.tableau) {
            QCOMPARE(column.size(), 4u);
            bool seenOther = false;
            for (const PlayingCard &c : column) {
                // The loop runs from bottom to top, so a king met after any other card lies too
                // high. "KH KS 5C 9D" passes, while "5C KH" fails at KH, because 5C has already
                // set seenOther.
                QVERIFY(!(seenOther && c.isKing()));
                seenOther = seenOther || !c.isKing();
                ids.insert(c.id.str());
            }
        }
        // The set drops repeated ids, so 52 entries from 13 columns of four mean that no card was
        // dealt twice.
        QCOMPARE(ids.size(), 52u);
        QCOMPARE(state.status, GameStatus::inProgress);
    }

    // A card goes onto a column only if the top card there is exactly one rank higher; suit and
    // colour do not matter. An empty column accepts nothing, not even a king, so an emptied column
    // stays empty unless a move is undone. No rank lies above a king, so it fits on no column.
    void tableauMove_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("valid");
        QTest::addRow("red on black") << "5H"
                                      << "2C 6S" << true;
        QTest::addRow("same suit") << "5S"
                                   << "6S" << true;
        QTest::addRow("same colour") << "5D"
                                     << "6H" << true;
        QTest::addRow("queen on king") << "QC"
                                       << "KD" << true;
        QTest::addRow("two ranks lower") << "4H"
                                         << "6S" << false;
        QTest::addRow("one rank higher") << "7H"
                                         << "6S" << false;
        QTest::addRow("same rank") << "6H"
                                   << "6S" << false;
        QTest::addRow("king on empty column") << "KH"
                                              << "" << false;
        QTest::addRow("ace on empty column") << "AH"
                                             << "" << false;
        QTest::addRow("king anywhere") << "KH"
                                       << "QS KS" << false;
    }
    void tableauMove()
    {
        QFETCH(QString, card);
        QFETCH(QString, column);
        QFETCH(bool, valid);
        // The local QString named card hides the function brought in by the using declaration, so
        // the call needs its full name.
        QCOMPARE(GameEngine::isValidTableauMove(
                     fixtures::card(card.toStdString()), pile(column.toStdString())),
            valid);
    }

    // Each foundation belongs to one suit by its index: 0 hearts, 1 diamonds, 2 clubs, 3 spades.
    // It starts with that suit's ace and grows by one rank at a time, so a card must match both
    // the suit of the index and the next rank. The ace of clubs is therefore refused on the empty
    // pile 0 but accepted on the empty pile 2.
    void foundationMove_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("foundation");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("valid");
        QTest::addRow("ace of clubs on its pile") << "AC"
                                                  << "" << 2 << true;
        QTest::addRow("ace of clubs on the hearts pile") << "AC"
                                                         << "" << 0 << false;
        QTest::addRow("ace of spades on its pile") << "AS"
                                                   << "" << 3 << true;
        QTest::addRow("two on an empty pile") << "2H"
                                              << "" << 0 << false;
        QTest::addRow("two of hearts on its ace") << "2H"
                                                  << "AH" << 0 << true;
        QTest::addRow("two of diamonds on the ace of hearts") << "2D"
                                                              << "AH" << 0 << false;
        QTest::addRow("three on the ace") << "3H"
                                          << "AH" << 0 << false;
        QTest::addRow("king on the queen") << "KS"
                                           << "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS" << 3 << true;
        QTest::addRow("second ace") << "AH"
                                    << "AH" << 0 << false;
    }
    void foundationMove()
    {
        QFETCH(QString, card);
        QFETCH(QString, foundation);
        QFETCH(int, index);
        QFETCH(bool, valid);
        QCOMPARE(GameEngine::isValidFoundationMove(
                     fixtures::card(card.toStdString()), pile(foundation.toStdString()), index),
            valid);
    }

    // In the from and to texts, t stands for a column and f for a foundation, followed by the
    // index. Only the top card of the source moves, which is the last one in its text: "t0" moves
    // 6S, and "t1" offers 7H as the card to land on.
    void executeMove_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("valid");
        // Columns: 0 "3D 6S", 1 "KC 7H", 2 "", 3 "AH", 4 "QS KH", 5 "8C 5C"
        // Foundations: hearts empty, diamonds A-2, clubs A-4, spades empty.
        QTest::addRow("onto a column one rank higher") << "t0"
                                                       << "t1" << true;
        QTest::addRow("ace to its foundation") << "t3"
                                               << "f0" << true;
        QTest::addRow("ace to another foundation") << "t3"
                                                   << "f1" << false;
        QTest::addRow("next card of a foundation") << "t5"
                                                   << "f2" << true;
        // Cards may leave a foundation again: 4C, the top of foundation 2, fits on 5C in column 5.
        // The next row sends the same card to 6S, which is two ranks higher, and is refused.
        QTest::addRow("foundation card back to a column") << "f2"
                                                          << "t5" << true;
        QTest::addRow("foundation card onto a wrong column") << "f2"
                                                             << "t0" << false;
        // The top of column 4 is KH. It is refused as a move although canMoveCard accepts it as a
        // source, since that call is not told the target.
        QTest::addRow("king onto a column") << "t4"
                                            << "t1" << false;
        QTest::addRow("onto an empty column") << "t0"
                                              << "t2" << false;
        QTest::addRow("from an empty column") << "t2"
                                              << "t1" << false;
        QTest::addRow("onto its own column") << "t0"
                                             << "t0" << false;
        QTest::addRow("between foundations") << "f1"
                                             << "f2" << false;
        QTest::addRow("onto its own foundation") << "f2"
                                                 << "f2" << false;
        // Indexes outside 0 to 12 for columns and 0 to 3 for foundations must give an empty result
        // on either side of the move instead of reaching past the vectors.
        QTest::addRow("from column 13") << "t13"
                                        << "t1" << false;
        QTest::addRow("from column -1") << "t-1"
                                        << "t1" << false;
        QTest::addRow("to column 13") << "t0"
                                      << "t13" << false;
        QTest::addRow("to foundation 4") << "t3"
                                         << "f4" << false;
        QTest::addRow("from foundation 4") << "f4"
                                           << "t1" << false;
        QTest::addRow("to foundation -1") << "t3"
                                          << "f-1" << false;
    }
    // Runs one move and compares the whole resulting state, not just the two piles, so that a side
    // effect on any compared field shows up. A refused move must return an empty optional and
    // leave nothing else to check.
    void executeMove()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, valid);
        GameState state = position(
            {"3D 6S", "KC 7H", "", "AH", "QS KH", "8C 5C"}, {"", "AD 2D", "AC 2C 3C 4C"});
        // The state starts with a history, a redo list, a count, both times and a seed. Fields
        // that a move must clear or keep are thus filled beforehand; on a bare position a
        // forgotten reset would go unnoticed.
        state.moveHistory.push_back(
            {CardLocation::tableau(9), CardLocation::foundation(1), card("2D"), DateTime {}});
        state.redoStack = state.moveHistory;
        state.moveCount = 7;
        state.startTime = DateTime {seconds {5}};
        state.endTime = DateTime {seconds {9}};
        state.seed = 11;
        const GameState before = state;
        const CardLocation source = fixtures::location(from);
        const CardLocation target = fixtures::location(to);
        const DateTime earliest = nowLocal();
        const auto next = GameEngine::executeMove(state, source, target);
        // The engine must work on a copy: the state handed in stays as it was, for refused moves
        // too.
        QCOMPARE(state, before);
        QCOMPARE(next.has_value(), valid);
        // canMoveCard depends on the source alone. It is true for any existing pile with a card on
        // it, whether column or foundation, and false for the empty column 2 or an index out of
        // range.
        QCOMPARE(GameEngine::canMoveCard(state, source),
            state.topCardPtr(source) != nullptr && source.index < 13);
        if (!next)
            return;
        const PlayingCard moved = *state.getTopCard(source);
        // The expected state starts as the input and receives exactly the changes a move may make:
        // the card changes piles, the history grows by one, the redo list empties, the count goes
        // from 7 to 8 and the end time is cleared. Start time, seed and status must come through
        // unchanged.
        GameState expected = state;
        auto &sourcePiles
            = source.type == LocationType::tableau ? expected.tableau : expected.foundations;
        auto &targetPiles
            = target.type == LocationType::tableau ? expected.tableau : expected.foundations;
        sourcePiles[std::size_t(source.index)].pop_back();
        targetPiles[std::size_t(target.index)].push_back(moved);
        // The engine stamps the move with its own clock reading, which cannot be known here. It is
        // copied from the result so that the states can be equal, then checked on its own against
        // the readings before and after.
        expected.moveHistory.push_back({source, target, moved, next->moveHistory.back().timestamp});
        expected.redoStack.clear();
        expected.moveCount = 8;
        expected.endTime.reset();
        QCOMPARE(*next, expected);
        QVERIFY(next->moveHistory.back().timestamp >= earliest);
        QVERIFY(next->moveHistory.back().timestamp <= nowLocal());
    }

    void winningMove_data()
    {
        QTest::addColumn<GameStatus>("statusBefore");
        QTest::addRow("in play") << GameStatus::inProgress;
        QTest::addRow("declared lost") << GameStatus::lost;
    }
    // Plays the last two cards home. Spades stand at the jack, so QS brings the foundations to 51
    // cards and must not win yet; KS makes 52 and must.
    void winningMove()
    {
        QFETCH(GameStatus, statusBefore);
        const auto full = fixtures::foundationsUpTo(13, 13, 13, 11);
        GameState state = position({"KS", "QS"}, full);
        state.status = statusBefore;
        const auto almost
            = GameEngine::executeMove(state, CardLocation::tableau(1), CardLocation::foundation(3));
        QVERIFY(almost);
        QCOMPARE(almost->status, statusBefore); // a move keeps the status unless it wins
        QVERIFY(!almost->endTime);
        const auto won = GameEngine::executeMove(
            *almost, CardLocation::tableau(0), CardLocation::foundation(3));
        QVERIFY(won);
        QCOMPARE(won->status, GameStatus::won);
        QVERIFY(won->endTime);
        // The end time is the winning move's own timestamp, not a second clock reading, so the two
        // are exactly equal.
        QCOMPARE(*won->endTime, won->moveHistory.back().timestamp);
        QVERIFY(GameEngine::checkWinCondition(won->foundations));
        QVERIFY(!GameEngine::checkWinCondition(almost->foundations));

        // Undoing the winning move resumes the game.
        const auto undone = GameEngine::undo(*won);
        QVERIFY(undone);
        // The game is in progress after the undo even in the row that began as lost: the earlier
        // status is not brought back.
        QCOMPARE(undone->status, GameStatus::inProgress);
        QVERIFY(!undone->endTime);
        QCOMPARE(undone->tableau, almost->tableau);
        QCOMPARE(undone->foundations, almost->foundations);
    }

    // Follows the move count and both lists through undo and redo. An undo moves the last history
    // entry to the redo list but leaves the count alone, while a redo counts as a move.
    void undoAndRedoCounts()
    {
        // 3D onto 4C, 2H onto 3D, AH to its foundation.
        const GameState start = position({"4C", "3D", "2H", "AH"});
        // Each pair is a source column and a target column; the target -1 stands for foundation 0.
        const std::pair<int, int> script[] = {{1, 0}, {2, 0}, {3, -1}};
        GameState state = start;
        for (auto [from, to] : script) {
            const auto next = GameEngine::executeMove(state, CardLocation::tableau(from),
                to < 0 ? CardLocation::foundation(0) : CardLocation::tableau(to));
            QVERIFY(next);
            state = *next;
        }
        const GameState afterThree = state;
        for (int i = 0; i < 2; ++i)
            state = GameEngine::undo(state).value();
        // Three moves were made and two taken back: the count stays at 3, while one move is left
        // in the history and two wait to be redone.
        QCOMPARE(state.moveCount, 3);
        QCOMPARE(state.moveHistory.size(), 1u);
        QCOMPARE(state.redoStack.size(), 2u);
        // The redo list is a stack. The third move was undone first and lies below; the second was
        // undone last and is the next to be redone.
        QCOMPARE(state.redoStack.back(), afterThree.moveHistory[1]);
        QCOMPARE(codes(state.tableau[0]), QStringLiteral("4C 3D"));
        QCOMPARE(codes(state.tableau[2]), QStringLiteral("2H"));
        const GameState afterUndos = state;
        for (int i = 0; i < 2; ++i)
            state = GameEngine::redo(state).value();
        // Two redone moves raise the count from 3 to 5. It now differs from the 3 in afterThree,
        // so the piles are compared below instead of the whole states.
        QCOMPARE(state.moveCount, 5);
        QCOMPARE(state.moveHistory.size(), 3u);
        QVERIFY(state.redoStack.empty());
        QCOMPARE(state.tableau, afterThree.tableau);
        QCOMPARE(state.foundations, afterThree.foundations);
        QVERIFY(!GameEngine::redo(state));

        // A new move after an undo empties the redo list.
        const auto other = GameEngine::executeMove(
            afterUndos, CardLocation::tableau(2), CardLocation::tableau(0));
        // Moving 2H onto 3D is the very move that redo would repeat. Made as a new move it still
        // empties the list, and the count goes from 3 to 4.
        QVERIFY(other);
        QVERIFY(other->redoStack.empty());
        QCOMPARE(other->moveCount, 4);
    }

    // Undo and redo must return an empty optional when their list is empty or when its last entry
    // does not fit the piles. The entries are written by hand, as a damaged saved game might hold
    // them. Each row stores its own copy of the state, so one variable can be altered for the next
    // row.
    void undoAndRedoRefuse_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<bool>("undo");
        const GameState empty = position({"4C", "3D"});
        QTest::addRow("nothing to undo") << empty << true;
        QTest::addRow("nothing to redo") << empty << false;
        GameState broken = empty;
        // The entry says 3D went to column 5, but that column is empty, so there is no card to
        // take back.
        broken.moveHistory.push_back(
            {CardLocation::tableau(1), CardLocation::tableau(5), card("3D"), DateTime {}});
        QTest::addRow("undo from an empty pile") << broken << true;
        broken.moveHistory.back().to = CardLocation::tableau(13);
        QTest::addRow("undo to column 13") << broken << true;
        broken.moveHistory.back()
            = {CardLocation::foundation(7), CardLocation::tableau(0), card("3D"), DateTime {}};
        QTest::addRow("undo from foundation 7") << broken << true;
        GameState stale = empty;
        // Redo applies the rules again: 4C cannot go onto 3D, because a card needs one a rank
        // higher beneath it.
        stale.redoStack.push_back(
            {CardLocation::tableau(0), CardLocation::tableau(1), card("4C"), DateTime {}});
        QTest::addRow("redo no longer legal") << stale << false;

        // Histories that never happened: the move's card is not where the move left it.
        GameState lie = position({"4C 3D", "5H"}, {"", "", "", "AS"});
        lie.moveHistory.push_back(
            {CardLocation::foundation(3), CardLocation::tableau(0), card("KS"), DateTime {}});
        QTest::addRow("undo a king that never reached column 0") << lie << true;
        lie.moveHistory.back()
            = {CardLocation::tableau(1), CardLocation::foundation(3), card("2S"), DateTime {}};
        QTest::addRow("undo a card that is not on the foundation") << lie << true;
        // Here 3D does lie on top of column 0, but with another id. Rank and suit are not enough;
        // undo must find the very card that the entry names.
        lie.moveHistory.back() = {CardLocation::tableau(1), CardLocation::tableau(0),
            card("3D", "another id"), DateTime {}};
        QTest::addRow("undo a card of the same name but another id") << lie << true;
        GameState lyingRedo = position({"4C", "3D 2H"});
        // The entry names 3D, which lies in column 1 but is covered by 2H. Redo may move a top
        // card only, so it refuses.
        lyingRedo.redoStack.push_back(
            {CardLocation::tableau(1), CardLocation::tableau(0), card("3D"), DateTime {}});
        QTest::addRow("redo a card that is not on top of its pile") << lyingRedo << false;
    }
    void undoAndRedoRefuse()
    {
        QFETCH(GameState, state);
        QFETCH(bool, undo);
        QVERIFY(!(undo ? GameEngine::undo(state) : GameEngine::redo(state)));
    }

    // The move counter stops at the largest int instead of wrapping round to a negative count;
    // redone moves count like any other.
    void moveCountStopsAtItsMaximum_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("viaRedo");
        QTest::addColumn<int>("after");
        constexpr int most = std::numeric_limits<int>::max();
        for (const bool redo : {false, true}) {
            const char *how = redo ? "redo" : "move";
            QTest::addRow("%s from 0", how) << 0 << redo << 1;
            // This row catches a counter that stops one step too early, and the next one a counter
            // that goes on: adding 1 to the largest int is undefined behaviour in C++.
            QTest::addRow("%s from one below the maximum", how) << most - 1 << redo << most;
            QTest::addRow("%s at the maximum", how) << most << redo << most;
        }
    }
    void moveCountStopsAtItsMaximum()
    {
        QFETCH(int, before);
        QFETCH(bool, viaRedo);
        QFETCH(int, after);
        GameState state = position({"4C", "3D"});
        state.moveCount = before;
        // The redo entry describes the same move that executeMove makes in the other case, 3D onto
        // 4C, so both ways must end with the same piles and count.
        if (viaRedo)
            state.redoStack.push_back(
                {CardLocation::tableau(1), CardLocation::tableau(0), card("3D"), DateTime {}});
        const auto next = viaRedo
            ? GameEngine::redo(state)
            : GameEngine::executeMove(state, CardLocation::tableau(1), CardLocation::tableau(0));
        QVERIFY(next);
        QCOMPARE(next->moveCount, after);
        // At the maximum only the counter stands still; the move itself must still be carried out.
        QCOMPARE(codes(next->tableau[0]), QStringLiteral("4C 3D"));
        // Undo leaves the count alone.
        QCOMPARE(GameEngine::undo(*next).value().moveCount, after);
    }

    // Restarting takes every move back, whatever the game went through (moves to and from the
    // foundations, undone moves waiting to be redone, a lost or won end) and starts the clock
    // again; the deal's number stays.
    void restartDeal_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("undos");
        QTest::addColumn<bool>("numbered");
        QTest::addRow("no move") << 0 << 0 << false;
        QTest::addRow("one move") << 1 << 0 << true;
        QTest::addRow("moves with some undone") << 12 << 3 << false;
        // 400 is an upper limit, as play stops earlier when there are no hints or the game is no
        // longer in progress. A value above 100 also makes the test mark the game as ended.
        QTest::addRow("played to the end") << 400 << 0 << true;
    }
    void restartDeal()
    {
        QFETCH(int, moves);
        QFETCH(int, undos);
        QFETCH(bool, numbered);
        std::mt19937_64 rng(11);
        GameState dealt = GameEngine::dealGame(Deck::standard().shuffle(rng));
        // A fixed start time that differs from the restart time below, so an old start that was
        // merely kept would be noticed.
        dealt.startTime = parseDateTime("2024-05-01T12:00:00.000");
        if (numbered)
            dealt.seed = 617;
        GameState state = dealt;
        // The best hint every time, then a foundation card back onto a column whenever one fits,
        // so that the history holds both directions.
        for (int i = 0; i < moves && state.status == GameStatus::inProgress; ++i) {
            const auto hints = GameEngine::getHints(state);
            if (hints.empty())
                break;
            // A hint must always be a legal move. If the engine refused one, value() would throw
            // and the test would fail here.
            state = GameEngine::executeMove(state, hints.front().from, hints.front().to).value();
            // On every fifth pass (i = 4, 9, 14 and so on) the first foundation whose top card
            // fits a column gives it back. These moves come on top of the requested number: 12
            // passes can make up to 14 moves.
            for (int f = 0; f < foundationCount && i % 5 == 4; ++f) {
                const auto back = GameEngine::getValidMoves(state, CardLocation::foundation(f));
                if (!back.empty()) {
                    state
                        = GameEngine::executeMove(state, CardLocation::foundation(f), back.front())
                              .value();
                    break;
                }
            }
        }
        for (int i = 0; i < undos; ++i)
            state = GameEngine::undo(state).value();
        if (moves > 100) {
            // Ended one way or the other, with its end time.
            state.status = GameEngine::checkWinCondition(state.foundations) ? GameStatus::won
                                                                            : GameStatus::lost;
            state.endTime = parseDateTime("2024-05-01T12:30:00.000");
        }
        // Makes sure the play above had the intended effect. Without it, a row that made no moves
        // or left nothing to redo would pass without testing a restart.
        QCOMPARE(state.moveCount > 0, moves > 0);
        QCOMPARE(state.redoStack.empty(), undos == 0);

        // The restart time is passed in, so the new start can be compared exactly instead of
        // between two clock readings.
        const DateTime now = parseDateTime("2024-06-02T08:00:00.000").value();
        const std::optional<GameState> restarted = GameEngine::restartDeal(state, now);
        QVERIFY(restarted);
        // Column 0 is compared as text first, so that a failure there prints the cards.
        QCOMPARE(codes(restarted->tableau[0]), codes(dealt.tableau[0]));
        QCOMPARE(restarted->tableau, dealt.tableau);
        QCOMPARE(restarted->foundations, dealt.foundations);
        QVERIFY(restarted->moveHistory.empty());
        QVERIFY(restarted->redoStack.empty());
        QCOMPARE(restarted->moveCount, 0);
        QCOMPARE(restarted->status, GameStatus::inProgress);
        QCOMPARE(restarted->startTime, std::optional<DateTime>(now));
        QVERIFY(!restarted->endTime);
        QCOMPARE(restarted->seed, dealt.seed);
    }

    // A restart works back through the history, so it must refuse when there is no deal or when an
    // entry contradicts the piles, rather than return a wrong deal.
    void restartDealRefuses_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addRow("no deal yet") << GameState::initial();
        GameState lie = position({"4C 3D", "5H"}, {"", "", "", "AS"});
        // The entry claims that 2S went to foundation 3, but AS is on top there. The next row
        // names column 13, which does not exist.
        lie.moveHistory.push_back(
            {CardLocation::tableau(1), CardLocation::foundation(3), card("2S"), DateTime {}});
        QTest::addRow("a card that is not where its move put it") << lie;
        lie.moveHistory.back()
            = {CardLocation::tableau(1), CardLocation::tableau(13), card("3D"), DateTime {}};
        QTest::addRow("a move to column 13") << lie;
    }
    void restartDealRefuses()
    {
        QFETCH(GameState, state);
        QVERIFY(!GameEngine::restartDeal(state));
    }

    // Only a position that play can reach, not yet won, with a move made, is offered for
    // resuming.
    void canResume_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<bool>("resumable");
        std::mt19937_64 rng(7);
        GameState dealt = GameEngine::dealGame(Deck::standard().shuffle(rng));
        // A fresh deal has a count of 0 and would be refused, so one move is claimed. The rows
        // below each start from this accepted state and spoil one thing.
        dealt.moveCount = 1;
        QTest::addRow("a fresh deal after one move") << dealt << true;

        GameState unmoved = dealt;
        unmoved.moveCount = 0;
        QTest::addRow("no move made") << unmoved << false;
        for (const GameStatus status :
            {GameStatus::notStarted, GameStatus::won, GameStatus::lost}) {
            GameState other = dealt;
            other.status = status;
            QTest::addRow("status %d", int(status)) << other << false;
        }

        GameState missing = dealt;
        missing.tableau[5].pop_back();
        QTest::addRow("51 cards") << missing << false;
        GameState extra = dealt;
        extra.tableau[5].push_back(extra.tableau[6].front());
        QTest::addRow("53 cards, one twice") << extra << false;
        GameState twin = dealt;
        // The number of cards stays 52, so counting alone is not enough: one card of column 6 now
        // appears twice and the old top of column 5 is gone.
        twin.tableau[5].back() = twin.tableau[6].back();
        QTest::addRow("52 cards, one twice, one lost") << twin << false;
        GameState twelve = dealt;
        twelve.tableau.pop_back();
        QTest::addRow("12 columns") << twelve << false;

        // Foundations from the deck, in play order.
        GameState partly = position({}, fixtures::foundationsUpTo(3, 0, 13, 1));
        Pile rest;
        for (const PlayingCard &c : Deck::standard().cards) {
            // This must pick the same cards as foundationsUpTo(3, 0, 13, 1) above: three hearts,
            // no diamonds, all clubs and the ace of spades. A mismatch would leave a card missing
            // or doubled, and the row would no longer be a full deck.
            const bool home = (c.suit == Suit::hearts && c.rankValue() <= 3)
                || c.suit == Suit::clubs || (c.suit == Suit::spades && c.rankValue() <= 1);
            if (!home)
                rest.push_back(c);
        }
        // The 35 cards left are dealt round the 13 columns: columns 0 to 8 get three each and
        // columns 9 to 12 get two.
        for (std::size_t i = 0; i < rest.size(); ++i)
            partly.tableau[i % 13].push_back(rest[i]);
        partly.moveCount = 17;
        QTest::addRow("cards home in order") << partly << true;
        GameState swapped = partly;
        // The pile becomes ace, three, two: the right cards of the right suit, but in an order
        // that no play can build.
        std::swap(swapped.foundations[0][1], swapped.foundations[0][2]);
        QTest::addRow("a foundation out of order") << swapped << false;
        GameState wrongSuit = partly;
        // Hearts and clubs change places. Each pile is still in order and all 52 cards are there,
        // but a foundation's index fixes its suit.
        std::swap(wrongSuit.foundations[0], wrongSuit.foundations[2]);
        QTest::addRow("suits on the wrong foundations") << wrongSuit << false;

        // Nothing here sets the status to won, so the full foundations themselves must rule out
        // resuming.
        GameState home = position({}, fixtures::foundationsUpTo(13, 13, 13, 13));
        home.moveCount = 90;
        QTest::addRow("every card home") << home << false;
    }
    void canResume()
    {
        QFETCH(GameState, state);
        QFETCH(bool, resumable);
        QCOMPARE(GameEngine::canResume(state), resumable);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included after it, or its
// meta-object would be missing at link time. This main creates no QCoreApplication, so the tests
// must not rely on one.
QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
