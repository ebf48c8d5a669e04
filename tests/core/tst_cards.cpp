#include <QtTest/QtTest>

#include <random>
#include <set>
#include <string>

#include "core_fixtures.h"
#include "models/card.h"
#include "models/deck.h"

using namespace quillmar;

namespace {

bool isVersion4Uuid(std::string_view id)
{
    if (id.size() != 36)
        return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return id[14] == '4' && std::string_view("89ab").find(id[19]) != std::string_view::npos;
}

Deck numberedDeck(int size)
{
    Deck deck;
    for (int i = 0; i < size; ++i)
        deck.cards.push_back(
            {static_cast<Suit>(i % 4), static_cast<Rank>(i % 13), CardId(std::to_string(i))});
    return deck;
}

} // namespace

class TestCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<bool>("red");
        QTest::addColumn<int>("rankValue");
        QTest::addRow("ten of spades") << "TS" << QStringLiteral("10♠") << false << 10;
        QTest::addRow("ace of hearts") << "AH" << QStringLiteral("A♥") << true << 1;
        QTest::addRow("queen of diamonds") << "QD" << QStringLiteral("Q♦") << true << 12;
        QTest::addRow("king of clubs") << "KC" << QStringLiteral("K♣") << false << 13;
        QTest::addRow("seven of clubs") << "7C" << QStringLiteral("7♣") << false << 7;
    }
    void cardTexts()
    {
        QFETCH(QString, code);
        const PlayingCard card = fixtures::card(code.toStdString());
        QFETCH(QString, shortName);
        QCOMPARE(QString::fromStdString(card.shortName()), shortName);
        QCOMPARE(QString::fromStdString(card.toString()), shortName);
        QFETCH(bool, red);
        QCOMPARE(card.isRed(), red);
        QFETCH(int, rankValue);
        QCOMPARE(card.rankValue(), rankValue);
        QCOMPARE(card.isAce(), rankValue == 1);
        QCOMPARE(card.isKing(), rankValue == 13);
    }

    void blackSuitsAreNeverRed()
    {
        for (Suit suit : {Suit::clubs, Suit::spades}) {
            for (int r = 0; r < 13; ++r)
                QVERIFY(!PlayingCard({suit, static_cast<Rank>(r), CardId("x")}).isRed());
        }
    }

    void cardEqualityAndHash_data()
    {
        QTest::addColumn<bool>("sameSuit");
        QTest::addColumn<bool>("sameRank");
        QTest::addColumn<QString>("otherId");
        QTest::addRow("identical") << true << true << "a";
        QTest::addRow("other id") << true << true << "b";
        QTest::addRow("other suit") << false << true << "a";
        QTest::addRow("other rank") << true << false << "a";
        QTest::addRow("long id") << true << true << QString(80, QLatin1Char('a'));
    }
    void cardEqualityAndHash()
    {
        QFETCH(bool, sameSuit);
        QFETCH(bool, sameRank);
        QFETCH(QString, otherId);
        const PlayingCard a {Suit::clubs, Rank::five, CardId("a")};
        const PlayingCard b {sameSuit ? Suit::clubs : Suit::spades,
            sameRank ? Rank::five : Rank::six, CardId(otherId.toStdString())};
        const bool equal = sameSuit && sameRank && otherId == QLatin1String("a");
        QCOMPARE(a == b, equal);
        if (equal)
            QCOMPARE(std::hash<PlayingCard> {}(a), std::hash<PlayingCard> {}(b));
        // Ids are kept verbatim whatever their length, also through copies.
        const PlayingCard copy = b;
        QCOMPARE(copy.id.str(), otherId.toStdString());
        QCOMPARE(copy, b);
    }

    void standardDeck()
    {
        const Deck first = Deck::standard();
        const Deck second = Deck::standard();
        QCOMPARE(first.cards.size(), 52u);
        std::set<std::string> ids;
        for (std::size_t i = 0; i < 52; ++i) {
            const PlayingCard &card = first.cards[i];
            QCOMPARE(static_cast<int>(card.suit), static_cast<int>(i / 13));
            QCOMPARE(static_cast<int>(card.rank), static_cast<int>(i % 13));
            QVERIFY2(isVersion4Uuid(card.id.view()), card.id.str().c_str());
            ids.insert(card.id.str());
            QCOMPARE(second.cards[i].suit, card.suit);
            QCOMPARE(second.cards[i].rank, card.rank);
            ids.insert(second.cards[i].id.str());
        }
        QCOMPARE(ids.size(), 104u); // fresh ids on every call
    }

    void shuffleKeepsCardsAndSource()
    {
        const Deck deck = Deck::standard();
        const Deck before = deck;
        const Deck shuffled = deck.shuffle();
        QCOMPARE(deck, before);
        QCOMPARE(shuffled.cards.size(), 52u);
        QVERIFY(std::is_permutation(
            shuffled.cards.begin(), shuffled.cards.end(), deck.cards.begin(), deck.cards.end()));
        // Two fresh shuffles agree with odds of 1 in 52!.
        QVERIFY(deck.shuffle() != shuffled);
    }

    void seededShuffleIsReproducibleAndReachesEveryPosition()
    {
        const Deck deck = numberedDeck(5);
        std::mt19937_64 a(7);
        std::mt19937_64 b(7);
        QCOMPARE(deck.shuffle(a), deck.shuffle(b));
        // Every card reaches every position of a small deck.
        std::set<std::pair<std::string, int>> seen;
        std::mt19937_64 rng(1);
        for (int round = 0; round < 400; ++round) {
            const Deck shuffled = deck.shuffle(rng);
            for (int i = 0; i < 5; ++i)
                seen.insert({shuffled.cards[static_cast<std::size_t>(i)].id.str(), i});
        }
        QCOMPARE(seen.size(), 25u);
    }

    void dealToTableau_data()
    {
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<QList<int>>("columnSizes");
        QTest::addRow("full deck") << 52 << QList<int>(13, 4);
        QTest::addRow("short deck") << 21 << QList<int> {4, 4, 4, 4, 4, 1, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("empty deck") << 0 << QList<int>(13, 0);
        QTest::addRow("long deck") << 60 << QList<int>(13, 4);
    }
    void dealToTableau()
    {
        QFETCH(int, deckSize);
        QFETCH(QList<int>, columnSizes);
        const auto columns = numberedDeck(deckSize).dealToTableau();
        QCOMPARE(columns.size(), 13u);
        for (int c = 0; c < 13; ++c) {
            const auto &column = columns[static_cast<std::size_t>(c)];
            QCOMPARE(static_cast<int>(column.size()), columnSizes[c]);
            for (std::size_t k = 0; k < column.size(); ++k)
                QCOMPARE(column[k].id.str(), std::to_string(4 * c + static_cast<int>(k)));
        }
    }
};

QTEST_APPLESS_MAIN(TestCards)
#include "tst_cards.moc"
