#include <QtTest/QtTest>

#include "core_fixtures.h"
#include "models/game_state.h"
#include "models/move.h"

using namespace quillmar;
using namespace std::chrono;
using fixtures::card;
using fixtures::pile;
using fixtures::position;

class TestGameState : public QObject
{
    Q_OBJECT

    static GameState sample()
    {
        GameState state = position({"5C KH", "", "9D"}, {"AH 2H"});
        state.moveHistory.push_back(
            {CardLocation::tableau(1), CardLocation::foundation(0), card("2H"), DateTime {}});
        state.redoStack.push_back(
            {CardLocation::tableau(3), CardLocation::tableau(0), card("QC"), DateTime {}});
        state.moveCount = 4;
        state.startTime = DateTime {seconds {1000}};
        state.endTime = DateTime {seconds {1100}};
        state.seed = 77;
        return state;
    }

private Q_SLOTS:
    void initialState()
    {
        const GameState state = GameState::initial();
        QCOMPARE(state.tableau.size(), 13u);
        QCOMPARE(state.foundations.size(), 4u);
        for (const Pile &p : state.tableau)
            QVERIFY(p.empty());
        for (const Pile &p : state.foundations)
            QVERIFY(p.empty());
        QCOMPARE(state.status, GameStatus::notStarted);
        QCOMPARE(state.moveCount, 0);
        QVERIFY(!state.elapsedTime());
        QCOMPARE(state.totalFoundationCards(), 0);
        QVERIFY(!state.canUndo());
        QVERIFY(!state.canRedo());
        QVERIFY(!state.startTime && !state.endTime && !state.seed);
    }

    void copyWith_data()
    {
        QTest::addColumn<int>("change");
        QTest::addRow("nothing") << 0;
        QTest::addRow("end time cleared") << 1;
        QTest::addRow("end time set") << 2;
        QTest::addRow("status and move count") << 3;
        QTest::addRow("piles and lists") << 4;
    }
    void copyWith()
    {
        QFETCH(int, change);
        const GameState original = sample();
        const GameState before = original;
        GameStateChanges changes;
        GameState expected = original;
        switch (change) {
        case 1:
            changes.endTime = std::optional<DateTime>();
            expected.endTime.reset();
            break;
        case 2:
            changes.endTime = std::optional<DateTime>(DateTime {seconds {2000}});
            expected.endTime = DateTime {seconds {2000}};
            break;
        case 3:
            changes.status = GameStatus::lost;
            changes.moveCount = 9;
            expected.status = GameStatus::lost;
            expected.moveCount = 9;
            break;
        case 4:
            changes.tableau = std::vector<Pile>(13, pile("AS"));
            changes.foundations = std::vector<Pile>(4);
            changes.moveHistory = std::vector<GameMove>();
            changes.redoStack = original.moveHistory;
            expected.tableau = *changes.tableau;
            expected.foundations = *changes.foundations;
            expected.moveHistory.clear();
            expected.redoStack = original.moveHistory;
            break;
        }
        const GameState copy = original.copyWith(changes);
        QCOMPARE(copy, expected);
        QCOMPARE(copy.startTime, original.startTime);
        QCOMPARE(copy.seed, original.seed);
        QCOMPARE(original, before);
        // The copy never shares a pile with the original.
        QVERIFY(copy.tableau[0].empty() || copy.tableau[0].data() != original.tableau[0].data());
        QVERIFY(copy.foundations[0].empty()
            || copy.foundations[0].data() != original.foundations[0].data());
    }

    void topCard_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("top");
        QTest::addRow("column") << "t0"
                                << "KH";
        QTest::addRow("single-card column") << "t2"
                                            << "9D";
        QTest::addRow("empty column") << "t1"
                                      << "";
        QTest::addRow("foundation") << "f0"
                                    << "2H";
        QTest::addRow("empty foundation") << "f3"
                                          << "";
        QTest::addRow("column past the last") << "t13"
                                              << "";
        QTest::addRow("foundation past the last") << "f4"
                                                  << "";
        QTest::addRow("negative index") << "t-1"
                                        << "";
    }
    void topCard()
    {
        QFETCH(QString, location);
        QFETCH(QString, top);
        const GameState state = sample();
        const auto where = fixtures::location(location);
        const auto found = state.getTopCard(where);
        QCOMPARE(found.has_value(), !top.isEmpty());
        if (found)
            QCOMPARE(*found, card(top.toStdString()));
        QCOMPARE(state.topCardPtr(where) != nullptr, !top.isEmpty());
    }

    void locationEquality_data()
    {
        QTest::addColumn<CardLocation>("a");
        QTest::addColumn<CardLocation>("b");
        QTest::addColumn<bool>("equal");
        QTest::addRow("same column")
            << CardLocation::tableau(3) << CardLocation::tableau(3) << true;
        QTest::addRow("column and foundation")
            << CardLocation::tableau(3) << CardLocation::foundation(3) << false;
        QTest::addRow("other index")
            << CardLocation::tableau(3) << CardLocation::tableau(4) << false;
        QTest::addRow("with a position")
            << CardLocation::tableau(3) << CardLocation {LocationType::tableau, 3, 0} << false;
    }
    void locationEquality()
    {
        QFETCH(CardLocation, a);
        QFETCH(CardLocation, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
    }

    void stateEqualityIsFieldWise_data()
    {
        QTest::addColumn<int>("field");
        for (int f = 0; f < 9; ++f)
            QTest::addRow("field %d", f) << f;
    }
    void stateEqualityIsFieldWise()
    {
        QFETCH(int, field);
        const GameState a = sample();
        GameState b = a;
        switch (field) {
        case 0:
            b.tableau[12].push_back(card("2S"));
            break;
        case 1:
            b.foundations[3].push_back(card("AS"));
            break;
        case 2:
            b.moveHistory[0].timestamp += microseconds {1};
            break;
        case 3:
            b.redoStack[0].to.position = 0;
            break;
        case 4:
            b.status = GameStatus::won;
            break;
        case 5:
            b.moveCount = 5;
            break;
        case 6:
            b.startTime.reset();
            break;
        case 7:
            b.endTime = DateTime {seconds {1101}};
            break;
        case 8:
            b.seed.reset();
            break;
        }
        QVERIFY(!(a == b));
    }

    void elapsedTime_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::addRow("finished game") << true;
        QTest::addRow("game in play") << false;
    }
    void elapsedTime()
    {
        QFETCH(bool, finished);
        GameState state = position({"5C"});
        const DateTime start = nowLocal() - seconds {90};
        state.startTime = start;
        if (finished)
            state.endTime = start + seconds {30};
        const auto first = state.elapsedTime();
        QThread::msleep(5);
        const auto second = state.elapsedTime();
        QVERIFY(first && second);
        if (finished) {
            QCOMPARE(first->count(), duration_cast<microseconds>(seconds {30}).count());
            QCOMPARE(second, first);
        } else {
            QVERIFY(*first >= seconds {90});
            QVERIFY(*second >= *first + milliseconds {5});
        }
    }

    void totalFoundationCards()
    {
        const auto tops = fixtures::foundationsUpTo(13, 2, 0, 7);
        QCOMPARE(position({}, tops).totalFoundationCards(), 22);
    }
};

QTEST_APPLESS_MAIN(TestGameState)
#include "tst_game_state.moc"
