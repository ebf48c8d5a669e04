// The game controller, the pile models it keeps in step, and the tap selection: what each move
// publishes and in which order, which sounds it plays, and when wins and losses are recorded.

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "engine/game_engine.h"
#include "providers/game_provider.h"
#include "providers/pile_model.h"
#include "providers/statistics_provider.h"
#include "service_fixtures.h"
#include "solver/numbered_deal.h"

using namespace quillmar;
using namespace quillmar::test;

Q_DECLARE_METATYPE(quillmar::GameState)
Q_DECLARE_METATYPE(quillmar::CardLocation)

namespace {

const CardLocation t0 = CardLocation::tableau(0);
const CardLocation t1 = CardLocation::tableau(1);

QStringList sounds(QStringList log)
{
    // Only what was played, without the stop that precedes each effect.
    log.removeIf([](const QString &line) { return line.endsWith(u":stop"); });
    for (QString &line : log)
        line = line.section(u'/', 1);
    return log;
}

// Foundations: hearts A..Q, diamonds and clubs full, spades A..J; K♥ alone in column 0,
// Q♠ on K♠ in column 1. Three foundation moves finish it.
GameState threeFromWin()
{
    return position({{0, {C(Suit::hearts, 13)}}, {1, {C(Suit::spades, 13), C(Suit::spades, 12)}}},
        {{0, 12}, {1, 13}, {2, 13}, {3, 11}}, 100, 200.2);
}

QStringList historyNames(const GameState &state)
{
    QStringList names;
    for (const GameMove &move : state.moveHistory)
        names << QString::fromStdString(move.card.shortName());
    return names;
}

} // namespace

class TestGameNotifier : public QObject
{
    Q_OBJECT

    std::unique_ptr<Scope> m_scope;
    GameNotifier *game() { return m_scope->providers->game(); }
    StatisticsNotifier *statistics() { return m_scope->providers->statistics(); }
    SelectionNotifier *selection() { return m_scope->providers->selection(); }
    void start(const GameState &state)
    {
        game()->setState(std::make_shared<const GameState>(state));
        m_scope->recorder.take();
    }
    bool savedGamePresent() const
    {
        return m_scope->temp.store->getString(StorageService::gameStateKey).has_value();
    }

private Q_SLOTS:
    void init()
    {
        GameStatistics stored;
        stored.gamesPlayed = 10;
        stored.gamesWon = 4;
        stored.currentStreak = 2;
        stored.bestStreak = 2;
        m_scope
            = std::make_unique<Scope>(std::nullopt, QString::fromStdString(stored.toJson().dump()));
        // A saved game that the end of a game must remove.
        m_scope->providers->storageService().saveGameState(oneMoveFromLoss());
    }
    void cleanup() { m_scope.reset(); }

    void startsFromTheEmptyRecord()
    {
        QCOMPARE(game()->status(), 0);
        QVERIFY(*game()->state() == GameState::initial());
        QCOMPARE(game()->tableauModels().size(), 13);
        QCOMPARE(game()->foundationModels().size(), 4);
        QCOMPARE(game()->elapsedSeconds(), 0);
        QVERIFY(savedGamePresent()); // nothing is read or removed at construction
    }

    void setStatePublishesOnlyANewObject()
    {
        QSignalSpy spy(game(), &GameNotifier::stateChanged);
        const auto state = std::make_shared<const GameState>(oneMoveFromLoss());
        game()->setState(state);
        game()->setState(state);
        game()->setState(nullptr);
        QCOMPARE(spy.count(), 1);
        // An equal record that is another object is a new value.
        game()->setState(std::make_shared<const GameState>(*state));
        QCOMPARE(spy.count(), 2);
    }

    void newGameDealsCountsAndRemovesTheSavedGame()
    {
        start(oneMoveFromLoss());
        selection()->selectCard(t0);
        QSignalSpy spy(game(), &GameNotifier::stateChanged);
        game()->newGame();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(game()->status(), 1);
        int cards = 0;
        for (QObject *column : game()->tableauModels())
            cards += static_cast<PileModel *>(column)->count();
        QCOMPARE(cards, 52);
        QVERIFY(game()->hasStartTime());
        QVERIFY(!savedGamePresent());
        QCOMPARE(m_scope->recorder.log, QStringList());
        QCOMPARE(statistics()->gamesPlayed(), 11); // one game played per deal
        QVERIFY(selection()->state() == SelectionState::empty());
    }

    // The sounds of a move, and what it returns.
    // Restart Deal: the same cards from the first position, a fresh clock and count, the deal's
    // number kept; it counts as a game played like any new deal and removes the saved game.
    void restartDeal_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("lose");
        QTest::addRow("random deal") << 0 << false;
        QTest::addRow("numbered deal") << 617 << false;
        QTest::addRow("after a loss") << 0 << true;
    }
    void restartDeal()
    {
        QFETCH(int, number);
        QFETCH(bool, lose);
        GameState deal = numberedDeal(number > 0 ? number : 34);
        if (number == 0)
            deal.seed.reset();
        start(deal);
        const std::shared_ptr<const GameState> dealt = game()->state();
        // A few moves, one of them undone.
        for (int i = 0; i < 4 && game()->status() == int(GameStatus::inProgress); ++i) {
            const std::vector<MoveSuggestion> hints = game()->getHints();
            QVERIFY(!hints.empty());
            QVERIFY(game()->moveCard(hints.front().from, hints.front().to));
        }
        QVERIFY(game()->moveCount() >= 2);
        game()->undo();
        if (lose) {
            GameStateChanges lost;
            lost.status = GameStatus::lost;
            lost.endTime = std::optional<DateTime>(nowLocal());
            start(game()->state()->copyWith(lost));
        }
        m_scope->providers->storageService().saveGameState(*game()->state());
        selection()->selectCard(t1);
        const int played = statistics()->gamesPlayed();
        QSignalSpy spy(game(), &GameNotifier::stateChanged);
        m_scope->recorder.take();

        QVERIFY(game()->restartDeal());
        QCOMPARE(spy.count(), 1);
        const GameState &now = *game()->state();
        QCOMPARE(now.tableau, dealt->tableau);
        QCOMPARE(now.foundations, dealt->foundations);
        QCOMPARE(now.moveCount, 0);
        QVERIFY(!game()->canUndo());
        QVERIFY(!game()->canRedo());
        QCOMPARE(game()->status(), int(GameStatus::inProgress));
        QCOMPARE(game()->dealNumber(), number);
        QVERIFY(now.startTime >= dealt->startTime);
        QVERIFY(!now.endTime);
        QCOMPARE(statistics()->gamesPlayed(), played + 1);
        QVERIFY(!savedGamePresent());
        QVERIFY(selection()->state() == SelectionState::empty());
        QCOMPARE(m_scope->recorder.log, QStringList());
    }

    void restartWithoutADeal()
    {
        QSignalSpy spy(game(), &GameNotifier::stateChanged);
        QVERIFY(!game()->restartDeal());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(statistics()->gamesPlayed(), 10);
        QVERIFY(savedGamePresent());
    }

    // What the deal-number field may hold: a number is taken only as it was typed.
    void dealNumberFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addRow("plain") << "617" << 617;
        QTest::addRow("pasted with spaces") << " 42 " << 42;
        QTest::addRow("tab and newline") << "\t42\n" << 42;
        QTest::addRow("leading zeros") << "007" << 7;
        QTest::addRow("first") << "1" << 1;
        QTest::addRow("last") << "2147483647" << 2147483647;
        QTest::addRow("one past the last") << "2147483648" << 0;
        QTest::addRow("far past the last") << "99999999999999999999" << 0;
        QTest::addRow("zero") << "0" << 0;
        QTest::addRow("negative") << "-1" << 0;
        QTest::addRow("plus sign") << "+5" << 0;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("spaces only") << "   " << 0;
        QTest::addRow("space inside") << "4 2" << 0;
        QTest::addRow("fraction") << "4.0" << 0;
        QTest::addRow("thousands separator") << "1,000" << 0;
        QTest::addRow("letters") << "abc" << 0;
        QTest::addRow("hexadecimal") << "0x10" << 0;
        QTest::addRow("other script's digits") << QString::fromUtf8("\u0664\u0662") << 0;
        QTest::addRow("full-width digits") << QString::fromUtf8("\uFF14\uFF12") << 0;
    }
    void dealNumberFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(GameNotifier::dealNumberFromText(text), number);
    }

    void moveSounds_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<CardLocation>("from");
        QTest::addColumn<CardLocation>("to");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QStringList>("expected");

        const GameState open = position(
            {{0, {C(Suit::hearts, 5)}}, {1, {C(Suit::clubs, 6)}}, {3, {C(Suit::diamonds, 1)}}}, {});
        QTest::addRow("onto a column") << open << t0 << t1 << true << QStringList {"card_move.mp3"};
        QTest::addRow("onto a foundation")
            << open << CardLocation::tableau(3) << CardLocation::foundation(1) << true
            << QStringList {"card_place.mp3"};
        QTest::addRow("refused") << open << t0 << CardLocation::foundation(0) << false
                                 << QStringList {"invalid_move.mp3"};
        QTest::addRow("from an empty column")
            << open << CardLocation::tableau(7) << t1 << false << QStringList {"invalid_move.mp3"};
        const GameState suit = position(
            {{0, {C(Suit::hearts, 13)}}, {1, {C(Suit::clubs, 5)}}, {2, {C(Suit::diamonds, 6)}}},
            {{0, 12}});
        QTest::addRow("completes a suit")
            << suit << t0 << CardLocation::foundation(0) << true
            << QStringList {"card_place.mp3", "foundation_complete.mp3"};
        QTest::addRow("wins") << oneMoveFromWin() << t0 << CardLocation::foundation(3) << true
                              << QStringList {
                                     "card_place.mp3", "foundation_complete.mp3", "win.mp3"};
    }

    void moveSounds()
    {
        QFETCH(GameState, state);
        QFETCH(CardLocation, from);
        QFETCH(CardLocation, to);
        QFETCH(bool, moved);
        QFETCH(QStringList, expected);
        start(state);
        const auto before = game()->state();
        QSignalSpy spy(game(), &GameNotifier::stateChanged);
        QCOMPARE(game()->moveCard(from, to), moved);
        QCOMPARE(sounds(m_scope->recorder.take()), expected);
        QCOMPARE(spy.count(), moved ? 1 : 0);
        if (!moved)
            QVERIFY(game()->state() == before);
        else
            QCOMPARE(game()->moveCount(), before->moveCount + 1);
    }

    void winIsPublishedBeforeItIsRecorded()
    {
        start(oneMoveFromWin(120, 95.5));
        QStringList events;
        connect(game(), &GameNotifier::stateChanged, this, [&] {
            events << QStringLiteral("state %1, won games %2, saved %3")
                          .arg(game()->status())
                          .arg(statistics()->gamesWon())
                          .arg(savedGamePresent());
        });
        connect(statistics(), &StatisticsNotifier::statisticsChanged, this,
            [&] { events << QStringLiteral("statistics, saved %1").arg(savedGamePresent()); });

        QVERIFY(game()->moveCard(t0, CardLocation::foundation(3)));
        QCOMPARE(events, QStringList {"state 2, won games 4, saved 1"});
        // The recording waits for the current call to return.
        QTRY_COMPARE(events.size(), 2);
        QCOMPARE(events[1], QStringLiteral("statistics, saved 1"));
        QVERIFY(!savedGamePresent());

        const GameStatistics &s = *statistics()->state();
        const int seconds = int(game()->state()->elapsedTime()->count() / 1'000'000);
        QVERIFY(seconds == 95 || seconds == 96);
        QCOMPARE(s.gamesWon, 5);
        QCOMPARE(s.gamesPlayed, 10);
        QCOMPARE(s.bestMoves, std::optional(121));
        QCOMPARE(s.bestTimeSeconds, std::optional(seconds));
        QCOMPARE(s.currentStreak, 3);
        QCOMPARE(s.totalScore, GameStatistics::calculateScore(121, seconds, 3));
        QCOMPARE(game()->elapsedSeconds(), seconds);
    }

    // The clock was set back, or the zone changed, after the game started: the win counts
    // no time rather than a negative one, and the score follows.
    void winWithAStartAheadOfTheClock_data()
    {
        QTest::addColumn<double>("secondsAgo");
        QTest::addRow("an hour ahead") << -3600.0;
        QTest::addRow("a century ahead") << -100.0 * 365 * 24 * 3600;
    }
    void winWithAStartAheadOfTheClock()
    {
        QFETCH(double, secondsAgo);
        start(oneMoveFromWin(120, secondsAgo));
        const GameStatistics before = *statistics()->state();
        QCOMPARE(game()->elapsedSeconds(), 0);
        QVERIFY(game()->moveCard(t0, CardLocation::foundation(3)));
        QTRY_COMPARE(statistics()->gamesWon(), 5);
        const GameStatistics &s = *statistics()->state();
        QCOMPARE(s.bestTimeSeconds, std::optional(0));
        QCOMPARE(s.totalTimeSeconds, before.totalTimeSeconds);
        QCOMPARE(s.totalScore - before.totalScore, GameStatistics::calculateScore(121, 0, 3));
        QCOMPARE(game()->elapsedSeconds(), 0);
    }

    // The wall clock is moved while a game is open (set back by hand, a correction, a new
    // zone): the clock, the recorded time and the score count the time played, no more, no less.
    void wallClockMovesDuringAGame_data()
    {
        QTest::addColumn<qint64>("wallShift");
        QTest::addRow("unmoved") << qint64(0);
        QTest::addRow("set back 5 hours") << qint64(-5 * 3600);
        QTest::addRow("set forward 3 days") << qint64(3 * 24 * 3600);
        QTest::addRow("back by more than the game") << qint64(-100);
    }
    void wallClockMovesDuringAGame()
    {
        using namespace std::chrono;
        QFETCH(qint64, wallShift);
        const GameState state = oneMoveFromWin(120, 95.5);
        DateTime wall = *state.startTime + microseconds(95'500'000);
        steady_clock::time_point steady {};
        game()->setClock(PlayClock([&wall] { return wall; }, [&steady] { return steady; }));
        start(state);
        const GameStatistics before = *statistics()->state();
        QCOMPARE(game()->elapsedSeconds(), 95);

        // 20 seconds of play, during which the wall clock is moved.
        steady += seconds(20);
        wall += seconds(20) + seconds(wallShift);
        QCOMPARE(game()->elapsedSeconds(), 115);
        QVERIFY(game()->moveCard(t0, CardLocation::foundation(3)));
        QTRY_COMPARE(statistics()->gamesWon(), 5);
        const GameStatistics &s = *statistics()->state();
        QCOMPARE(s.bestTimeSeconds, std::optional(115));
        QCOMPARE(s.totalTimeSeconds - before.totalTimeSeconds, 115);
        QCOMPARE(s.totalScore - before.totalScore, GameStatistics::calculateScore(121, 115, 3));
        // The finished game's clock stands at the time played.
        steady += seconds(30);
        wall += seconds(30);
        QCOMPARE(game()->elapsedSeconds(), 115);
    }

    // A game saved after the wall clock was moved is stored as if the clock had always shown
    // that time: its start is the wall clock's now less the time played, so that it resumes,
    // in this run or the next, with the time played so far.
    void savedGameFollowsTheWallClock_data() { wallClockMovesDuringAGame_data(); }
    void savedGameFollowsTheWallClock()
    {
        using namespace std::chrono;
        QFETCH(qint64, wallShift);
        const GameState state = threeFromWin(); // 200.2 seconds played
        DateTime wall = *state.startTime + microseconds(200'200'000);
        steady_clock::time_point steady {};
        game()->setClock(PlayClock([&wall] { return wall; }, [&steady] { return steady; }));
        start(state);
        steady += seconds(10);
        wall += seconds(10) + seconds(wallShift) / 2;
        QVERIFY(game()->moveCard(t0, CardLocation::foundation(0)));
        steady += seconds(30);
        wall += seconds(30) + seconds(wallShift) / 2;
        QCOMPARE(game()->elapsedSeconds(), 240);

        game()->saveGameIfResumable();
        const std::optional<GameState> stored
            = m_scope->providers->storageService().loadGameState();
        QVERIFY(stored);
        QCOMPARE(stored->elapsedSeconds(wall), 240);
        QCOMPARE(
            formatDateTime(*stored->startTime), formatDateTime(wall - microseconds(240'200'000)));
        QCOMPARE(stored->moveHistory.size(), std::size_t(1));
        QCOMPARE(formatDateTime(stored->moveHistory.back().timestamp),
            formatDateTime(wall - seconds(30)));

        // Resumed a minute later, the clock goes on from there.
        game()->resetToInitial();
        steady += seconds(60);
        wall += seconds(60);
        QVERIFY(game()->restoreSavedGame());
        QCOMPARE(game()->elapsedSeconds(), 300);
    }

    // "win" moves the last king home; "undo" and "redo" are the controller's.
    void winsAreRecordedOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("wins");
        QTest::addColumn<int>("winSounds");
        QTest::addRow("win") << QStringList {"win"} << 1 << 1;
        QTest::addRow("win, undo") << QStringList {"win", "undo"} << 1 << 1;
        QTest::addRow("win again after undo") << QStringList {"win", "undo", "win"} << 2 << 2;
        QTest::addRow("redo records nothing") << QStringList {"win", "undo", "redo"} << 1 << 1;
        QTest::addRow("redo then undo and win")
            << QStringList {"win", "undo", "redo", "undo", "win"} << 2 << 2;
        QTest::addRow("move from the won game") << QStringList {"win", "back"} << 1 << 1;
    }

    void winsAreRecordedOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, wins);
        QFETCH(int, winSounds);
        start(oneMoveFromWin());
        for (const QString &step : steps) {
            if (step == u"win")
                QVERIFY(game()->moveCard(t0, CardLocation::foundation(3)));
            else if (step == u"undo")
                game()->undo();
            else if (step == u"redo")
                game()->redo();
            else // no column takes the king of spades back: refused, and nothing recorded
                QVERIFY(!game()->moveCard(CardLocation::foundation(3), t1));
            QCoreApplication::processEvents();
        }
        QCOMPARE(statistics()->gamesWon() - 4, wins);
        QCOMPARE(sounds(m_scope->recorder.log).count(QStringLiteral("win.mp3")), winSounds);
        if (steps.last() == u"redo")
            QCOMPARE(game()->status(), 2);
    }

    void lossIsPublishedAfterTheMove()
    {
        start(oneMoveFromLoss());
        QList<std::shared_ptr<const GameState>> published;
        QStringList events;
        connect(game(), &GameNotifier::stateChanged, this, [&] {
            published << game()->state();
            events << QStringLiteral("state %1, streak %2")
                          .arg(game()->status())
                          .arg(statistics()->currentStreak());
        });
        connect(statistics(), &StatisticsNotifier::statisticsChanged, this,
            [&] { events << QStringLiteral("statistics, saved %1").arg(savedGamePresent()); });

        QVERIFY(game()->moveCard(t0, t1));
        QCOMPARE(sounds(m_scope->recorder.take()), QStringList {"card_move.mp3"});
        QCOMPARE(events, (QStringList {"state 1, streak 2", "state 3, streak 2"}));
        QVERIFY(!published[0]->endTime);
        QVERIFY(published[1]->endTime);
        QCOMPARE(published[1]->tableau, published[0]->tableau);
        QCOMPARE(published[1]->moveCount, 8);
        QVERIFY(savedGamePresent());

        QTRY_COMPARE(events.size(), 3);
        QCOMPARE(events[2], QStringLiteral("statistics, saved 1"));
        QVERIFY(!savedGamePresent());
        QCOMPARE(statistics()->currentStreak(), 0);
        QCOMPARE(statistics()->bestStreak(), 2);
        QCOMPARE(statistics()->gamesWon(), 4);
        QVERIFY(game()->getHints().empty());
        QCOMPARE(game()->firstHint(), QVariantMap());

        // Undo brings the game back into play.
        game()->undo();
        QCOMPARE(game()->status(), 1);
    }

    void autoMoveToFoundation_data()
    {
        QTest::addColumn<CardLocation>("from");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("accepted") << CardLocation::tableau(3) << true
                                  << QStringList {"card_place.mp3"};
        QTest::addRow("no foundation takes it") << t0 << false << QStringList();
        QTest::addRow("empty column") << CardLocation::tableau(9) << false << QStringList();
    }

    void autoMoveToFoundation()
    {
        QFETCH(CardLocation, from);
        QFETCH(bool, moved);
        QFETCH(QStringList, expected);
        start(position(
            {{0, {C(Suit::hearts, 5)}}, {1, {C(Suit::clubs, 6)}}, {3, {C(Suit::diamonds, 1)}}},
            {}));
        QSignalSpy spy(game(), &GameNotifier::stateChanged);
        QCOMPARE(game()->autoMoveToFoundation(from), moved);
        QCOMPARE(sounds(m_scope->recorder.take()), expected);
        QCOMPARE(spy.count(), moved ? 1 : 0);
    }

    void autoCompleteEndsInAWin()
    {
        start(threeFromWin());
        QVERIFY(game()->canAutoComplete());
        QSignalSpy finished(game(), &GameNotifier::autoCompleteFinished);
        game()->autoComplete();
        // One move now, the others after pauses.
        QCOMPARE(historyNames(*game()->state()), QStringList {"Q♠"});
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(historyNames(*game()->state()), (QStringList {"Q♠", "K♥", "K♠"}));
        QCOMPARE(game()->status(), 2);
        QCOMPARE(game()->totalFoundationCards(), 52);
        QCOMPARE(sounds(m_scope->recorder.take()),
            (QStringList {"card_place.mp3", "card_place.mp3", "foundation_complete.mp3",
                "card_place.mp3", "foundation_complete.mp3", "win.mp3"}));
        QTRY_COMPARE(statistics()->gamesWon(), 5);
        QCoreApplication::processEvents();
        QCOMPARE(statistics()->gamesWon(), 5);
    }

    // Between two steps the player acts; the next step works on what is there then.
    void autoCompleteRereadsTheGame_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<int>("status");
        QTest::addRow("player moves a king") << "move" << QStringList {"Q♠", "K♥", "K♠"} << 2;
        QTest::addRow("player undoes") << "undo" << QStringList {"Q♠", "K♥", "K♠"} << 2;
        QTest::addRow("menu resets the game") << "reset" << QStringList() << 0;
        // Another deal ends the chain: its cards are not the ones the player asked to finish.
        // The ace of diamonds on top of column 0 is what a chain still running would move.
        QTest::addRow("another game put in place") << "replace" << QStringList() << 1;
        QTest::addRow("new deal") << "deal" << QStringList() << 1;
    }

    void autoCompleteRereadsTheGame()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, history);
        QFETCH(int, status);
        start(threeFromWin());
        QSignalSpy finished(game(), &GameNotifier::autoCompleteFinished);
        game()->autoComplete();
        if (meanwhile == u"move")
            QVERIFY(game()->moveCard(t0, CardLocation::foundation(0)));
        else if (meanwhile == u"undo")
            game()->undo();
        else if (meanwhile == u"replace")
            start(position({{0, {C(Suit::clubs, 13), C(Suit::diamonds, 1)}}}, {}, 0));
        else if (meanwhile == u"deal")
            game()->newGame();
        else
            game()->resetToInitial();
        QVERIFY(finished.wait(5000));
        QCOMPARE(historyNames(*game()->state()), history);
        QCOMPARE(game()->status(), status);
        // No step is left: a step still due would come before a timer started now with twice
        // the pause (timers fire in the order they fall due).
        QTimer later;
        later.setSingleShot(true);
        later.setTimerType(Qt::PreciseTimer);
        QSignalSpy laterSpy(&later, &QTimer::timeout);
        later.start(2 * GameNotifier::autoCompleteStepMs);
        QVERIFY(laterSpy.wait(20000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(historyNames(*game()->state()), history);
        if (meanwhile == u"replace" || meanwhile == u"deal")
            QCOMPARE(game()->moveCount(), 0);
    }

    // "Finish Game", then "Play Again" inside the pause after the winning move: the step that
    // was due runs on the new deal and must do nothing there.
    void autoCompleteStopsAtPlayAgain()
    {
        start(position({{1, {C(Suit::spades, 13)}}}, {{0, 13}, {1, 13}, {2, 13}, {3, 12}}, 90));
        QSignalSpy finished(game(), &GameNotifier::autoCompleteFinished);
        game()->autoComplete();
        QCOMPARE(game()->status(), 2);
        // The new game's column 0 shows an ace, which the old chain would send home.
        start(position(
            {{0, {C(Suit::clubs, 13), C(Suit::hearts, 1)}}, {3, {C(Suit::spades, 9)}}}, {}, 0));
        QVERIFY(finished.wait(5000));
        QCOMPARE(game()->moveCount(), 0);
        QCOMPARE(game()->totalFoundationCards(), 0);
        QCOMPARE(sounds(m_scope->recorder.take()), QStringList());
    }

    // Which card each operation tells the table it moved, from where to where, and which move
    // it refused. Columns: 4 holds K♣ under 7♦, 5 holds 8♠, 6 holds A♥.
    void moveSignals_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("moved");
        QTest::addColumn<QStringList>("refused");
        QTest::addRow("move") << QStringList {"move 0 4 0 5"} << QStringList {"0 4 > 0 5"}
                              << QStringList();
        QTest::addRow("to a foundation")
            << QStringList {"auto 0 6"} << QStringList {"0 6 > 1 0"} << QStringList();
        QTest::addRow("refused") << QStringList {"move 0 5 0 4"} << QStringList()
                                 << QStringList {"0 5 > 0 4"};
        QTest::addRow("undo goes back the other way")
            << QStringList {"move 0 4 0 5", "undo"} << QStringList {"0 4 > 0 5", "0 5 > 0 4"}
            << QStringList();
        QTest::addRow("redo") << QStringList {"move 0 4 0 5", "undo", "redo"}
                              << QStringList {"0 4 > 0 5", "0 5 > 0 4", "0 4 > 0 5"}
                              << QStringList();
        QTest::addRow("nothing to undo")
            << QStringList {"undo", "redo"} << QStringList() << QStringList();
        QTest::addRow("a new deal moves no card")
            << QStringList {"deal"} << QStringList() << QStringList();
    }

    void moveSignals()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, moved);
        QFETCH(QStringList, refused);
        start(position({{4, {C(Suit::clubs, 13), C(Suit::diamonds, 7)}}, {5, {C(Suit::spades, 8)}},
                           {6, {C(Suit::hearts, 1)}}},
            {}));
        QSignalSpy movedSpy(game(), &GameNotifier::cardMoved);
        QSignalSpy refusedSpy(game(), &GameNotifier::moveRefused);
        for (const QString &step : steps) {
            const QStringList w = step.split(u' ');
            if (w[0] == u"move")
                game()->moveCard(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt());
            else if (w[0] == u"auto")
                game()->autoMoveToFoundation(w[1].toInt(), w[2].toInt());
            else if (w[0] == u"undo")
                game()->undo();
            else if (w[0] == u"redo")
                game()->redo();
            else
                game()->newGame();
        }
        const auto describe = [](const QSignalSpy &spy) {
            QStringList lines;
            for (const QList<QVariant> &args : spy)
                lines << QStringLiteral("%1 %2 > %3 %4")
                             .arg(args[0].toInt())
                             .arg(args[1].toInt())
                             .arg(args[2].toInt())
                             .arg(args[3].toInt());
            return lines;
        };
        QCOMPARE(describe(movedSpy), moved);
        QCOMPARE(describe(refusedSpy), refused);
    }

    void autoCompleteWithNothingToDo()
    {
        QSignalSpy finished(game(), &GameNotifier::autoCompleteFinished);
        game()->autoComplete(); // on the empty record
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_scope->recorder.log, QStringList());
    }

    void firstHint_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<QVariantMap>("hint");
        QTest::addRow("onto a column")
            << oneMoveFromLoss()
            << QVariantMap {{"fromType", 0}, {"fromIndex", 0}, {"toType", 0}, {"toIndex", 1},
                   {"cardText", "5♥"}, {"targetText", "6♣"}};
        QTest::addRow("to a foundation")
            << position({{2, {C(Suit::diamonds, 1)}}}, {})
            << QVariantMap {{"fromType", 0}, {"fromIndex", 2}, {"toType", 1}, {"toIndex", 1},
                   {"cardText", "A♦"}, {"targetText", "foundation"}};
        QTest::addRow("none") << GameState::initial() << QVariantMap();
    }

    void firstHint()
    {
        QFETCH(GameState, state);
        QFETCH(QVariantMap, hint);
        start(state);
        QCOMPARE(game()->firstHint(), hint);
        QCOMPARE(game()->getHints().empty(), hint.isEmpty());
    }

    void qmlLocations()
    {
        start(oneMoveFromLoss());
        QCOMPARE(game()->topCardName(0, 0), QStringLiteral("5♥"));
        QCOMPARE(game()->topCardName(0, 5), QString());
        QCOMPARE(game()->topCardName(1, 0), QString());
        QCOMPARE(game()->topCardName(2, 0), QString());
        QCOMPARE(game()->topCardName(0, 99), QString());
        QVERIFY(!game()->moveCard(2, 0, 0, 1)); // no such kind of pile: nothing at all
        QCOMPARE(m_scope->recorder.take(), QStringList());
        QVERIFY(!game()->moveCard(0, 0, 0, 99));
        QCOMPARE(sounds(m_scope->recorder.take()), QStringList {"invalid_move.mp3"});
        QVERIFY(game()->moveCard(0, 0, 0, 1));
        QCOMPARE(game()->status(), 3);
    }

    void derivedProperties()
    {
        QVERIFY(!game()->resumable());
        QVERIFY(!game()->hasStartTime());
        start(position({{0, {C(Suit::hearts, 5)}}, {1, {C(Suit::clubs, 6)}}}, {}, 0, 30.4));
        QVERIFY(!game()->resumable()); // not moved yet
        QVERIFY(game()->hasStartTime());
        QVERIFY(game()->elapsedSeconds() >= 30 && game()->elapsedSeconds() < 40);
        QVERIFY(!game()->canUndo());
        QVERIFY(game()->moveCard(t0, t1));
        QVERIFY(game()->canUndo());
        QVERIFY(!game()->canRedo());
        game()->undo();
        QVERIFY(game()->canRedo());
        QVERIFY(game()->resumable()); // undo does not lower the move count
    }

    // The menu's restore step: (current game, saved game) → whether it resumes.
    void restoreSavedGame_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("resumable");
        QTest::addColumn<QString>("result");
        QTest::addRow("nothing saved") << "initial"
                                       << "none" << false << "initial";
        QTest::addRow("saved game in progress") << "initial"
                                                << "moved" << true << "saved";
        QTest::addRow("saved game never moved") << "initial"
                                                << "unmoved" << false << "initial";
        QTest::addRow("saved text unreadable") << "initial"
                                               << "broken" << false << "initial";
        QTest::addRow("saved game holding a card twice") << "initial"
                                                         << "twice" << false << "initial";
        QTest::addRow("saved game with every card home") << "initial"
                                                         << "home" << false << "initial";
        QTest::addRow("a game with moves is kept") << "moved"
                                                   << "moved" << true << "current";
        QTest::addRow("a dealt game without moves yields") << "unmoved"
                                                           << "moved" << true << "saved";
    }

    void restoreSavedGame()
    {
        QFETCH(QString, current);
        QFETCH(QString, saved);
        QFETCH(bool, resumable);
        QFETCH(QString, result);
        GameState moved = oneMoveFromLoss();
        GameState savedMoved = oneMoveFromWin();
        GameState unmoved = threeFromWin();
        unmoved.moveCount = 0;
        if (current == u"moved")
            start(moved);
        else if (current == u"unmoved")
            start(unmoved);
        StorageService &storage = m_scope->providers->storageService();
        storage.clearGameState();
        if (saved == u"moved")
            storage.saveGameState(savedMoved);
        else if (saved == u"unmoved")
            storage.saveGameState(unmoved);
        else if (saved == u"twice") {
            GameState twice = savedMoved;
            twice.tableau[0].push_back(twice.foundations[0].back());
            storage.saveGameState(twice);
        } else if (saved == u"home") {
            GameState home = *GameEngine::executeMove(
                savedMoved, CardLocation::tableau(0), CardLocation::foundation(3));
            home.status = GameStatus::inProgress;
            storage.saveGameState(home);
        } else if (saved == u"broken")
            m_scope->temp.store->setString(
                StorageService::gameStateKey, QStringLiteral("{\"tableau\":7}"));
        const auto before = game()->state();

        QCOMPARE(game()->restoreSavedGame(), resumable);
        if (result == u"saved")
            QVERIFY(*game()->state() == savedMoved);
        else
            QVERIFY(game()->state() == before);
    }

    void saveGameIfResumable_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<bool>("saved");
        GameState unmoved = oneMoveFromLoss();
        unmoved.moveCount = 0;
        GameState won = oneMoveFromWin();
        won.status = GameStatus::won;
        GameState lost = oneMoveFromLoss();
        lost.status = GameStatus::lost;
        QTest::addRow("in progress with moves") << oneMoveFromLoss() << true;
        QTest::addRow("never moved") << unmoved << false;
        QTest::addRow("won") << won << false;
        QTest::addRow("lost") << lost << false;
        QTest::addRow("not started") << GameState::initial() << false;
    }

    void saveGameIfResumable()
    {
        QFETCH(GameState, state);
        QFETCH(bool, saved);
        m_scope->providers->storageService().clearGameState();
        start(state);
        game()->saveGameIfResumable();
        const auto stored = m_scope->providers->storageService().loadGameState();
        QCOMPARE(stored.has_value(), saved);
        if (saved)
            QVERIFY(*stored == state);
    }

    // ---- pile models ----

    void pileDiff_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("notices");

        QTest::addRow("push") << "1 2"
                              << "1 2 3" << QStringList {"inserted 2-2", "top changed 1", "count"};
        QTest::addRow("pop") << "1 2 3"
                             << "1 2" << QStringList {"removed 2-2", "top changed 1", "count"};
        QTest::addRow("pop to empty") << "1"
                                      << "" << QStringList {"removed 0-0", "count"};
        QTest::addRow("fill empty") << ""
                                    << "1 2" << QStringList {"inserted 0-1", "count"};
        QTest::addRow("replace top") << "1 2"
                                     << "1 3" << QStringList {"removed 1-1", "inserted 1-1"};
        QTest::addRow("unchanged") << "1 2"
                                   << "1 2" << QStringList();
        QTest::addRow("all new") << "1 2"
                                 << "3" << QStringList {"removed 0-1", "inserted 0-0", "count"};
        QTest::addRow("two on top")
            << "1"
            << "1 2 3" << QStringList {"inserted 1-2", "top changed 0", "count"};
    }

    void pileDiff()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, notices);
        auto pile = [](const QString &ranks) {
            Pile cards;
            for (const QString &rank : ranks.split(u' ', Qt::SkipEmptyParts))
                cards.push_back(C(Suit::clubs, rank.toInt()));
            return cards;
        };
        PileModel model;
        model.setCards(pile(before));
        QStringList seen;
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [&](const QModelIndex &, int first, int last) {
                seen << QStringLiteral("removed %1-%2").arg(first).arg(last);
            });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex &, int first, int last) {
                seen << QStringLiteral("inserted %1-%2").arg(first).arg(last);
            });
        connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                QCOMPARE(from, to);
                QCOMPARE(roles, QList<int> {PileModel::IsTopRole});
                seen << QStringLiteral("top changed %1").arg(from.row());
            });
        connect(&model, &QAbstractItemModel::modelReset, this,
            [&] { seen << QStringLiteral("reset"); });
        connect(&model, &PileModel::countChanged, this, [&] { seen << QStringLiteral("count"); });
        QSignalSpy topChanges(&model, &PileModel::topChanged);

        model.setCards(pile(after));
        QCOMPARE(seen, notices);
        const Pile expected = pile(after);
        QCOMPARE(model.count(), int(expected.size()));
        // The top card that the piles' accessible names read.
        QCOMPARE(topChanges.count(), before == after ? 0 : 1);
        QCOMPARE(model.topSuit(), expected.empty() ? -1 : int(Suit::clubs));
        QCOMPARE(model.topRank(), expected.empty() ? -1 : int(expected.back().rank));
        for (int row = 0; row < model.count(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(index.data(PileModel::CardIdRole).toString(),
                QString::fromStdString(expected[std::size_t(row)].id.str()));
            QCOMPARE(index.data(PileModel::IsTopRole).toBool(), row == model.count() - 1);
        }
    }

    void pileRoles()
    {
        PileModel model;
        model.setCards({C(Suit::spades, 10)});
        const QModelIndex index = model.index(0);
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(index.data(names.key("cardId")).toString(), QStringLiteral("S10"));
        QCOMPARE(index.data(names.key("suit")).toInt(), 3);
        QCOMPARE(index.data(names.key("rank")).toInt(), 9);
        QCOMPARE(index.data(names.key("shortName")).toString(), QStringLiteral("10♠"));
        QCOMPARE(index.data(names.key("isTop")).toBool(), true);
    }

    void aMoveTouchesOnlyItsRows()
    {
        start(oneMoveFromLoss());
        PileModel *source = game()->tableauModel(0);
        PileModel *target = game()->tableauModel(1);
        QSignalSpy sourceRemoved(source, &QAbstractItemModel::rowsRemoved);
        QSignalSpy sourceChanged(source, &QAbstractItemModel::dataChanged);
        QSignalSpy targetInserted(target, &QAbstractItemModel::rowsInserted);
        QSignalSpy targetChanged(target, &QAbstractItemModel::dataChanged);
        QSignalSpy sourceReset(source, &QAbstractItemModel::modelReset);
        QSignalSpy targetReset(target, &QAbstractItemModel::modelReset);
        QSignalSpy otherInserted(game()->tableauModel(2), &QAbstractItemModel::rowsInserted);

        QVERIFY(game()->moveCard(t0, t1)); // publishes the move and then the loss
        QCOMPARE(sourceRemoved.count(), 1);
        QCOMPARE(sourceRemoved[0][1].toInt(), 1);
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(targetInserted.count(), 1);
        QCOMPARE(targetInserted[0][1].toInt(), 1);
        QCOMPARE(targetChanged.count(), 1);
        QCOMPARE(sourceReset.count() + targetReset.count() + otherInserted.count(), 0);
        QCOMPARE(target->index(1).data(PileModel::ShortNameRole).toString(), QStringLiteral("5♥"));
    }

    // ---- selection ----

    // Columns: 4 holds K♣ under 7♦, 5 holds 8♠, 6 holds 4♥ under 3♥; hearts A and 2 are home.
    // Steps "select <type> <index>", "clear", "move <type> <index>"; the result is the
    // selection afterwards, the number of notifications and the sounds.
    void selectionSteps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("validMoves");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<QStringList>("played");

        QTest::addRow("select a column") << QStringList {"select 0 4"} << "0 4"
                                         << "0:5" << 1 << QStringList();
        QTest::addRow("select an empty column") << QStringList {"select 0 0"} << ""
                                                << "" << 0 << QStringList();
        QTest::addRow("empty column clears a selection")
            << QStringList {"select 0 4", "select 0 0"} << ""
            << "" << 2 << QStringList();
        QTest::addRow("same pile again deselects") << QStringList {"select 0 4", "select 0 4"} << ""
                                                   << "" << 2 << QStringList();
        QTest::addRow("another pile takes over")
            << QStringList {"select 0 4", "select 0 5"} << "0 5"
            << "" << 2 << QStringList();
        QTest::addRow("foundation lists only columns") << QStringList {"select 1 0"} << "1 0"
                                                       << "0:6" << 1 << QStringList();
        QTest::addRow("column card to its foundation") << QStringList {"select 0 6"} << "0 6"
                                                       << "1:0" << 1 << QStringList();
        QTest::addRow("empty foundation") << QStringList {"select 1 2"} << ""
                                          << "" << 0 << QStringList();
        QTest::addRow("clear with nothing selected") << QStringList {"clear"} << ""
                                                     << "" << 0 << QStringList();
        QTest::addRow("move with nothing selected") << QStringList {"move 0 5"} << ""
                                                    << "" << 0 << QStringList();
        QTest::addRow("legal move clears") << QStringList {"select 0 4", "move 0 5"} << ""
                                           << "" << 2 << QStringList {"card_move.mp3"};
        QTest::addRow("refused move keeps the selection")
            << QStringList {"select 0 4", "move 0 6"} << "0 4"
            << "0:5" << 1 << QStringList {"invalid_move.mp3"};
        QTest::addRow("reselecting is a new selection")
            << QStringList {"select 0 4", "clear", "select 0 4"} << "0 4"
            << "0:5" << 3 << QStringList();
    }

    void selectionSteps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, selected);
        QFETCH(QString, validMoves);
        QFETCH(int, notifications);
        QFETCH(QStringList, played);
        start(position({{4, {C(Suit::clubs, 13), C(Suit::diamonds, 7)}}, {5, {C(Suit::spades, 8)}},
                           {6, {C(Suit::hearts, 4), C(Suit::hearts, 3)}}},
            {{0, 2}}));
        SelectionNotifier *s = selection();
        QSignalSpy spy(s, &SelectionNotifier::selectionChanged);
        for (const QString &step : steps) {
            const QStringList w = step.split(u' ');
            if (w[0] == u"select")
                s->selectCard(w[1].toInt(), w[2].toInt());
            else if (w[0] == u"clear")
                s->clearSelection();
            else
                s->moveSelectedCard(w[1].toInt(), w[2].toInt());
        }
        QCOMPARE(spy.count(), notifications);
        const auto state = s->state();
        QCOMPARE(s->hasSelection(), !selected.isEmpty());
        if (selected.isEmpty()) {
            QVERIFY(state == SelectionState::empty());
            QCOMPARE(s->selectedType(), -1);
            QCOMPARE(s->selectedIndex(), -1);
        } else {
            QCOMPARE(
                QStringLiteral("%1 %2").arg(s->selectedType()).arg(s->selectedIndex()), selected);
        }
        QStringList moves;
        for (const CardLocation &to : state->validMoves)
            moves << QStringLiteral("%1:%2").arg(int(to.type)).arg(to.index);
        QCOMPARE(moves.join(u' '), validMoves);
        QCOMPARE(sounds(m_scope->recorder.log), played);
    }

    void selectionIsComparedByIdentity()
    {
        start(oneMoveFromLoss());
        selection()->selectCard(t0);
        const auto first = selection()->state();
        selection()->clearSelection();
        selection()->selectCard(t0);
        const auto second = selection()->state();
        QVERIFY(first != second);
        QVERIFY(first->selectedLocation == second->selectedLocation);
        QVERIFY(SelectionState::empty() == SelectionState::empty());
        QVERIFY(SelectionState::empty()->validMoves.empty());
    }

    // Every newly published game takes the selection away; a refused move publishes nothing and
    // leaves it.
    void selectionFollowsTheGame_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("cleared");
        QTest::addRow("move") << "move" << true;
        QTest::addRow("double tap to a foundation") << "auto" << true;
        QTest::addRow("undo") << "undo" << true;
        QTest::addRow("redo") << "redo" << true;
        QTest::addRow("new deal") << "deal" << true;
        QTest::addRow("restore") << "restore" << true;
        QTest::addRow("menu resets the game") << "reset" << true;
        QTest::addRow("refused move") << "refused" << false;
        QTest::addRow("undo with nothing to undo") << "noUndo" << false;
    }

    void selectionFollowsTheGame()
    {
        QFETCH(QString, action);
        QFETCH(bool, cleared);
        // 7♦ on K♣ in column 4, 8♠ in column 5, A♥ in column 6.
        // A game without moves yields to the saved one.
        const int moves = action == u"restore" ? 0 : 10;
        GameState table = position({{4, {C(Suit::clubs, 13), C(Suit::diamonds, 7)}},
                                       {5, {C(Suit::spades, 8)}}, {6, {C(Suit::hearts, 1)}}},
            {}, moves);
        if (action == u"undo" || action == u"redo") {
            table = *GameEngine::executeMove(
                table, CardLocation::tableau(4), CardLocation::tableau(5));
            if (action == u"redo")
                table = *GameEngine::undo(table);
        }
        start(table);
        selection()->selectCard(CardLocation::tableau(6));
        QVERIFY(selection()->hasSelection());

        if (action == u"move")
            QVERIFY(game()->moveCard(CardLocation::tableau(4), CardLocation::tableau(5)));
        else if (action == u"auto")
            QVERIFY(game()->autoMoveToFoundation(CardLocation::tableau(6)));
        else if (action == u"undo" || action == u"noUndo")
            game()->undo();
        else if (action == u"redo")
            game()->redo();
        else if (action == u"deal")
            game()->newGame();
        else if (action == u"restore") {
            // Only a whole position is resumed.
            m_scope->providers->storageService().saveGameState(oneMoveFromWin());
            QVERIFY(game()->restoreSavedGame());
        } else if (action == u"reset")
            game()->resetToInitial();
        else
            QVERIFY(!game()->moveCard(CardLocation::tableau(5), CardLocation::tableau(4)));
        QCOMPARE(selection()->hasSelection(), !cleared);
    }

    // The tap outcomes, one row per case. The table: 5♣ on 9♦ (column 0) may go on 6♦
    // (column 1) but not on 7♥ (column 5); 4♥ (column 2) goes home; column 4 is empty;
    // hearts A-3 and the ace of clubs are home, diamonds and spades are empty.
    void taps_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("tap");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QStringList>("played");

        const QStringList none;
        const QStringList refused {"invalid_move.mp3"};
        QTest::addRow("nothing selected, a column's top card: selected")
            << ""
            << "column 0" << int(TapOutcome::Selected) << "0 0"
            << "" << none;
        QTest::addRow("nothing selected, a foundation with cards: selected")
            << ""
            << "foundation 0" << int(TapOutcome::Selected) << "1 0"
            << "" << none;
        QTest::addRow("nothing selected, an empty foundation: nothing")
            << ""
            << "foundation 1" << int(TapOutcome::Nothing) << ""
            << "" << none;
        QTest::addRow("nothing selected, an empty column: nothing")
            << ""
            << "empty 4" << int(TapOutcome::Nothing) << ""
            << "" << none;
        QTest::addRow("the selected column again: cleared")
            << "0 0"
            << "column 0" << int(TapOutcome::Cleared) << ""
            << "" << none;
        QTest::addRow("the selected foundation again: cleared")
            << "1 0"
            << "foundation 0" << int(TapOutcome::Cleared) << ""
            << "" << none;
        QTest::addRow("a column the card may go to: moved")
            << "0 0"
            << "column 1" << int(TapOutcome::Moved) << ""
            << "5♣" << QStringList {"card_move.mp3"};
        QTest::addRow("its foundation: moved") << "0 2"
                                               << "foundation 0" << int(TapOutcome::Moved) << ""
                                               << "4♥" << QStringList {"card_place.mp3"};
        QTest::addRow("a foundation card back on a column: moved")
            << "1 0"
            << "column 2" << int(TapOutcome::Moved) << ""
            << "3♥" << QStringList {"card_move.mp3"};
        QTest::addRow("a column the card may not go to: that card selected")
            << "0 0"
            << "column 5" << int(TapOutcome::Refused) << "0 5"
            << "" << refused;
        QTest::addRow("a foundation the card may not go to: its top selected")
            << "0 0"
            << "foundation 0" << int(TapOutcome::Refused) << "1 0"
            << "" << refused;
        QTest::addRow("an empty foundation the card may not go to: cleared")
            << "0 0"
            << "foundation 1" << int(TapOutcome::Refused) << ""
            << "" << refused;
        QTest::addRow("a foundation card onto another foundation: refused, that one selected")
            << "1 0"
            << "foundation 2" << int(TapOutcome::Refused) << "1 2"
            << "" << refused;
        QTest::addRow("an empty column: refused, the selection stays")
            << "0 0"
            << "empty 4" << int(TapOutcome::Refused) << "0 0"
            << "" << refused;
    }

    void taps()
    {
        QFETCH(QString, before);
        QFETCH(QString, tap);
        QFETCH(int, outcome);
        QFETCH(QString, after);
        QFETCH(QString, moved);
        QFETCH(QStringList, played);
        start(position({{0, {C(Suit::spades, 13), C(Suit::diamonds, 9), C(Suit::clubs, 5)}},
                           {1, {C(Suit::hearts, 13), C(Suit::spades, 8), C(Suit::diamonds, 6)}},
                           {2, {C(Suit::diamonds, 13), C(Suit::hearts, 4)}},
                           {3, {C(Suit::clubs, 13), C(Suit::clubs, 2)}},
                           {5, {C(Suit::spades, 12), C(Suit::hearts, 10), C(Suit::hearts, 7)}}},
            {{0, 3}, {2, 1}}));
        SelectionNotifier *s = selection();
        if (!before.isEmpty())
            s->selectCard(before.section(u' ', 0, 0).toInt(), before.section(u' ', 1).toInt());
        const int index = tap.section(u' ', 1).toInt();
        TapOutcome::Value result = TapOutcome::Nothing;
        if (tap.startsWith(u"column"))
            result = s->tapColumn(index);
        else if (tap.startsWith(u"foundation"))
            result = s->tapFoundation(index);
        else
            result = s->tapEmptyColumn(index);

        QCOMPARE(int(result), outcome);
        QCOMPARE(s->hasSelection()
                ? QStringLiteral("%1 %2").arg(s->selectedType()).arg(s->selectedIndex())
                : QString(),
            after);
        const QStringList history = historyNames(*game()->state());
        QCOMPARE(history.join(u' '), moved);
        QCOMPARE(sounds(m_scope->recorder.take()), played);
    }

    // Whether a tap on a pile would move the selected card there, asked before the tap.
    void selectedCardFits_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("fits");
        QTest::addRow("nothing selected") << "" << 0 << 5 << false;
        QTest::addRow("onto a column one rank higher") << "0 4" << 0 << 5 << true;
        QTest::addRow("onto a lower card") << "0 4" << 0 << 6 << false;
        QTest::addRow("onto its own column") << "0 4" << 0 << 4 << false;
        QTest::addRow("onto an empty column") << "0 4" << 0 << 0 << false;
        QTest::addRow("to its foundation") << "0 6" << 1 << 0 << true;
        QTest::addRow("to another foundation") << "0 6" << 1 << 1 << false;
        QTest::addRow("a foundation card onto a column") << "1 0" << 0 << 6 << true;
        QTest::addRow("unknown location type") << "0 4" << 7 << 5 << false;
    }

    void selectedCardFits()
    {
        QFETCH(QString, selected);
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(bool, fits);
        start(position({{4, {C(Suit::clubs, 13), C(Suit::diamonds, 7)}}, {5, {C(Suit::spades, 8)}},
                           {6, {C(Suit::hearts, 4), C(Suit::hearts, 3)}}},
            {{0, 2}}));
        if (!selected.isEmpty())
            selection()->selectCard(
                selected.section(u' ', 0, 0).toInt(), selected.section(u' ', 1).toInt());
        QCOMPARE(selection()->selectedCardFits(type, index), fits);
        QCOMPARE(game()->moveCount(), 10); // asking moves nothing
    }

    // A column's single tap waits out the double-tap interval; whatever input comes next
    // carries it out first, so that taps act in the order they were made. Each row is a list of
    // inputs as the table reports them: "wait c" (one tap on column c's top card, a second may
    // follow), "tap c" (that card's tap after the interval), "double c", "foundation f",
    // "empty c", "drop c1 c2", "settle" (a key or a button), "background", and "game c f" (a
    // move made by the game itself, as an auto-completion step). Afterwards: the selection, the
    // column still waiting, the moves made and the columns whose waiting card was told to stop.
    void pendingTaps_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QList<int>>("settled");

        using L = QList<int>;
        QTest::addRow("a tap waits") << ""
                                     << "wait 0"
                                     << "" << 0 << "" << L {};
        QTest::addRow("reported by its card after the interval") << ""
                                                                 << "wait 0, tap 0"
                                                                 << "0 0" << -1 << "" << L {};
        QTest::addRow("the same card tapped again while waiting keeps waiting")
            << ""
            << "wait 0, wait 0"
            << "" << 0 << "" << L {};
        QTest::addRow("a foundation tap: the column's tap first, then the move")
            << ""
            << "wait 2, foundation 0"
            << "" << -1 << "4♥" << L {2};
        QTest::addRow("a tap on another column's card: both count, in order")
            << ""
            << "wait 0, tap 1"
            << "" << -1 << "5♣" << L {0};
        QTest::addRow("another column's single tap: the first one counts, the second waits")
            << ""
            << "wait 0, wait 5"
            << "0 0" << 5 << "" << L {0};
        QTest::addRow("an empty column's tap: the column's tap first, then refused")
            << ""
            << "wait 0, empty 4"
            << "0 0" << -1 << "" << L {0};
        QTest::addRow("a key or a button") << ""
                                           << "wait 0, settle"
                                           << "0 0" << -1 << "" << L {0};
        QTest::addRow("a tap beside the piles: carried out, then let go")
            << ""
            << "wait 0, background"
            << "" << -1 << "" << L {0};
        QTest::addRow("the double tap replaces its own first tap") << ""
                                                                   << "wait 2, double 2"
                                                                   << "" << -1 << "4♥" << L {2};
        QTest::addRow("a double tap elsewhere: the waiting tap first") << ""
                                                                       << "wait 0, double 3"
                                                                       << "" << -1 << "2♣" << L {0};
        QTest::addRow("a drop: the waiting tap first, then the dropped move")
            << ""
            << "wait 5, drop 0 1"
            << "" << -1 << "5♣" << L {5};
        QTest::addRow("the selected card fits: the tap is the move, at once")
            << "0 0"
            << "wait 1"
            << "" << -1 << "5♣" << L {1};
        QTest::addRow("the selected card does not fit: the tap waits") << "0 0"
                                                                       << "wait 5"
                                                                       << "0 0" << 5 << "" << L {};
        QTest::addRow("its card left the column: the tap goes with it")
            << ""
            << "wait 2, game 2 0, settle"
            << "" << -1 << "4♥" << L {2};
        QTest::addRow("a move elsewhere leaves its card on top: the tap counts")
            << ""
            << "wait 0, game 3 2, settle"
            << "0 0" << -1 << "2♣" << L {0};
        QTest::addRow("nothing waits: settling does nothing") << "0 0"
                                                              << "settle, settle"
                                                              << "0 0" << -1 << "" << L {};
    }

    void pendingTaps()
    {
        QFETCH(QString, before);
        QFETCH(QString, inputs);
        QFETCH(QString, after);
        QFETCH(int, pending);
        QFETCH(QString, moved);
        QFETCH(QList<int>, settled);
        // 5♣ fits 6♦ (columns 0 and 1); 4♥ and 2♣ go home (columns 2 and 3); 7♥ takes nothing.
        start(position({{0, {C(Suit::spades, 13), C(Suit::diamonds, 9), C(Suit::clubs, 5)}},
                           {1, {C(Suit::hearts, 13), C(Suit::spades, 8), C(Suit::diamonds, 6)}},
                           {2, {C(Suit::diamonds, 13), C(Suit::hearts, 4)}},
                           {3, {C(Suit::clubs, 13), C(Suit::clubs, 2)}},
                           {5, {C(Suit::spades, 12), C(Suit::hearts, 10), C(Suit::hearts, 7)}}},
            {{0, 3}, {2, 1}}));
        SelectionNotifier *s = selection();
        if (!before.isEmpty())
            s->selectCard(before.section(u' ', 0, 0).toInt(), before.section(u' ', 1).toInt());
        QSignalSpy settledSpy(s, &SelectionNotifier::tapSettled);
        const int tableau = int(LocationType::tableau);
        const int foundation = int(LocationType::foundation);
        for (const QString &input : inputs.split(QStringLiteral(", "))) {
            const QStringList words = input.split(u' ');
            const QString &what = words.first();
            const int a = words.value(1).toInt();
            const int b = words.value(2).toInt();
            if (what == u"wait")
                s->tapColumnPending(a);
            else if (what == u"tap")
                s->tapColumn(a);
            else if (what == u"double")
                s->doubleTapColumn(a);
            else if (what == u"foundation")
                s->tapFoundation(a);
            else if (what == u"empty")
                s->tapEmptyColumn(a);
            else if (what == u"drop")
                s->dropCard(tableau, a, tableau, b);
            else if (what == u"settle")
                s->settlePendingTap();
            else if (what == u"background")
                s->tapBackground();
            else if (what == u"game")
                QVERIFY(game()->moveCard(tableau, a, foundation, b));
            else
                QFAIL(qPrintable(QStringLiteral("unknown input ") + input));
            // Double taps and drops move the card one turn of the event loop later.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }

        QCOMPARE(s->hasSelection()
                ? QStringLiteral("%1 %2").arg(s->selectedType()).arg(s->selectedIndex())
                : QString(),
            after);
        QCOMPARE(s->pendingColumn(), pending);
        QCOMPARE(historyNames(*game()->state()).join(u' '), moved);
        QList<int> told;
        for (const QList<QVariant> &arguments : settledSpy)
            told << arguments.at(0).toInt();
        QCOMPARE(told, settled);
    }

    void winningSelectedCardClearsTheSelection()
    {
        start(oneMoveFromWin());
        selection()->selectCard(t0);
        QVERIFY(selection()->moveSelectedCard(CardLocation::foundation(3)));
        QVERIFY(selection()->state() == SelectionState::empty());
        QCOMPARE(game()->status(), 2);
        QTRY_COMPARE(statistics()->gamesWon(), 5);
    }
};

QTEST_MAIN(TestGameNotifier)
#include "tst_game_notifier.moc"
