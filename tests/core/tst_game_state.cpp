/*
 * Checks the game state as a value: its initial contents, changed copies, top cards, equality and
 * the clock. One filled sample state serves the tests of copying, lookup and equality, each of
 * which changes only its own copy. The clock tests set start, move and end times by hand and show
 * that playing time is added up from step to step, with backward steps counting nothing. One of
 * them also sends a state through JSON.
 */
#include <QtTest/QtTest>

#include <limits>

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
        // Fills both lists, both times, the count and the seed, so that a copy or comparison that
        // misses one of them can be noticed. It is not a position from real play: the redo entry
        // takes QC from column 3, which is empty. Change it with care, as the tests below rely on
        // its exact piles and numbers.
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
        // Without a start time there is no elapsed time at all, which is not the same as zero.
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
    // Each row asks for some changes and makes the same ones by hand on a copy of the original.
    // Row 0 has no case in the switch, so empty changes must give an equal state.
    void copyWith()
    {
        QFETCH(int, change);
        const GameState original = sample();
        const GameState before = original;
        GameStateChanges changes;
        GameState expected = original;
        switch (change) {
        case 1:
            // The end time can be kept, cleared or set. Keeping it means leaving changes.endTime
            // alone; clearing it means assigning an optional that holds no time, which is why the
            // type is written out.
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
        // Empty piles are let through first, because data() of an empty vector may be null and
        // proves nothing. In case 4 the copied foundations are all empty.
        QVERIFY(copy.foundations[0].empty()
            || copy.foundations[0].data() != original.foundations[0].data());
    }

    // An empty text in the second column means that no card is expected. Empty piles and indexes
    // out of range are treated alike: no card and no error.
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
        // Both lookups must agree: where getTopCard gives an empty optional, topCardPtr gives a
        // null pointer.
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
        // The position counts in the comparison, so a location without one differs from the same
        // column with position 0.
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
        // There is one row for each case of the switch below. A field added to GameState needs its
        // own case and a higher limit here; a row without a case would leave both states equal and
        // fail.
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
            // A change of one microsecond deep inside a list entry must be enough to make the
            // states unequal.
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
    // Reads the elapsed time twice. A finished game must give its 30 seconds both times, while a
    // game in play must move on with the clock.
    void elapsedTime()
    {
        QFETCH(bool, finished);
        GameState state = position({"5C"});
        const DateTime start = nowLocal() - seconds {90};
        state.startTime = start;
        if (finished)
            state.endTime = start + seconds {30};
        const auto first = state.elapsedTime();
        // The clock the game reads moves on by at least 5 ms before the second reading.
        const DateTime firstRead = nowLocal();
        // Waits until the clock itself has advanced instead of sleeping for a set time, so the
        // second reading is sure to be later even if the clock ticks coarsely.
        QTRY_VERIFY_WITH_TIMEOUT(nowLocal() >= firstRead + milliseconds {5}, 20000);
        const auto second = state.elapsedTime();
        QVERIFY(first && second);
        if (finished) {
            QCOMPARE(first->count(), duration_cast<microseconds>(seconds {30}).count());
            QCOMPARE(second, first);
        } else {
            // Only lower limits are checked, since a slow machine may take any amount of time
            // between the readings.
            QVERIFY(*first >= seconds {90});
            QVERIFY(*second >= *first + milliseconds {5});
        }
    }

    // Times of a finished game as the clock showed them, in seconds after a fixed instant: the
    // clock may have been set back, the zone changed or summer time ended during the game.
    void elapsedTimeNeverRunsBackwards_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QList<qint64>>("moves");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<int>("seconds");
        constexpr qint64 hour = 3600;
        constexpr qint64 century = 100LL * 365 * 24 * hour;
        QTest::addRow("clock runs forward") << 0LL << QList<qint64> {60, 200} << 250LL << 250;
        QTest::addRow("start an hour ahead") << hour << QList<qint64> {} << 10LL << 0;
        QTest::addRow("start a century ahead") << century << QList<qint64> {10, 70} << 100LL << 90;
        // The steps are 60, 60, back, 60 and 10 seconds. The backward one counts as 0, so the
        // total is 190 although the end lies before the start.
        QTest::addRow("clock set back an hour mid-game")
            << 0LL << QList<qint64> {60, 120, 130 - hour, 190 - hour} << 200 - hour << 190;
        // Start to first move and first to second move give 60 each; the step back to the end adds
        // nothing.
        QTest::addRow("end before every move") << 0LL << QList<qint64> {60, 120} << -hour << 120;
        // 100 years of 365 days are 3,153,600,000 seconds, more than a 32-bit int can hold, so the
        // result must stop at the maximum.
        QTest::addRow("a century of play stops at the largest int")
            << -century << QList<qint64> {} << 0LL << std::numeric_limits<int>::max();
    }
    void elapsedTimeNeverRunsBackwards()
    {
        QFETCH(qint64, start);
        QFETCH(QList<qint64>, moves);
        QFETCH(qint64, end);
        // This local name hides the chrono type, which is why std::chrono::seconds is written in
        // full below.
        QFETCH(int, seconds);
        const DateTime base = nowLocal();
        GameState state = position({"5C"});
        state.startTime = base + std::chrono::seconds {start};
        for (const qint64 at : moves)
            state.moveHistory.push_back({CardLocation::tableau(0), CardLocation::tableau(1),
                card("5C"), base + std::chrono::seconds {at}});
        state.endTime = base + std::chrono::seconds {end};
        // An empty optional compares less than any value, so this also fails if there is no
        // elapsed time.
        QVERIFY(state.elapsedTime() >= microseconds {0});
        QCOMPARE(state.elapsedSeconds(), seconds);
    }

    // A game in play whose start lies ahead of the clock shows 0 and starts counting when the
    // clock passes its last move.
    void clockOfAGameInPlayStartsAtZero()
    {
        GameState state = position({"5C"});
        state.startTime = nowLocal() + hours {1};
        QCOMPARE(state.elapsedTime(), std::optional(microseconds {0}));
        QCOMPARE(state.elapsedSeconds(), 0);
        state.moveHistory.push_back({CardLocation::tableau(0), CardLocation::tableau(1), card("5C"),
            nowLocal() - seconds {30}});
        // The step from the start, an hour ahead, back to the move counts as 0. From the move to
        // now at least 30 seconds have passed.
        QVERIFY(state.elapsedSeconds() >= 30);
    }

    // Stored times are local and carry no zone. A game played across the end of summer time,
    // saved and read back, must still show a time that is not negative.
    void elapsedTimeAcrossTheEndOfSummerTime()
    {
        // The zone belongs to the whole process. The old value is kept to be put back, and a null
        // result means that the variable was not set, as opposed to set but empty.
        const QByteArray oldZone = qgetenv("TZ");
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // 02:50 and 02:55 summer time, clocks go back at 03:00, then 02:05 and 02:10 winter
        // time: the last two texts read as the first pass of the repeated hour.
        const auto at = [](const char *text) { return parseDateTime(text).value(); };
        GameState state = position({"5C"});
        state.startTime = at("2024-10-27T02:50:00.000");
        for (const char *time : {"2024-10-27T02:55:00.000", "2024-10-27T02:05:00.000"})
            state.moveHistory.push_back(
                {CardLocation::tableau(0), CardLocation::tableau(1), card("5C"), at(time)});
        state.endTime = at("2024-10-27T02:10:00.000");
        const auto read = GameState::fromJsonText(state.toJsonText());
        // The zone is restored before any check, because a failing QVERIFY leaves the function at
        // once and the tests after it would run in the wrong zone.
        if (oldZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldZone);
        QVERIFY(read);
        // 02:50 to 02:55 gives 300 seconds, the jump back to 02:05 gives 0 and 02:05 to 02:10
        // gives another 300. The ten minutes that really passed across the change are not counted,
        // since the stored times cannot show them.
        QCOMPARE(read->elapsedSeconds(), 600);
    }

    // The total is the sum of the four pile sizes, the empty one included: 13 + 2 + 0 + 7 = 22.
    void totalFoundationCards()
    {
        const auto tops = fixtures::foundationsUpTo(13, 2, 0, 7);
        QCOMPARE(position({}, tops).totalFoundationCards(), 22);
    }
};

QTEST_APPLESS_MAIN(TestGameState)
#include "tst_game_state.moc"
