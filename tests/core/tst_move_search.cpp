/*
 * Checks how the engine searches for moves: the legal targets of one pile, whether a column can
 * still move, the ranked hints, the next card to send up, and whether upward play alone clears the
 * columns. Each _data slot fills a table, and the slot of the same name without the suffix runs
 * once per row: it builds a position from card texts, calls the engine and compares the answer,
 * moves being compared as text. There t0 to t12 are columns, f0 to f3 the foundations of hearts,
 * diamonds, clubs and spades, and the last card of a pile's text is its top.
 */
#include <QtTest/QtTest>

#include "core_fixtures.h"
#include "engine/game_engine.h"

using namespace quillmar;
using fixtures::describe;
using fixtures::position;

namespace {

using Columns = std::vector<std::string>;

// A column of `length` cards whose second card from the top is `below` and whose top is `top`.
std::string column(int length, const std::string &below, const std::string &top)
{
    std::string text;
    // The kings are filler that only adds to the length: 5, "AH", "8H" gives "KC KC KC AH 8H". A
    // length below 2 still yields two cards, as the loop then adds nothing.
    for (int i = 0; i < length - 2; ++i)
        text += "KC ";
    return text + below + " " + top;
}

} // namespace

class TestMoveSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validMoves_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<Columns>("foundations");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("moves");
        QTest::addRow("empty column") << Columns {"", "3C"} << Columns {} << "t0"
                                      << "";
        // The 5H fits on any six whatever its suit, so all three sixes are listed by column
        // number. The source column t1 is left out.
        QTest::addRow("two columns, in order, never its own")
            << Columns {"6D", "5H", "6S", "6H"} << Columns {} << "t1"
            << "t0 t2 t3";
        QTest::addRow("foundation first")
            << Columns {"3C", "2C", "3H"} << Columns {"", "", "AC"} << "t1"
            << "f2 t0 t2";
        // The 2C lying on f2 may return to either three. The empty column t1 is no target, since
        // an empty column takes no card.
        QTest::addRow("foundation source gets columns only")
            << Columns {"3C", "", "3H"} << Columns {"", "", "AC 2C"} << "f2"
            << "t0 t2";
        // The arguments of foundationsUpTo are card counts per suit, so index 1 holds the diamonds
        // from ace to queen and the KD completes them. No column can take a king, as nothing ranks
        // above it.
        QTest::addRow("king has only its foundation")
            << Columns {"KD", "QH"} << Columns {"", fixtures::foundationsUpTo(0, 12, 0, 0)[1]}
            << "t0"
            << "f1";
        // Columns are numbered 0 to 12, so t13 is the first index past the end; it must give an
        // empty list.
        QTest::addRow("out of range") << Columns {"3C", "2C"} << Columns {} << "t13"
                                      << "";
    }
    void validMoves()
    {
        QFETCH(Columns, columns);
        QFETCH(Columns, foundations);
        QFETCH(QString, from);
        QFETCH(QString, moves);
        const GameState state = position(columns, foundations);
        QCOMPARE(describe(GameEngine::getValidMoves(state, fixtures::location(from))), moves);
    }

    void availableMoves_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<Columns>("foundations");
        QTest::addColumn<bool>("available");
        QTest::addRow("all columns empty") << Columns {} << Columns {} << false;
        // The 3C could legally come down onto the 4S, yet the answer is false: only moves that
        // start from a column count here.
        QTest::addRow("only from a foundation")
            << Columns {"4S"} << Columns {"", "", "AC 2C 3C"} << false;
        QTest::addRow("column move") << Columns {"4S", "9H", "", "3D"} << Columns {} << true;
        QTest::addRow("foundation move") << Columns {"4S", "AD"} << Columns {} << true;
        // There is no three for the 4S and no ten for the 9H, and the 2D has neither a three to
        // lie on nor an ace on its foundation.
        QTest::addRow("stuck") << Columns {"4S", "9H", "2D", "KC"} << Columns {} << false;
        QTest::addRow("same rank on top of two columns")
            << Columns {"4S", "4H"} << Columns {} << false;
    }
    void availableMoves()
    {
        QFETCH(Columns, columns);
        QFETCH(Columns, foundations);
        QFETCH(bool, available);
        QCOMPARE(GameEngine::hasAvailableMoves(position(columns, foundations)), available);
    }

    void hints_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<Columns>("foundations");
        QTest::addColumn<QString>("hints");
        QTest::addRow("none") << Columns {"4S", "9H"} << Columns {} << "";
        QTest::addRow("foundation before a 33-point column move")
            << Columns {column(5, "AH", "8H"), "9C", "AS"} << Columns {} << "t2>f3 t0>t1";
        // Uncovering an ace from a column of five scores 5 + 5 + 13 + 10 = 33; a column of n
        // cards uncovering a two scores 5 + n + 12, so 16 cards tie at 33.
        QTest::addRow("33 beats 32") << Columns {column(15, "2D", "8S"), column(5, "AH", "8H"),
            "9C"} << Columns {} << "t1>t2 t0>t2";
        QTest::addRow("33 ties 33 in column order")
            << Columns {column(16, "2D", "8S"), column(5, "AH", "8H"), "9C"} << Columns {}
            << "t0>t2 t1>t2";
        QTest::addRow("34 beats 33") << Columns {column(5, "AH", "8H"), column(17, "2D", "8S"),
            "9C"} << Columns {} << "t1>t2 t0>t2";
        // Both columns score 5 + 2 + 11 = 18 for uncovering a three. The tie leaves them in source
        // order, and for one source the targets follow column order.
        QTest::addRow("equal columns uncovering the same rank keep order")
            << Columns {"9C", "3D 8H", "3S 8S", "9D"} << Columns {} << "t1>t0 t1>t3 t2>t0 t2>t3";
        // A lone 5D scores 5 + 1 = 6 because it uncovers nothing; the 5H scores 5 + 2 + 1 = 8, a
        // king adding just 1.
        QTest::addRow("single card scores 6, below a king 8")
            << Columns {"5D", "KS 5H", "6C"} << Columns {} << "t1>t2 t0>t2";
        QTest::addRow("uncovering a two beats uncovering a king")
            << Columns {"KS 5D", "2H 5H", "6C"} << Columns {} << "t1>t2 t0>t2";
        // Moves to a foundation come before all column moves and are ordered by source column, not
        // by foundation: f2 stands before f1. Each ace is hinted for its own suit's foundation
        // only, although f3 is empty too.
        QTest::addRow("foundation hints by column then foundation")
            << Columns {"2H", "", "AC", "AD"} << Columns {"AH"} << "t0>f0 t2>f2 t3>f1 t2>t0 t3>t0";
        QTest::addRow("foundation card never hinted")
            << Columns {"4D"} << Columns {"", "", "AC 2C 3C"} << "";
    }
    void hints()
    {
        QFETCH(Columns, columns);
        QFETCH(Columns, foundations);
        QFETCH(QString, hints);
        QCOMPARE(describe(GameEngine::getHints(position(columns, foundations))), hints);
    }

    void autoMoves_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<Columns>("foundations");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("fromColumn0");
        // Both twos can be played. The search takes t2 before t7, even though the hearts
        // foundation f0 comes before f3.
        QTest::addRow("lower column wins a tie") << Columns {"", "", "2S", "", "", "", "", "2H"}
                                                 << Columns {"AH", "", "", "AS"} << "t2>f3"
                                                 << "";
        // Column 0 could play its 3D, but the 2C in the last column ranks lower and goes first.
        // Asked about column 0 alone, the engine still answers f1.
        QTest::addRow("lowest rank first")
            << Columns {"3D", "", "", "", "", "", "", "", "", "", "", "", "2C"}
            << Columns {"", "AD 2D", "AC"} << "t12>f2"
            << "f1";
        QTest::addRow("nothing playable") << Columns {"3D", "9S"} << Columns {} << ""
                                          << "";
        QTest::addRow("all columns empty") << Columns {} << Columns {"AH"} << ""
                                           << "";
    }
    void autoMoves()
    {
        QFETCH(Columns, columns);
        QFETCH(Columns, foundations);
        QFETCH(QString, next);
        QFETCH(QString, fromColumn0);
        const GameState state = position(columns, foundations);
        const auto move = GameEngine::getNextAutoCompleteMove(state);
        // A missing move becomes a null QString, which compares equal to the empty text in the
        // table.
        QCOMPARE(move ? describe(std::vector {*move}) : QString(), next);
        const auto target = GameEngine::findAutoMoveToFoundation(state, CardLocation::tableau(0));
        QCOMPARE(target ? describe(*target) : QString(), fromColumn0);
    }

    void findAutoMoveFromEveryKindOfPile_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("target");
        QTest::addRow("playable column") << "t1"
                                         << "f1";
        QTest::addRow("unplayable column") << "t0"
                                           << "";
        QTest::addRow("empty column") << "t2"
                                      << "";
        QTest::addRow("foundation card") << "f1"
                                         << "";
        QTest::addRow("out of range") << "t20"
                                      << "";
    }
    void findAutoMoveFromEveryKindOfPile()
    {
        QFETCH(QString, from);
        QFETCH(QString, target);
        // Here t0 cannot be played, t1 can, t2 is empty and f1 holds cards, so one position serves
        // every row.
        const GameState state = position({"9S", "3D"}, {"", "AD 2D"});
        const auto found = GameEngine::findAutoMoveToFoundation(state, fixtures::location(from));
        QCOMPARE(found ? describe(*found) : QString(), target);
    }

    void autoComplete_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<Columns>("foundations");
        QTest::addColumn<bool>("possible");
        QTest::addRow("all columns empty") << Columns {} << Columns {} << true;
        QTest::addRow("descending columns, mixed suits")
            << Columns {"KH QS JD TC 9H 8S 7D 6C 5H 4S 3D 2C AH",
                   "KS QD JC TH 9S 8D 7C 6H 5S 4D 3C 2H AS",
                   "KD QC JH TS 9D 8C 7H 6S 5D 4C 3H 2S AD",
                   "KC QH JS TD 9C 8H 7S 6D 5C 4H 3S 2D AC"}
            << Columns {} << true;
        // One sweep from left to right is not enough: the ace goes in the first, the two in the
        // second, the three and four in the third and the five in the fourth.
        QTest::addRow("needs many passes")
            << Columns {"3H", "2H", "AH", "5H", "4H"} << Columns {} << true;
        QTest::addRow("higher card above a lower one of its suit")
            << Columns {"2H 5H", "AH", "3H", "4H"} << Columns {} << false;
        QTest::addRow("freed by other columns")
            << Columns {"2H 2C", "AC", "AH"} << Columns {} << true;
        // The 2H waits for the AH under the 3C, while the 3C waits for the 2C under the 2H.
        // Neither can go first, so only the AC leaves.
        QTest::addRow("blocked for good")
            << Columns {"2C 2H", "AH 3C", "AC"} << Columns {} << false;
        QTest::addRow("continues the foundations")
            << Columns {"KH", "QH"} << fixtures::foundationsUpTo(11, 13, 13, 13) << true;
        // The QH is nowhere in this position, so the KH can never follow the jack.
        QTest::addRow("one card short")
            << Columns {"KH"} << fixtures::foundationsUpTo(11, 13, 13, 13) << false;
    }
    void autoComplete()
    {
        QFETCH(Columns, columns);
        QFETCH(Columns, foundations);
        QFETCH(bool, possible);
        const GameState state = position(columns, foundations);
        const GameState before = state;
        QCOMPARE(GameEngine::canAutoComplete(state), possible);
        QCOMPARE(state, before);
        // Playing the suggested moves one by one reaches the same verdict.
        GameState played = state;
        // Ends when no card can go up. The call to value() throws if the engine refuses a move
        // that it suggested itself, so such a disagreement cannot pass unnoticed.
        while (const auto move = GameEngine::getNextAutoCompleteMove(played))
            played = GameEngine::executeMove(played, move->from, move->to).value();
        bool empty = true;
        for (const Pile &c : played.tableau)
            empty = empty && c.empty();
        QCOMPARE(empty, possible);
    }
};

QTEST_APPLESS_MAIN(TestMoveSearch)
#include "tst_move_search.moc"
