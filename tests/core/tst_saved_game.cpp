/*
 * Checks that a game record survives being written as JSON and read back, and that the reader
 * answers a malformed record with an empty result instead of throwing. Two hand-built records feed
 * most of the tests: a small one whose exact text is spelled out, and a fuller one built on top of
 * it. Tests that need a variant change their own copy, so they share no mutable state and can run
 * in any order. Reading is tried both from text and from an already parsed JSON value, and the two
 * routes have to agree.
 */
#include <QtTest/QtTest>

#include <random>

#include "core_fixtures.h"
#include "engine/game_engine.h"
#include "models/game_state.h"

using namespace quillmar;
using fixtures::card;
using fixtures::position;
using Json = nlohmann::ordered_json;

namespace {

// Unwraps the parse result without checking it, so pass only literals that parseDateTime accepts.
DateTime local(const char *text)
{
    return parseDateTime(text).value();
}

// One card in column 0, the ace on foundation 0, and one past move that took the ace there from
// column 3. smallGameText is the written form of this record, so a value changed here must be
// changed there too.
GameState smallGame()
{
    GameState state = position({"5C"}, {"AH"});
    state.moveHistory.push_back({CardLocation::tableau(3), CardLocation::foundation(0), card("AH"),
        local("2024-03-05T10:20:30.123")});
    state.moveCount = 1;
    // Nonzero digits below the millisecond make the writer use six decimals, while the move above,
    // at exactly 123 ms, is written with three. The pair pins both widths in the expected text.
    state.startTime = local("2024-03-05T10:20:00.000123");
    return state;
}

// A game with history, redo list and every optional field set.
GameState recordedGame()
{
    GameState state = smallGame();
    // This source carries an explicit position of 2, while the factory-made destination has none.
    // The written form therefore shows both a number and a null for "position".
    state.redoStack.push_back({CardLocation {LocationType::tableau, 0, 2},
        CardLocation::tableau(12), card("5C"), local("2024-03-05T10:21:00.999999")});
    state.status = GameStatus::lost;
    state.endTime = local("2024-03-05T10:25:00.000");
    // This is -(2^53 + 1), which a double cannot hold exactly. A seed that passed through floating
    // point on its way to or from JSON would come back changed.
    state.seed = -9007199254740993;
    return state;
}

// Compared character for character, so key order, the absence of spaces and the explicit nulls are
// all part of the format. Suits and ranks are written as numbers counted from zero: "AH" is suit
// 0, rank 0 and "5C" is suit 2, rank 4. Some rows of reading_data edit this text by search and
// replace, and they depend on its exact spelling.
const char smallGameText[]
    = R"({"tableau":[[{"suit":2,"rank":4,"id":"5C"}],[],[],[],[],[],[],[],[],[],[],[],[]],)"
      R"("foundations":[[{"suit":0,"rank":0,"id":"AH"}],[],[],[]],)"
      R"("moveHistory":[{"from":{"type":0,"index":3,"position":null},)"
      R"("to":{"type":1,"index":0,"position":null},"card":{"suit":0,"rank":0,"id":"AH"},)"
      R"("timestamp":"2024-03-05T10:20:30.123"}],"redoStack":[],"status":1,"moveCount":1,)"
      R"("startTime":"2024-03-05T10:20:00.000123","endTime":null,"seed":null})";

} // namespace

// Qt Test runs each private slot as a test, and a slot named with the suffix _data supplies the
// rows for the slot of the same name without it.
class TestSavedGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exactText()
    {
        QCOMPARE(
            QString::fromStdString(smallGame().toJsonText()), QString::fromUtf8(smallGameText));
        // Only the parts that differ from the small game are compared here: a filled redo list, an
        // end time, a seed and another status.
        const GameState recorded = recordedGame();
        const Json json = recorded.toJson();
        QCOMPARE(QString::fromStdString(json["redoStack"].dump()),
            QStringLiteral(R"([{"from":{"type":0,"index":0,"position":2},)"
                           R"("to":{"type":0,"index":12,"position":null},)"
                           R"("card":{"suit":2,"rank":4,"id":"5C"},)"
                           R"("timestamp":"2024-03-05T10:21:00.999999"}])"));
        // A time on a whole second still gets three decimals.
        QCOMPARE(QString::fromStdString(json["endTime"].dump()),
            QStringLiteral(R"("2024-03-05T10:25:00.000")"));
        QCOMPARE(QString::fromStdString(json["seed"].dump()), QStringLiteral("-9007199254740993"));
        QCOMPARE(QString::fromStdString(json["status"].dump()), QStringLiteral("3"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addRow("empty record") << GameState::initial();
        QTest::addRow("small game") << smallGame();
        QTest::addRow("every field set") << recordedGame();
        GameState longId = smallGame();
        // A 70-character id, far longer than a normal one such as "5C", shows that ids are kept
        // whole and are not rebuilt from suit and rank.
        longId.tableau[5].push_back({Suit::spades, Rank::ten, CardId(std::string(70, 'x'))});
        longId.tableau[6].push_back({Suit::spades, Rank::nine, CardId("")});
        QTest::addRow("ids of other lengths") << longId;
        GameState oddIds = smallGame();
        // The quote, backslash and tab must be escaped in JSON, and the é takes more than one byte
        // in UTF-8, so this row checks that escaping and decoding undo each other.
        oddIds.tableau[7].push_back({Suit::spades, Rank::ten, CardId("quote\" back\\ é\t")});
        QTest::addRow("ids with escapes and UTF-8") << oddIds;
        GameState extremes = recordedGame();
        // The limits of each integer type must come back unchanged. A location index may even be
        // negative here, unlike moveCount, for which reading_data expects -1 to be refused.
        extremes.seed = std::numeric_limits<std::int64_t>::min();
        extremes.moveCount = std::numeric_limits<int>::max();
        extremes.moveHistory[0].from.index = std::numeric_limits<int>::min();
        // Zero is a real position and must not be confused with an absent one, which is written as
        // null.
        extremes.moveHistory[0].to.position = 0;
        QTest::addRow("extreme numbers") << extremes;
        GameState played = GameEngine::initializeGame();
        // Plays up to 30 hinted moves and calls undo after every fourth (i = 3, 7, ... 27), so a
        // full run has seven undos. It stops early if no hint is left. The unchecked dereference
        // of executeMove relies on a hint always being a legal move.
        for (int i = 0; i < 30; ++i) {
            const auto hints = GameEngine::getHints(played);
            if (hints.empty())
                break;
            played = *GameEngine::executeMove(played, hints[0].from, hints[0].to);
            if (i % 4 == 3)
                played = *GameEngine::undo(played);
        }
        QTest::addRow("dealt and played") << played;
    }
    void roundTrip()
    {
        QFETCH(GameState, state);
        const std::string text = state.toJsonText();
        const auto read = GameState::fromJsonText(text);
        // A failed QVERIFY leaves the function, which is what makes the dereferences below valid.
        QVERIFY(read);
        QCOMPARE(*read, state);
        // Writing the record again also catches a difference that the equality operator might not
        // look at.
        QCOMPARE(read->toJsonText(), text);
        // The text is the compact form of the JSON object, and reads back the same either way.
        QCOMPARE(text, state.toJson().dump());
        QCOMPARE(GameState::fromJson(Json::parse(text)), read);
    }

    // Each row changes one value of a readable record (the recorded game) at a JSON pointer,
    // or removes it when the value is empty, or replaces the whole text when the pointer is "".
    void reading_data()
    {
        QTest::addColumn<QString>("pointer");
        // The value is itself JSON text, so a string needs its own quotes inside the literal: 1 is
        // a number, while "1" with quotes is a string.
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("readable");
        // The recorded game already has status 3, so this row changes nothing and proves that the
        // base record is readable. Without it, the refusals below could have some other cause.
        QTest::addRow("untouched") << "/status"
                                   << "3" << true;
        // No string in the small game contains a comma, so the replacement only adds space between
        // tokens.
        QTest::addRow("white space")
            << "" << QString::fromUtf8(smallGameText).replace(",", " , ") << true;
        QTest::addRow("keys in another order")
            << ""
            << R"({"seed":null,"status":1,"moveCount":0,"redoStack":[],"moveHistory":[],)"
               R"("foundations":[[],[],[],[]],"tableau":[[],[],[],[],[],[],[],[],[],[],[],[],[]]})"
            << true;
        // 01 is not valid JSON, so it has to be placed in the whole text. Given as a value at a
        // pointer, it would make Json::parse throw inside the test itself.
        QTest::addRow("number with a leading zero")
            << "" << QString::fromUtf8(smallGameText).replace("\"status\":1", "\"status\":01")
            << false;
        QTest::addRow("negative zero") << "/moveCount"
                                       << "-0" << true;
        QTest::addRow("unknown key ignored") << "/extra"
                                             << R"({"a":[1.5]})" << true;
        QTest::addRow("endTime missing") << "/endTime"
                                         << "" << true;
        QTest::addRow("seed missing") << "/seed"
                                      << "" << true;
        QTest::addRow("startTime null") << "/startTime"
                                        << "null" << true;
        QTest::addRow("position missing") << "/redoStack/0/from/position"
                                          << "" << true;
        QTest::addRow("time with zone") << "/endTime"
                                        << R"("2024-03-05T09:25:00Z")" << true;
        // The largest signed 64-bit number. The last row goes one higher, which still parses as an
        // unsigned JSON number, so the reader has to check the range itself.
        QTest::addRow("large seed") << "/seed"
                                    << "9223372036854775807" << true;
        QTest::addRow("not JSON") << ""
                                  << R"({"tableau":)" << false;
        QTest::addRow("empty text") << ""
                                    << "" << false;
        QTest::addRow("array at the top") << ""
                                          << "[]" << false;
        QTest::addRow("text after the object")
            << "" << QString::fromUtf8(smallGameText) + "x" << false;
        QTest::addRow("status 4") << "/status"
                                  << "4" << false;
        QTest::addRow("status -1") << "/status"
                                   << "-1" << false;
        // Equal in value to a valid status, but JSON holds it as a floating-point number, and the
        // reader insists on an integer.
        QTest::addRow("status 1.0") << "/status"
                                    << "1.0" << false;
        QTest::addRow("status 1e0") << "/status"
                                    << "1e0" << false;
        QTest::addRow("status as text") << "/status"
                                        << R"("1")" << false;
        QTest::addRow("moveCount missing") << "/moveCount"
                                           << "" << false;
        QTest::addRow("moveCount null") << "/moveCount"
                                        << "null" << false;
        QTest::addRow("moveCount negative") << "/moveCount"
                                            << "-1" << false;
        // One more than the largest 32-bit int, so a reader that merely narrowed the number would
        // get a wrong count instead of refusing.
        QTest::addRow("moveCount too large") << "/moveCount"
                                             << "2147483648" << false;
        QTest::addRow("tableau missing") << "/tableau"
                                         << "" << false;
        // Removing index 12, the last of 13 columns, leaves 12. In the next row "-" is the JSON
        // pointer token for the place after the last element, so assigning there appends a
        // fourteenth.
        QTest::addRow("tableau of 12 arrays") << "/tableau/12"
                                              << "" << false;
        QTest::addRow("tableau of 14 arrays") << "/tableau/-"
                                              << "[]" << false;
        // An empty object has no elements to loop over and could pass for an empty list, so the
        // reader has to check the type as well.
        QTest::addRow("tableau as an object") << "/tableau"
                                              << "{}" << false;
        QTest::addRow("column as an object") << "/tableau/3"
                                             << "{}" << false;
        QTest::addRow("card as text") << "/tableau/0/0"
                                      << R"("5C")" << false;
        // Ranks count from zero, so a king is 12 and 13 is the first value out of range.
        QTest::addRow("rank 13") << "/tableau/0/0/rank"
                                 << "13" << false;
        QTest::addRow("suit 4") << "/tableau/0/0/suit"
                                << "4" << false;
        QTest::addRow("rank 4.0") << "/tableau/0/0/rank"
                                  << "4.0" << false;
        QTest::addRow("id missing") << "/tableau/0/0/id"
                                    << "" << false;
        QTest::addRow("id as a number") << "/tableau/0/0/id"
                                        << "5" << false;
        QTest::addRow("foundations of 3 arrays") << "/foundations/3"
                                                 << "" << false;
        QTest::addRow("foundations of 5 arrays") << "/foundations/-"
                                                 << "[]" << false;
        QTest::addRow("foundation card rank -1") << "/foundations/0/0/rank"
                                                 << "-1" << false;
        QTest::addRow("moveHistory missing") << "/moveHistory"
                                             << "" << false;
        QTest::addRow("moveHistory as an object") << "/moveHistory"
                                                  << "{}" << false;
        QTest::addRow("redoStack null") << "/redoStack"
                                        << "null" << false;
        QTest::addRow("move as a number") << "/moveHistory/0"
                                          << "7" << false;
        QTest::addRow("move without from") << "/moveHistory/0/from"
                                           << "" << false;
        QTest::addRow("location type 2") << "/moveHistory/0/from/type"
                                         << "2" << false;
        QTest::addRow("location index as text") << "/moveHistory/0/to/index"
                                                << R"("0")" << false;
        QTest::addRow("location index 1e0") << "/moveHistory/0/to/index"
                                            << "1e0" << false;
        QTest::addRow("position 1.5") << "/redoStack/0/from/position"
                                      << "1.5" << false;
        QTest::addRow("move card rank 13") << "/moveHistory/0/card/rank"
                                           << "13" << false;
        QTest::addRow("timestamp missing") << "/moveHistory/0/timestamp"
                                           << "" << false;
        QTest::addRow("timestamp unreadable") << "/redoStack/0/timestamp"
                                              << R"("yesterday")" << false;
        // Unlike startTime and endTime, which may be null, the time of a move is required.
        QTest::addRow("timestamp null") << "/moveHistory/0/timestamp"
                                        << "null" << false;
        // Well formed, but no such day exists: February 2024 ends on the 29th.
        QTest::addRow("startTime 30 February") << "/startTime"
                                               << R"("2024-02-30T10:00:00.000")" << false;
        QTest::addRow("startTime as a number") << "/startTime"
                                               << "5" << false;
        QTest::addRow("endTime empty text") << "/endTime"
                                            << R"("")" << false;
        QTest::addRow("seed as text") << "/seed"
                                      << R"("7")" << false;
        QTest::addRow("seed 1.5") << "/seed"
                                  << "1.5" << false;
        QTest::addRow("seed beyond 64 bits") << "/seed"
                                             << "9223372036854775808" << false;
    }
    // Builds the damaged text, reads it, and compares the outcome with the row's flag. Rows with a
    // pointer start from a fresh recorded game, so each one tests a single change.
    void reading()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        QFETCH(bool, readable);
        std::string text;
        if (pointer.isEmpty()) {
            text = value.toStdString();
        } else {
            Json json = recordedGame().toJson();
            const Json::json_pointer where(pointer.toStdString());
            // The parent must already exist, since at() throws otherwise. The last part of the
            // pointer may be new, as in /extra, because the assignment below creates it.
            Json &parent = json.at(where.parent_pointer());
            // An array element is erased by its index and an object member by its key: /tableau/12
            // erases element 12, /seed erases the member "seed".
            if (value.isEmpty() && parent.is_array())
                parent.erase(std::stoul(where.back()));
            else if (value.isEmpty())
                parent.erase(where.back());
            else
                json[where] = Json::parse(value.toStdString());
            text = json.dump();
        }
        const auto read = GameState::fromJsonText(text);
        QCOMPARE(read.has_value(), readable);
        // Both readers must give the same answer, and two empty results count as equal. Rows that
        // replace the whole text are left out, because some of those texts are not JSON and
        // Json::parse would throw here.
        if (!pointer.isEmpty())
            QCOMPARE(GameState::fromJson(Json::parse(text)), read);
        if (readable && (pointer == "/endTime" || pointer == "/seed") && value.isEmpty()) {
            // A missing key reads like null.
            GameState expected = recordedGame();
            if (pointer == "/endTime")
                expected.endTime.reset();
            else
                expected.seed.reset();
            QCOMPARE(*read, expected);
        }
    }

    void positionIsKeptAndCompared()
    {
        const auto read
            = CardLocation::fromJson(Json::parse(R"({"type":0,"index":4,"position":2})"));
        QVERIFY(read);
        QCOMPARE(read->position, std::optional<int>(2));
        QCOMPARE(read->index, 4);
        // tableau(4) names the same column without a position, so equality has to take the
        // position into account.
        QVERIFY(!(*read == CardLocation::tableau(4)));
        QCOMPARE(QString::fromStdString(read->toJson().dump()),
            QStringLiteral(R"({"type":0,"index":4,"position":2})"));
    }

    void readingNeverThrowsOnArbitraryValues()
    {
        // Random replacements anywhere in a record: the reader answers, it never throws.
        const Json base = recordedGame().toJson();
        // The last number is too large for 64 bits, so the JSON library stores it as a
        // floating-point value.
        const std::vector<std::string> values {
            "null", "0", "-1", "1.0", "\"x\"", "[]", "{}", "true", "99999999999999999999"};
        std::vector<Json::json_pointer> pointers;
        // Flattening gives one entry per leaf, keyed by its JSON pointer; an empty array counts as
        // a leaf.
        const Json flat = base.flatten();
        for (auto it = flat.begin(); it != flat.end(); ++it) {
            Json::json_pointer p(it.key());
            // Adds the leaf and each of its ancestors except the root: /tableau/0/0/id also yields
            // /tableau/0/0, /tableau/0 and /tableau. Shared ancestors are listed repeatedly
            // (/tableau 15 times, for three card fields and twelve empty columns), which only
            // repeats work.
            while (!p.empty()) {
                pointers.push_back(p);
                p = p.parent_pointer();
            }
        }
        for (const auto &p : pointers) {
            for (const auto &v : values) {
                // A fresh copy for each pair keeps earlier replacements from piling up, and keeps
                // every pointer valid.
                Json json = base;
                json[p] = Json::parse(v);
                try {
                    (void)GameState::fromJson(json);
                } catch (...) {
                    // Names the place and the value, so a failure can be reproduced with a single
                    // replacement.
                    QFAIL(("threw at " + p.to_string() + " = " + v).c_str());
                }
            }
        }
    }
};

// Creates no application object, since nothing in these tests needs an event loop. The .moc file
// has to be included because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestSavedGame)
#include "tst_saved_game.moc"
