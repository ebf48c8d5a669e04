#include <QDateTime>
#include <QtTest>

#include <cstdio>

#include "providers/language_provider.h"
#include "widgets/formatter.h"

using quillmar::Formatter;

class TestFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fourteen hours ahead of UTC, so that a local date differs from the UTC date for most
        // of the day and a formatter that skipped the conversion to local time shows it.
        qputenv("TZ", "QMT-14");
        // The game's English: its plural forms ("1 card") and American dates.
        QVERIFY(quillmar::LanguageNotifier::install(QStringLiteral("en")));
    }

    void fixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        // Halfway cases that are exact in binary round up, where printf rounds to even.
        QTest::addRow("win rate 1 of 16") << 100.0 / 16 << 1 << "6.3";
        QTest::addRow("average score 2000.5") << 2000.5 << 0 << "2001";
        QTest::addRow("0.5 to integer") << 0.5 << 0 << "1";
        QTest::addRow("2.5 to integer") << 2.5 << 0 << "3";
        QTest::addRow("0.125 to two places") << 0.125 << 2 << "0.13";
        QTest::addRow("1.5 stays exact at one place") << 1.5 << 1 << "1.5";
        // Values just below a half in binary are not halfway: they round down.
        QTest::addRow("0.15 is below the half") << 0.15 << 1 << "0.1";
        QTest::addRow("1.005 is below the half") << 1.005 << 2 << "1.00";
        QTest::addRow("0.35 is above the half") << 0.35 << 1 << "0.3";
        // Ordinary values.
        QTest::addRow("two thirds of 200") << 200.0 / 3 << 1 << "66.7";
        QTest::addRow("one third") << 100.0 / 3 << 1 << "33.3";
        QTest::addRow("zero") << 0.0 << 1 << "0.0";
        QTest::addRow("hundred percent") << 100.0 << 1 << "100.0";
        QTest::addRow("integer average") << 80.0 << 1 << "80.0";
        QTest::addRow("no decimals, no point") << 1680.0 << 0 << "1680";
        // Carries through nines into a new leading digit.
        QTest::addRow("carry 9.96") << 9.96 << 1 << "10.0";
        QTest::addRow("carry 99.5") << 99.5 << 0 << "100";
        QTest::addRow("carry 0.999") << 0.999 << 2 << "1.00";
        // Negative values keep their sign unless they round to zero.
        QTest::addRow("negative half") << -2.5 << 0 << "-3";
        QTest::addRow("negative to zero") << -0.04 << 1 << "0.0";
        QTest::addRow("large") << 123456789.25 << 1 << "123456789.3";
        QTest::addRow("tiny") << 1e-300 << 2 << "0.00";
    }

    void fixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(Formatter::fixed(value, decimals), expected);
    }

    // The two cases the screens depend on really differ from printf: if this ever fails, the
    // rows above no longer prove that the formatter rounds on its own.
    void printfRoundsHalfToEven()
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", 100.0 / 16);
        QCOMPARE(QString::fromLatin1(buffer), QStringLiteral("6.2"));
        std::snprintf(buffer, sizeof buffer, "%.0f", 2000.5);
        QCOMPARE(QString::fromLatin1(buffer), QStringLiteral("2000"));
    }

    void duration_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");

        QTest::addRow("zero") << 0 << "0:00";
        QTest::addRow("under ten seconds") << 7 << "0:07";
        QTest::addRow("one minute five") << 65 << "1:05";
        QTest::addRow("exact minute") << 60 << "1:00";
        QTest::addRow("last second of a minute") << 119 << "1:59";
        QTest::addRow("average of 200 s over 3") << 66 << "1:06";
        QTest::addRow("200 s") << 200 << "3:20";
        QTest::addRow("past an hour, no hour part") << 3725 << "62:05";
        QTest::addRow("long") << 100 * 3600 << "6000:00";
        QTest::addRow("negative") << -65 << "-1:05";
    }

    void duration()
    {
        QFETCH(int, seconds);
        QFETCH(QString, expected);
        QCOMPARE(Formatter::duration(seconds), expected);
    }

    void date_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("expected");

        QTest::addRow("no leading zeros")
            << QDateTime(QDate(2025, 3, 14), QTime(9, 26)) << "3/14/2025";
        QTest::addRow("two-digit month and day")
            << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)) << "12/31/2024";
        QTest::addRow("first moment of the year")
            << QDateTime(QDate(2026, 1, 1), QTime(0, 0)) << "1/1/2026";
        // 12:00 UTC is 02:00 of the next day fourteen hours ahead.
        QTest::addRow("UTC moment shown as the local day")
            << QDateTime(QDate(2025, 3, 14), QTime(12, 0), Qt::UTC) << "3/15/2025";
        QTest::addRow("invalid") << QDateTime() << "";
    }

    void date()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, expected);
        // Windows' C runtime, which Qt's local time goes through there, does not always take up
        // a zone set after the program started; without it the row shows nothing.
        if (dateTime.timeSpec() == Qt::UTC && dateTime.toLocalTime().offsetFromUtc() != 14 * 3600)
            QSKIP("local time here is not the zone fourteen hours ahead that the test set");
        QCOMPARE(Formatter::date(dateTime), expected);
    }

    // What a screen reader hears for cards and piles; suits and ranks are ordinals
    // (0 hearts … 3 spades, 0 ace … 12 king).
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::addRow("card") << Formatter::cardName(0, 6) << "Seven of hearts";
        QTest::addRow("ace") << Formatter::cardName(3, 0) << "Ace of spades";
        QTest::addRow("court card") << Formatter::cardName(2, 11) << "Queen of clubs";
        QTest::addRow("ten") << Formatter::cardName(1, 9) << "Ten of diamonds";
        QTest::addRow("king") << Formatter::cardName(1, 12) << "King of diamonds";
        QTest::addRow("unknown suit") << Formatter::cardName(4, 0) << "";
        QTest::addRow("unknown rank") << Formatter::cardName(0, 13) << "";
        QTest::addRow("negative rank") << Formatter::cardName(0, -1) << "";

        // Columns are counted from 1, as the number keys count them.
        QTest::addRow("column") << Formatter::columnName(3, 3, 0, 6)
                                << "Column 4, 3 cards, top Seven of hearts";
        QTest::addRow("column of one card")
            << Formatter::columnName(0, 1, 3, 12) << "Column 1, 1 card, top King of spades";
        QTest::addRow("last column")
            << Formatter::columnName(12, 4, 2, 1) << "Column 13, 4 cards, top Two of clubs";
        QTest::addRow("empty column") << Formatter::columnName(4, 0, -1, -1) << "Column 5, empty";

        QTest::addRow("foundation")
            << Formatter::foundationName(0, 5) << "Hearts foundation, up to Five";
        QTest::addRow("foundation with its ace")
            << Formatter::foundationName(2, 1) << "Clubs foundation, up to Ace";
        QTest::addRow("full foundation")
            << Formatter::foundationName(3, 13) << "Spades foundation, up to King";
        QTest::addRow("empty foundation")
            << Formatter::foundationName(1, 0) << "Diamonds foundation, empty";
        QTest::addRow("unknown foundation") << Formatter::foundationName(4, 2) << "";
    }

    void accessibleNames()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
