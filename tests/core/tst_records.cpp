// The settings and statistics records: their JSON form, what a stored text reads back as, the
// score formula and the updates of the statistics.

#include <QTest>

#include <limits>

#include "models/settings.h"
#include "models/statistics.h"

using namespace quillmar;
using Json = nlohmann::ordered_json;

// These declarations let the records and their optionals serve as table columns and be fetched
// again. They stand outside any namespace, with full names, as the macro requires.
Q_DECLARE_METATYPE(quillmar::GameSettings)
Q_DECLARE_METATYPE(quillmar::GameStatistics)
Q_DECLARE_METATYPE(std::optional<quillmar::GameSettings>)
Q_DECLARE_METATYPE(std::optional<quillmar::GameStatistics>)

namespace {

// Builds a record from name and value pairs; fields not named keep their defaults, and a name
// given twice takes its last value. An unknown name aborts the run, so a misspelt field cannot
// quietly stay at its default. The date lastPlayed is no int and has to be set separately.
GameStatistics statistics(std::initializer_list<std::pair<const char *, int>> fields)
{
    GameStatistics s;
    for (const auto &[name, value] : fields) {
        // Copied into a std::string because == on two char pointers would compare addresses, not
        // text.
        const std::string n = name;
        if (n == "gamesPlayed")
            s.gamesPlayed = value;
        else if (n == "gamesWon")
            s.gamesWon = value;
        else if (n == "totalMoves")
            s.totalMoves = value;
        else if (n == "totalTimeSeconds")
            s.totalTimeSeconds = value;
        else if (n == "bestMoves")
            s.bestMoves = value;
        else if (n == "bestTimeSeconds")
            s.bestTimeSeconds = value;
        else if (n == "currentStreak")
            s.currentStreak = value;
        else if (n == "bestStreak")
            s.bestStreak = value;
        else if (n == "totalScore")
            s.totalScore = value;
        else if (n == "bestScore")
            s.bestScore = value;
        else
            qFatal("unknown field %s", name);
    }
    return s;
}

// Json::parse throws on malformed text, so the rows hold well-formed JSON only. An empty result
// therefore means that fromJson itself refused the content.
std::optional<GameSettings> readSettings(const char *text)
{
    return GameSettings::fromJson(Json::parse(text));
}

std::optional<GameStatistics> readStatistics(const char *text)
{
    return GameStatistics::fromJson(Json::parse(text));
}

} // namespace

// The tables come in pairs: a _data slot lists the rows and the slot without the suffix checks one
// row at a time. For the two JSON readers, a row expecting an empty optional means that the whole
// record must be refused, not just the bad member.
class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsDefaultsText()
    {
        // Comparing the dumped text rather than the parsed values also fixes the order of the
        // members and the theme's form as a number.
        QCOMPARE(QString::fromStdString(GameSettings::defaults().toJson().dump()),
            QStringLiteral("{\"soundEnabled\":true,\"musicEnabled\":false,\"cardTheme\":2,"
                           "\"darkMode\":true,\"showHints\":true,\"hintsPerGame\":3}"));
    }

    void settingsRoundTrip()
    {
        // Every field gets a value other than its default, so a member lost in writing or reading
        // would show up as a difference.
        GameSettings s;
        s.soundEnabled = false;
        s.musicEnabled = true;
        s.cardTheme = AppCardTheme::classic;
        s.darkMode = false;
        s.showHints = false;
        s.hintsPerGame = -7;
        QCOMPARE(QString::fromStdString(s.toJson().dump()),
            QStringLiteral("{\"soundEnabled\":false,\"musicEnabled\":true,\"cardTheme\":0,"
                           "\"darkMode\":false,\"showHints\":false,\"hintsPerGame\":-7}"));
        QVERIFY(GameSettings::fromJson(s.toJson()) == s);
    }

    void settingsFromJson_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<GameSettings>>("expected");

        const GameSettings d = GameSettings::defaults();
        // Starts from a copy of the defaults and applies one change, so each row states only how
        // its result differs from them.
        auto with = [d](auto change) {
            GameSettings s = d;
            change(s);
            return std::optional<GameSettings>(s);
        };
        QTest::addRow("empty object") << QByteArray("{}") << std::optional(d);
        QTest::addRow("music only") << QByteArray(R"({"musicEnabled":true})")
                                    << with([](GameSettings &s) { s.musicEnabled = true; });
        // A null member counts as a missing one and takes the default.
        QTest::addRow("every member null")
            << QByteArray(R"({"soundEnabled":null,"musicEnabled":null,"cardTheme":null,)"
                          R"("darkMode":null,"showHints":null,"hintsPerGame":null})")
            << std::optional(d);
        QTest::addRow("theme classic")
            << QByteArray(R"({"cardTheme":0})")
            << with([](GameSettings &s) { s.cardTheme = AppCardTheme::classic; });
        QTest::addRow("theme modern")
            << QByteArray(R"({"cardTheme":1})")
            << with([](GameSettings &s) { s.cardTheme = AppCardTheme::modern; });
        QTest::addRow("hints null") << QByteArray(R"({"hintsPerGame":null,"showHints":false})")
                                    << with([](GameSettings &s) { s.showHints = false; });
        QTest::addRow("hints zero") << QByteArray(R"({"hintsPerGame":0})")
                                    << with([](GameSettings &s) { s.hintsPerGame = 0; });
        // The reader sets no lower limit for this number; a negative value is kept as it stands.
        QTest::addRow("hints negative") << QByteArray(R"({"hintsPerGame":-5})")
                                        << with([](GameSettings &s) { s.hintsPerGame = -5; });
        QTest::addRow("unknown members ignored")
            << QByteArray(R"({"volume":"loud","darkMode":false,"extra":[1,2]})")
            << with([](GameSettings &s) { s.darkMode = false; });

        const std::optional<GameSettings> refused;
        QTest::addRow("theme 3") << QByteArray(R"({"cardTheme":3})") << refused;
        QTest::addRow("theme -1") << QByteArray(R"({"cardTheme":-1})") << refused;
        QTest::addRow("theme as text") << QByteArray(R"({"cardTheme":"ocean"})") << refused;
        // JSON numbers written with a fraction or an exponent are parsed as floating point, so 1.0
        // here and 3e0 below are refused although their values are whole.
        QTest::addRow("theme with fraction") << QByteArray(R"({"cardTheme":1.0})") << refused;
        QTest::addRow("sound as text") << QByteArray(R"({"soundEnabled":"true"})") << refused;
        QTest::addRow("music as number") << QByteArray(R"({"musicEnabled":1})") << refused;
        QTest::addRow("dark mode as object") << QByteArray(R"({"darkMode":{}})") << refused;
        QTest::addRow("hints as float") << QByteArray(R"({"hintsPerGame":3.5})") << refused;
        QTest::addRow("hints with exponent") << QByteArray(R"({"hintsPerGame":3e0})") << refused;
        // This is 2 to the power 32, which would turn into 0 if it were cut down to 32 bits. It
        // must be refused instead.
        QTest::addRow("hints beyond int")
            << QByteArray(R"({"hintsPerGame":4294967296})") << refused;
        QTest::addRow("hints as bool") << QByteArray(R"({"hintsPerGame":true})") << refused;
        // The object inside the array would be acceptable by itself; the reader must not look into
        // the array for it.
        QTest::addRow("top-level array") << QByteArray(R"([{"soundEnabled":false}])") << refused;
        QTest::addRow("top-level number") << QByteArray("3") << refused;
        QTest::addRow("top-level string") << QByteArray(R"("settings")") << refused;
        QTest::addRow("top-level null") << QByteArray("null") << refused;
    }

    void settingsFromJson()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<GameSettings>, expected);
        const auto actual = readSettings(text.constData());
        // A mismatch returns from the test here, so both optionals hold a value when they are
        // dereferenced below.
        QCOMPARE(actual.has_value(), expected.has_value());
        if (expected)
            QVERIFY(*actual == *expected);
    }

    // The arguments of copyWith are positional: the first sets the sound, the second the music. An
    // argument left out or given as nullopt keeps the old value, which is why the second copy
    // still has its sound off.
    void settingsCopyWith()
    {
        GameSettings s;
        s.cardTheme = AppCardTheme::modern;
        s.hintsPerGame = 9;
        const GameSettings quiet = s.copyWith(false);
        QCOMPARE(quiet.soundEnabled, false);
        QCOMPARE(quiet.musicEnabled, s.musicEnabled);
        QCOMPARE(quiet.cardTheme, AppCardTheme::modern);
        QCOMPARE(quiet.hintsPerGame, 9);
        const GameSettings music = quiet.copyWith(std::nullopt, true);
        QCOMPARE(music.soundEnabled, false);
        QCOMPARE(music.musicEnabled, true);
        QVERIFY(s.copyWith() == s);
    }

    // Totals start at 0, but the best values and the date start as null: before the first win
    // there is no best, and a 0 would look like one that cannot be beaten.
    void zeroStatisticsText()
    {
        QCOMPARE(QString::fromStdString(GameStatistics::zero().toJson().dump()),
            QStringLiteral("{\"gamesPlayed\":0,\"gamesWon\":0,\"totalMoves\":0,"
                           "\"totalTimeSeconds\":0,\"bestMoves\":null,\"bestTimeSeconds\":null,"
                           "\"currentStreak\":0,\"bestStreak\":0,\"lastPlayed\":null,"
                           "\"totalScore\":0,\"bestScore\":null}"));
    }

    void statisticsRoundTrip()
    {
        GameStatistics s = statistics({{"gamesPlayed", 9}, {"gamesWon", 4}, {"totalMoves", 300},
            {"totalTimeSeconds", 1000}, {"bestMoves", 60}, {"bestTimeSeconds", 150},
            {"currentStreak", 2}, {"bestStreak", 3}, {"totalScore", 7000}, {"bestScore", 1900}});
        // The six fractional digits must survive the trip; a date kept in milliseconds would lose
        // the last three.
        s.lastPlayed = parseDateTime("2024-03-05T14:07:09.123456");
        QVERIFY(s.lastPlayed);
        const std::string text = s.toJson().dump();
        QCOMPARE(QString::fromStdString(text),
            QStringLiteral("{\"gamesPlayed\":9,\"gamesWon\":4,\"totalMoves\":300,"
                           "\"totalTimeSeconds\":1000,\"bestMoves\":60,\"bestTimeSeconds\":150,"
                           "\"currentStreak\":2,\"bestStreak\":3,"
                           "\"lastPlayed\":\"2024-03-05T14:07:09.123456\",\"totalScore\":7000,"
                           "\"bestScore\":1900}"));
        const auto back = GameStatistics::fromJson(Json::parse(text));
        QVERIFY(back);
        QVERIFY(*back == s);
    }

    void statisticsFromJson_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<GameStatistics>>("expected");

        // Missing members read as zero, or as no value for the bests and the date.
        QTest::addRow("empty object") << QByteArray("{}") << std::optional(GameStatistics::zero());
        // The relations between fields are checked only so far: a best move count without any win
        // is accepted. The unknown member is skipped.
        QTest::addRow("partial") << QByteArray(R"({"gamesPlayed":5,"bestMoves":70,"extra":"x"})")
                                 << std::optional(
                                        statistics({{"gamesPlayed", 5}, {"bestMoves", 70}}));
        QTest::addRow("nulls") << QByteArray(
            R"({"gamesWon":null,"bestScore":null,"lastPlayed":null})")
                               << std::optional(GameStatistics::zero());
        // The expected date is written with a fraction of .000 and the stored one without, and
        // both must read as the same moment.
        GameStatistics played;
        played.lastPlayed = parseDateTime("2023-12-31T23:59:59.000");
        QTest::addRow("date without fraction")
            << QByteArray(R"({"lastPlayed":"2023-12-31T23:59:59"})") << std::optional(played);

        const std::optional<GameStatistics> refused;
        QTest::addRow("count as text") << QByteArray(R"({"gamesPlayed":"5"})") << refused;
        QTest::addRow("count with fraction") << QByteArray(R"({"gamesWon":1.5})") << refused;
        QTest::addRow("count with exponent") << QByteArray(R"({"totalMoves":1e2})") << refused;
        QTest::addRow("count as bool") << QByteArray(R"({"currentStreak":false})") << refused;
        QTest::addRow("best as array") << QByteArray(R"({"bestMoves":[52]})") << refused;
        // The value is above the largest 32-bit int, 2147483647, and must not be cut down to fit.
        QTest::addRow("best beyond int") << QByteArray(R"({"bestScore":99999999999})") << refused;
        QTest::addRow("date not a date") << QByteArray(R"({"lastPlayed":"yesterday"})") << refused;
        QTest::addRow("date out of range")
            << QByteArray(R"({"lastPlayed":"2024-13-01T00:00:00.000"})") << refused;
        // A count of seconds is not taken as a date; only text is.
        QTest::addRow("date as number") << QByteArray(R"({"lastPlayed":1700000000})") << refused;
        QTest::addRow("top-level array") << QByteArray("[]") << refused;
        QTest::addRow("top-level number") << QByteArray("0") << refused;
        // Numbers that play cannot make are refused like a broken text.
        QTest::addRow("negative games played") << QByteArray(R"({"gamesPlayed":-5})") << refused;
        QTest::addRow("negative total score") << QByteArray(R"({"totalScore":-1})") << refused;
        // One game and one win are given so that the negative time is the only thing wrong with
        // this record.
        QTest::addRow("negative best time")
            << QByteArray(R"({"gamesPlayed":1,"gamesWon":1,"bestTimeSeconds":-60})") << refused;
        QTest::addRow("more wins than games")
            << QByteArray(R"({"gamesPlayed":3,"gamesWon":50})") << refused;
        // Nine wins in nine games would allow a streak of 4. Only the best streak of 3 contradicts
        // it, since the best can never be below the current one.
        QTest::addRow("current streak above the best")
            << QByteArray(R"({"gamesPlayed":9,"gamesWon":9,"currentStreak":4,"bestStreak":3})")
            << refused;
        // The limits themselves are allowed: wins may equal games, and the current streak may
        // equal the best.
        QTest::addRow("as many wins as games")
            << QByteArray(R"({"gamesPlayed":3,"gamesWon":3,"currentStreak":3,"bestStreak":3})")
            << std::optional(statistics(
                   {{"gamesPlayed", 3}, {"gamesWon", 3}, {"currentStreak", 3}, {"bestStreak", 3}}));
        // The text inside the string is a valid object, but the reader must not parse it a second
        // time.
        QTest::addRow("top-level string") << QByteArray(R"("{}")") << refused;
    }

    void statisticsFromJson()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<GameStatistics>, expected);
        const auto actual = readStatistics(text.constData());
        QCOMPARE(actual.has_value(), expected.has_value());
        if (expected)
            QVERIFY(*actual == *expected);
    }

    // The rows follow 1000 + move bonus + time bonus + 100 per win in the streak. The move bonus
    // is 500 less 5 for each move above 52, the time bonus 500 less 2 for each second above 60,
    // and neither falls below 0 or rises above 500. For 80 moves, 200 seconds and a streak of 3
    // that is 1000 + 360 + 220 + 300 = 1880.
    void calculateScore_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("streak");
        QTest::addColumn<int>("score");
        QTest::addRow("full bonuses") << 52 << 60 << 1 << 2100;
        QTest::addRow("both bonuses reduced") << 80 << 200 << 3 << 1880;
        QTest::addRow("below the limits, no streak") << 40 << 30 << 0 << 2000;
        QTest::addRow("no bonuses") << 200 << 1000 << 1 << 1100;
        // 99 moves above 52 cost 495 points and leave 5; one more move uses up the bonus.
        QTest::addRow("last move point") << 151 << 60 << 0 << 1505;
        QTest::addRow("no move bonus from 152") << 152 << 60 << 0 << 1500;
        // 249 seconds above 60 cost 498 points and leave 2; at 310 seconds nothing is left.
        QTest::addRow("last time point") << 52 << 309 << 0 << 1502;
        QTest::addRow("no time bonus from 310") << 52 << 310 << 0 << 1500;
        // Five times this move count is 10000000000, far beyond an int. If the penalty wrapped
        // round, it could come out as a bonus.
        QTest::addRow("huge numbers do not wrap") << 2000000000 << 2000000000 << 0 << 1000;
    }

    void calculateScore()
    {
        QFETCH(int, moves);
        QFETCH(int, seconds);
        QFETCH(int, streak);
        QFETCH(int, score);
        QCOMPARE(GameStatistics::calculateScore(moves, seconds, streak), score);
    }

    // The operation is a small text: "win" with moves and seconds, "played" or "loss". Each row
    // gives the full record expected afterwards, so a field that changes by mistake fails the row
    // too.
    void updates_data()
    {
        QTest::addColumn<GameStatistics>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<GameStatistics>("after");

        // A game dealt before the statistics were reset is counted as played when it is won.
        QTest::addRow("first win after a reset")
            << GameStatistics::zero() << "win 80 200"
            << statistics({{"gamesPlayed", 1}, {"gamesWon", 1}, {"totalMoves", 80},
                   {"totalTimeSeconds", 200}, {"bestMoves", 80}, {"bestTimeSeconds", 200},
                   {"currentStreak", 1}, {"bestStreak", 1}, {"totalScore", 1680},
                   {"bestScore", 1680}});
        // Two games played but one won: the next win belongs to a deal already counted, so
        // gamesPlayed stays at 2 in the rows that use this record.
        const GameStatistics oneWin = statistics(
            {{"gamesPlayed", 2}, {"gamesWon", 1}, {"totalMoves", 60}, {"totalTimeSeconds", 70},
                {"bestMoves", 60}, {"bestTimeSeconds", 70}, {"currentStreak", 1}, {"bestStreak", 1},
                {"totalScore", 2000}, {"bestScore", 2000}});
        // Score 1000 + 0 + 0 + 200: lower than the best.
        QTest::addRow("worse win keeps the bests")
            << oneWin << "win 200 400"
            << statistics({{"gamesPlayed", 2}, {"gamesWon", 2}, {"totalMoves", 260},
                   {"totalTimeSeconds", 470}, {"bestMoves", 60}, {"bestTimeSeconds", 70},
                   {"currentStreak", 2}, {"bestStreak", 2}, {"totalScore", 3200},
                   {"bestScore", 2000}});
        // Equal moves, shorter time, higher score: 1000 + 460 + 500 + 200.
        QTest::addRow("equal moves, better time and score")
            << oneWin << "win 60 50"
            << statistics({{"gamesPlayed", 2}, {"gamesWon", 2}, {"totalMoves", 120},
                   {"totalTimeSeconds", 120}, {"bestMoves", 60}, {"bestTimeSeconds", 50},
                   {"currentStreak", 2}, {"bestStreak", 2}, {"totalScore", 4160},
                   {"bestScore", 2160}});
        const GameStatistics threeWins = statistics(
            {{"gamesPlayed", 3}, {"gamesWon", 3}, {"totalMoves", 200}, {"totalTimeSeconds", 300},
                {"bestMoves", 60}, {"bestTimeSeconds", 90}, {"currentStreak", 3}, {"bestStreak", 3},
                {"totalScore", 6000}, {"bestScore", 2200}});
        // A loss does not touch gamesPlayed, because the game was counted when it was dealt.
        GameStatistics afterLoss = threeWins;
        afterLoss.currentStreak = 0;
        QTest::addRow("loss ends the streak only") << threeWins << "loss" << afterLoss;
        // The current streak of 1 lies below the best of 3, so a win raises it to 2 and must leave
        // the best alone.
        GameStatistics lowerStreak = threeWins;
        lowerStreak.currentStreak = 1;
        GameStatistics lowerStreakWon = lowerStreak;
        // All three games were already won, so a fourth win has to raise the games played as well,
        // or there would be more wins than games.
        lowerStreakWon.gamesPlayed = 4; // the deal came before a reset, or the record is old
        lowerStreakWon.gamesWon = 4;
        lowerStreakWon.totalMoves = 252;
        lowerStreakWon.totalTimeSeconds = 360;
        lowerStreakWon.bestMoves = 52;
        lowerStreakWon.bestTimeSeconds = 60;
        lowerStreakWon.currentStreak = 2;
        // The win scores 1000 + 500 + 500 + 200 = 2200, which is added to 6000. It only equals the
        // best score, so that stays as it is.
        lowerStreakWon.totalScore = 8200;
        QTest::addRow("best streak stays above a new streak")
            << lowerStreak << "win 52 60" << lowerStreakWon;
        // The streak is already 0, and the loss is not counted as a game either.
        QTest::addRow("loss on zero") << GameStatistics::zero() << "loss" << GameStatistics::zero();

        // No counter wraps round: each stops at the largest int.
        constexpr int most = std::numeric_limits<int>::max();
        // With every total at its limit, adding even 1 would overflow. The best moves and time are
        // better than those of the win below, so they must stay.
        const GameStatistics full = statistics({{"gamesPlayed", most}, {"gamesWon", most},
            {"totalMoves", most}, {"totalTimeSeconds", most}, {"bestMoves", 52},
            {"bestTimeSeconds", 60}, {"currentStreak", most}, {"bestStreak", most},
            {"totalScore", most}, {"bestScore", 2100}});
        GameStatistics fullWon = full;
        fullWon.bestScore = most; // 1000 + 360 + 220 + 100 × the largest streak
        QTest::addRow("win with every counter at its maximum") << full << "win 80 200" << fullWon;
        GameStatistics fullPlayed = full;
        // The same moment that updates() passes for a "played" row; the two texts must be changed
        // together. With gamesPlayed already full, the date is the only field that moves.
        fullPlayed.lastPlayed = parseDateTime("2024-01-02T10:00:00.000");
        QTest::addRow("deal with every counter at its maximum") << full << "played" << fullPlayed;
        GameStatistics nearly = GameStatistics::zero();
        // Only 10 below the limit, so the total has to stop at the maximum although neither the
        // old total nor the added count is out of range by itself.
        nearly.totalMoves = most - 10;
        GameStatistics nearlyWon = nearly;
        nearlyWon.gamesPlayed = 1;
        nearlyWon.gamesWon = 1;
        nearlyWon.totalMoves = most;
        nearlyWon.totalTimeSeconds = 60;
        nearlyWon.bestMoves = most;
        nearlyWon.bestTimeSeconds = 60;
        nearlyWon.currentStreak = 1;
        nearlyWon.bestStreak = 1;
        // Scores 1000 + 0 + 500 + 100: the huge move count leaves no move bonus, while 60 seconds
        // still earn the full time bonus.
        nearlyWon.totalScore = 1600;
        nearlyWon.bestScore = 1600;
        QTest::addRow("a win of the largest move count")
            << nearly << QStringLiteral("win %1 60").arg(most) << nearlyWon;

        // Nothing negative reaches the statistics: a clock that ran backwards counts no time,
        // and so the full time bonus (1000 + 360 + 500 + 100).
        QTest::addRow("win with a negative time")
            << GameStatistics::zero() << "win 80 -3600"
            << statistics({{"gamesPlayed", 1}, {"gamesWon", 1}, {"totalMoves", 80},
                   {"totalTimeSeconds", 0}, {"bestMoves", 80}, {"bestTimeSeconds", 0},
                   {"currentStreak", 1}, {"bestStreak", 1}, {"totalScore", 1960},
                   {"bestScore", 1960}});
        // The count is taken as 0, both for the totals and for the score: 1000 + 500 + 220 + 100 =
        // 1820.
        QTest::addRow("win with a negative move count")
            << GameStatistics::zero() << "win -5 200"
            << statistics({{"gamesPlayed", 1}, {"gamesWon", 1}, {"totalMoves", 0},
                   {"totalTimeSeconds", 200}, {"bestMoves", 0}, {"bestTimeSeconds", 200},
                   {"currentStreak", 1}, {"bestStreak", 1}, {"totalScore", 1820},
                   {"bestScore", 1820}});
    }

    void updates()
    {
        QFETCH(GameStatistics, before);
        QFETCH(QString, operation);
        QFETCH(GameStatistics, after);
        // A "loss" or "played" row has a single word, so the words at 1 and 2 are read only for a
        // win.
        const QStringList words = operation.split(u' ');
        const GameStatistics copy = before;
        GameStatistics result;
        if (words[0] == u"win")
            result = before.recordWin(words[1].toInt(), words[2].toInt());
        else if (words[0] == u"played")
            result = before.recordGamePlayed(*parseDateTime("2024-01-02T10:00:00.000"));
        else
            result = before.recordLoss();
        // The records are compared as JSON text so that a failing row prints both records with all
        // their fields.
        QCOMPARE(QString::fromStdString(result.toJson().dump()),
            QString::fromStdString(after.toJson().dump()));
        QVERIFY(before == copy); // the old record is untouched
    }

    void gamePlayed()
    {
        const GameStatistics streak = statistics({{"gamesPlayed", 4}, {"currentStreak", 2}});
        const DateTime first = *parseDateTime("2024-01-02T10:00:00.000");
        const DateTime second = *parseDateTime("2024-01-02T10:05:00.500");
        // The second call works on the result of the first: the games go from 4 to 6, the date is
        // that of the later call, and the running streak of 2 is untouched by a deal.
        const GameStatistics twice = streak.recordGamePlayed(first).recordGamePlayed(second);
        QCOMPARE(twice.gamesPlayed, 6);
        QCOMPARE(twice.currentStreak, 2);
        QVERIFY(twice.lastPlayed == second);
        GameStatistics expected = streak;
        expected.gamesPlayed = 6;
        expected.lastPlayed = second;
        QVERIFY(twice == expected);

        // Without an argument the call takes the current time. The exact value cannot be known, so
        // it must lie between a reading taken before the call and one taken after it.
        const DateTime before = nowLocal();
        const GameStatistics now = GameStatistics::zero().recordGamePlayed();
        QVERIFY(now.lastPlayed && *now.lastPlayed >= before && *now.lastPlayed <= nowLocal());
    }

    void derived_data()
    {
        QTest::addColumn<GameStatistics>("statistics");
        QTest::addColumn<double>("winRate");
        QTest::addColumn<double>("averageMoves");
        QTest::addColumn<double>("averageScore");
        QTest::addColumn<int>("averageSeconds");

        QTest::addRow("nothing played") << GameStatistics::zero() << 0.0 << 0.0 << 0.0 << 0;
        // The averages divide by the games won, so a record without wins must give 0 instead of
        // dividing by zero.
        QTest::addRow("played, none won")
            << statistics({{"gamesPlayed", 4}}) << 0.0 << 0.0 << 0.0 << 0;
        // The win rate is a percentage of the games played, while the averages are taken per win:
        // 70 moves over one win give 70, not 70 / 3.
        QTest::addRow("one in three") << statistics({{"gamesPlayed", 3}, {"gamesWon", 1},
            {"totalMoves", 70}, {"totalTimeSeconds", 200}, {"totalScore", 1700}})
                                      << 100.0 / 3.0 << 70.0 << 1700.0 << 200;
        // 200 seconds over 3 wins are 66.67, and the whole seconds are cut to 66, not rounded to
        // 67. The other averages keep their fractions.
        QTest::addRow("average time truncated") << statistics({{"gamesPlayed", 3}, {"gamesWon", 3},
            {"totalMoves", 200}, {"totalTimeSeconds", 200}, {"totalScore", 5000}})
                                                << 100.0 << 200.0 / 3.0 << 5000.0 / 3.0 << 66;
    }

    void derived()
    {
        // The local name has to match the table column, and within this slot it hides the helper
        // function of the same name.
        QFETCH(GameStatistics, statistics);
        QFETCH(double, winRate);
        QFETCH(double, averageMoves);
        QFETCH(double, averageScore);
        QFETCH(int, averageSeconds);
        QCOMPARE(statistics.winRate(), winRate);
        QCOMPARE(statistics.averageMoves(), averageMoves);
        QCOMPARE(statistics.averageScore(), averageScore);
        QCOMPARE(statistics.averageTime().count(), averageSeconds);
    }

    void bestTime()
    {
        // Without a win the optional is empty, which keeps "no best yet" apart from a best time of
        // zero seconds.
        QVERIFY(!GameStatistics::zero().bestTime());
        const GameStatistics won = GameStatistics::zero().recordWin(70, 125);
        QVERIFY(won.bestTime() == std::chrono::seconds(125));
    }
};

// Creates a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
