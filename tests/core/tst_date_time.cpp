#include <QtTest/QtTest>

#include <cstdlib>
#include <ctime>
#include <random>

#include "models/date_time.h"

using namespace quillmar;
using namespace std::chrono;

namespace {

DateTime utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int us = 0)
{
    return DateTime {
               (sys_days {year {y} / month {mo} / day {d}} + hours {h} + minutes {mi} + seconds {s})
                   .time_since_epoch()}
    + microseconds {us};
}

// Changes the local zone of this process, as a user changing the system's zone would.
void setZone(const char *posixRule)
{
    qputenv("TZ", posixRule);
#ifdef Q_OS_WIN
    _tzset();
#else
    tzset();
#endif
}

constexpr const char *centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Whether the C library follows the summer-time rules written in TZ. The Windows C runtime
// reads only the zone's names and offset from it (and makes up its own summer time), so the
// cases below cannot set a zone there; the game itself follows the system's zone.
bool zoneRulesApply()
{
    setZone(centralEurope);
    return formatDateTime(utc(2024, 3, 31, 0, 59, 59)) == "2024-03-31T01:59:59.000"
        && formatDateTime(utc(2024, 3, 31, 1, 0, 0)) == "2024-03-31T03:00:00.000";
}

} // namespace

Q_DECLARE_METATYPE(quillmar::DateTime)

// Local time is Central European time here, with its summer time (UTC+1, UTC+2 in summer).
class TestDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (QByteArrayView(QTest::currentTestFunction()) != "nowHasMicroseconds"
            && !zoneRulesApply())
            QSKIP("the C library does not follow the summer-time rules of a TZ variable");
        setZone(centralEurope);
    }
    void cleanupTestCase() { setZone(centralEurope); }

    void format_data()
    {
        QTest::addColumn<DateTime>("time");
        QTest::addColumn<QString>("text");
        QTest::addRow("winter, whole second")
            << utc(2024, 1, 15, 12, 0, 0) << "2024-01-15T13:00:00.000";
        QTest::addRow("summer, milliseconds only")
            << utc(2024, 7, 15, 12, 0, 0, 500000) << "2024-07-15T14:00:00.500";
        QTest::addRow("microseconds")
            << utc(2024, 7, 15, 12, 0, 0, 123456) << "2024-07-15T14:00:00.123456";
        QTest::addRow("one microsecond")
            << utc(2024, 7, 15, 12, 0, 0, 1) << "2024-07-15T14:00:00.000001";
        QTest::addRow("whole milliseconds keep three digits")
            << utc(2024, 7, 15, 12, 0, 0, 123000) << "2024-07-15T14:00:00.123";
        QTest::addRow("new year in local time")
            << utc(2023, 12, 31, 23, 30, 5, 7000) << "2024-01-01T00:30:05.007";
        QTest::addRow("last second of summer time")
            << utc(2024, 10, 27, 0, 59, 59, 999000) << "2024-10-27T02:59:59.999";
        QTest::addRow("first second of winter time")
            << utc(2024, 10, 27, 1, 0, 0) << "2024-10-27T02:00:00.000";
        QTest::addRow("last second of winter time")
            << utc(2024, 3, 31, 0, 59, 59) << "2024-03-31T01:59:59.000";
        QTest::addRow("first second of summer time")
            << utc(2024, 3, 31, 1, 0, 0, 1) << "2024-03-31T03:00:00.000001";
        QTest::addRow("before 1970")
            << utc(1969, 12, 31, 22, 59, 59, 999999) << "1969-12-31T23:59:59.999999";
    }
    void format()
    {
        QFETCH(DateTime, time);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(formatDateTime(time)), text);
        // Local text of the hour repeated when clocks go back names two instants.
        const bool repeatedHour = text.startsWith(QLatin1String("2024-10-27T02:"));
        if (!repeatedHour)
            QCOMPARE(parseDateTime(text.toStdString()), std::optional<DateTime>(time));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<DateTime>>("time");
        const std::optional<DateTime> none;
        QTest::addRow("written form")
            << "2024-07-15T14:00:00.123" << std::optional(utc(2024, 7, 15, 12, 0, 0, 123000));
        QTest::addRow("six digits")
            << "2024-07-15T14:00:00.123456" << std::optional(utc(2024, 7, 15, 12, 0, 0, 123456));
        QTest::addRow("one digit")
            << "2024-07-15T14:00:00.1" << std::optional(utc(2024, 7, 15, 12, 0, 0, 100000));
        QTest::addRow("no fraction")
            << "2024-01-15T13:00:00" << std::optional(utc(2024, 1, 15, 12, 0, 0));
        QTest::addRow("no seconds")
            << "2024-01-15T13:05" << std::optional(utc(2024, 1, 15, 12, 5, 0));
        QTest::addRow("space separator")
            << "2024-01-15 13:00:00.250" << std::optional(utc(2024, 1, 15, 12, 0, 0, 250000));
        QTest::addRow("comma fraction")
            << "2024-01-15T13:00:00,5" << std::optional(utc(2024, 1, 15, 12, 0, 0, 500000));
        QTest::addRow("date alone is local midnight")
            << "2024-07-15" << std::optional(utc(2024, 7, 14, 22, 0, 0));
        QTest::addRow("UTC") << "2024-07-15T12:00:00.000001Z"
                             << std::optional(utc(2024, 7, 15, 12, 0, 0, 1));
        QTest::addRow("positive offset")
            << "2024-07-15T13:30:00+01:30" << std::optional(utc(2024, 7, 15, 12, 0, 0));
        QTest::addRow("negative offset, no colon")
            << "2024-07-15T10:00:00-0200" << std::optional(utc(2024, 7, 15, 12, 0, 0));
        QTest::addRow("offset in hours")
            << "2024-07-15T15:00:00+03" << std::optional(utc(2024, 7, 15, 12, 0, 0));
        QTest::addRow("leap day") << "2024-02-29T01:00:00"
                                  << std::optional(utc(2024, 2, 29, 0, 0, 0));
        QTest::addRow("just before clocks go forward")
            << "2024-03-31T01:59:59" << std::optional(utc(2024, 3, 31, 0, 59, 59));
        QTest::addRow("just after clocks go forward")
            << "2024-03-31T03:00:00" << std::optional(utc(2024, 3, 31, 1, 0, 0));
        QTest::addRow("just after clocks go back")
            << "2024-10-27T03:00:00" << std::optional(utc(2024, 10, 27, 2, 0, 0));
        QTest::addRow("empty") << "" << none;
        QTest::addRow("words") << "yesterday" << none;
        QTest::addRow("short month") << "2024-7-15T14:00:00" << none;
        QTest::addRow("month 13") << "2024-13-01T00:00:00" << none;
        QTest::addRow("30 February") << "2024-02-30T00:00:00" << none;
        QTest::addRow("29 February of a common year") << "2023-02-29T00:00:00" << none;
        QTest::addRow("hour 24") << "2024-07-15T24:00:00" << none;
        QTest::addRow("minute 60") << "2024-07-15T12:60:00" << none;
        QTest::addRow("second 60") << "2024-07-15T12:00:60" << none;
        QTest::addRow("seven fraction digits") << "2024-07-15T12:00:00.1234567" << none;
        QTest::addRow("point without digits") << "2024-07-15T12:00:00." << none;
        QTest::addRow("other separator") << "2024-07-15X12:00:00" << none;
        QTest::addRow("trailing space") << "2024-07-15T12:00:00 " << none;
        QTest::addRow("text after zone") << "2024-07-15T12:00:00Zjunk" << none;
        QTest::addRow("offset hour 25") << "2024-07-15T12:00:00+25:00" << none;
        QTest::addRow("sign without offset") << "2024-07-15T12:00:00+" << none;
        QTest::addRow("separator without time") << "2024-07-15T" << none;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<DateTime>, time);
        QCOMPARE(parseDateTime(text.toStdString()), time);
    }

    // Text naming no instant or two instants reads the same way every time, whatever was read
    // or written just before (earlier conversions once steered the choice).
    void ambiguousTextReadsTheSameEveryTime_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<DateTime>("time");
        const DateTime repeatedEarlier = utc(2024, 10, 27, 0, 30, 0); // 02:30 summer time
        const DateTime skipped = utc(2024, 3, 31, 1, 30, 0); // 02:30 read as 03:30 summer time
        for (const char *before : {"2024-10-27T01:30:00", "2024-10-27T03:30:00",
                 "2024-07-01T12:00:00", "2024-01-01T12:00:00"}) {
            QTest::addRow("repeated hour after %s", before)
                << before << "2024-10-27T02:30:00" << repeatedEarlier;
            QTest::addRow("skipped hour after %s", before)
                << before << "2024-03-31T02:30:00" << skipped;
        }
        QTest::addRow("repeated hour after writing its second pass")
            << QString::fromStdString(formatDateTime(utc(2024, 10, 27, 1, 30, 0)))
            << "2024-10-27T02:30:00" << repeatedEarlier;
    }

    void ambiguousTextReadsTheSameEveryTime()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(DateTime, time);
        static_cast<void>(parseDateTime(before.toStdString()));
        QCOMPARE(parseDateTime(text.toStdString()), std::optional<DateTime>(time));
        static_cast<void>(formatDateTime(time + hours {1}));
        QCOMPARE(parseDateTime(text.toStdString()), std::optional<DateTime>(time));
    }

    // A change of the local zone counts from the next conversion on, in both directions.
    void zoneChangesAreFollowedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addRow("UTC") << QByteArray("UTC0") << "2024-01-15T12:00:00.000";
        QTest::addRow("New York") << QByteArray("EST5EDT,M3.2.0,M11.1.0")
                                  << "2024-01-15T07:00:00.000";
        QTest::addRow("India") << QByteArray("IST-5:30") << "2024-01-15T17:30:00.000";
        QTest::addRow("Central Europe") << QByteArray(centralEurope) << "2024-01-15T13:00:00.000";
    }

    void zoneChangesAreFollowedAtOnce()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        const DateTime winterNoon = utc(2024, 1, 15, 12, 0, 0);
        // Warm up in another zone first, at the same quarter hour.
        setZone("NZST-12NZDT,M9.5.0,M4.1.0/3");
        QCOMPARE(parseDateTime(formatDateTime(winterNoon)), std::optional(winterNoon));
        setZone(zone.constData());
        QCOMPARE(QString::fromStdString(formatDateTime(winterNoon)), text);
        QCOMPARE(parseDateTime(text.toStdString()), std::optional(winterNoon));
    }

    void roundTripKeepsEveryMicrosecond()
    {
        // Winter and summer days, away from the hour that is repeated when clocks go back.
        std::mt19937_64 rng(42);
        for (const auto first : {utc(2023, 11, 1, 0, 0, 0), utc(2024, 5, 1, 0, 0, 0)}) {
            std::uniform_int_distribution<std::int64_t> offset(0, 24LL * 3600 * 1000000 * 120);
            for (int i = 0; i < 2000; ++i) {
                const DateTime time = first + microseconds {offset(rng)};
                const std::string text = formatDateTime(time);
                QCOMPARE(parseDateTime(text), std::optional<DateTime>(time));
            }
        }
    }

    void nowHasMicroseconds()
    {
        const DateTime a = nowLocal();
        const DateTime b = nowLocal();
        QVERIFY(b >= a);
        QVERIFY(a.time_since_epoch() > duration_cast<microseconds>(hours {24 * 365 * 50}));
    }
};

QTEST_APPLESS_MAIN(TestDateTime)
#include "tst_date_time.moc"
