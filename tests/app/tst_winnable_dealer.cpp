// The winnable-deal dealer on its own, without the game controller: what it hands over, that a
// deal the solver does not prove winnable is passed over, and that a drawing called off or
// overtaken hands nothing over.

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

#include "models/game_state.h"
#include "providers/winnable_dealer.h"
#include "solver/numbered_deal.h"

using namespace quillmar;

namespace {

// Deal 445 cannot be won; deal 34 can.
constexpr int lostDeal = 445;
constexpr int wonDeal = 34;

// The cards of each column by name, bottom first: deals compared without their fresh card ids.
QStringList columnsOf(const GameState &state)
{
    QStringList columns;
    for (const Pile &pile : state.tableau) {
        QString column;
        for (const PlayingCard &card : pile)
            column += QString::fromStdString(card.shortName()) + QLatin1Char(' ');
        columns.append(column);
    }
    return columns;
}

} // namespace

class TestWinnableDealer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first deal drawn is lost, every later one winnable: the lost one is never handed
    // over, and dealing stays true until the deal has been delivered.
    void handsOverOnlyAProvedDeal()
    {
        auto draws = std::make_shared<std::atomic<int>>(0);
        WinnableDealer dealer(
            [draws] { return numberedDeal(draws->fetch_add(1) == 0 ? lostDeal : wonDeal); });
        QSignalSpy changes(&dealer, &WinnableDealer::dealingChanged);
        std::optional<GameState> received;
        bool dealingWhileDelivered = false;
        connect(&dealer, &WinnableDealer::dealt, this, [&](const GameState &deal) {
            received = deal;
            dealingWhileDelivered = dealer.dealing();
        });

        dealer.deal();
        QVERIFY(dealer.dealing());
        QCOMPARE(changes.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(received.has_value(), 120000);
        QVERIFY(dealingWhileDelivered);
        QVERIFY(!dealer.dealing());
        QCOMPARE(changes.count(), 2);
        QVERIFY(draws->load() >= 2);
        QCOMPARE(columnsOf(*received), columnsOf(numberedDeal(wonDeal)));
    }

    // A drawing called off hands nothing over, not even when the next one is done.
    void calledOffDrawingHandsNothingOver()
    {
        WinnableDealer dealer([] { return numberedDeal(wonDeal); });
        QSignalSpy dealt(&dealer, &WinnableDealer::dealt);
        dealer.deal();
        dealer.cancel();
        QVERIFY(!dealer.dealing());
        dealer.deal();
        dealer.deal(); // overtakes the one before
        QTRY_VERIFY_WITH_TIMEOUT(!dealer.dealing(), 120000);
        // One worker runs the drawings in turn: the earlier ones' deliveries, had they been
        // sent, were queued before the last one's.
        QCoreApplication::processEvents();
        QCOMPARE(dealt.count(), 1);
    }

    // The game that the deal starts tells the dealer that a game arrived; that must not call off
    // the deal being delivered, which is still being dealt until its game is in place.
    void deliveredDealIsNotCalledOffByItsOwnGame()
    {
        WinnableDealer dealer([] { return numberedDeal(wonDeal); });
        QSignalSpy dealt(&dealer, &WinnableDealer::dealt);
        QSignalSpy changes(&dealer, &WinnableDealer::dealingChanged);
        bool dealingAfterCancel = false;
        connect(&dealer, &WinnableDealer::dealt, this, [&dealer, &dealingAfterCancel] {
            dealer.cancel();
            dealingAfterCancel = dealer.dealing();
        });
        dealer.deal();
        QTRY_COMPARE_WITH_TIMEOUT(dealt.count(), 1, 120000);
        QVERIFY(dealingAfterCancel);
        QVERIFY(!dealer.dealing());
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestWinnableDealer)
#include "tst_winnable_dealer.moc"
