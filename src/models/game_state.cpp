/*
 * Holds the operations on one game's record: copying it with changes, looking up cards, measuring
 * play time and turning it into JSON and back. Text has two routes: toJsonText() and the compact
 * reader handle the one exact form the program writes, while toJson() and fromJson() work on a
 * JSON tree, and fromJsonText() tries the first before the second. Both routes must agree on key
 * names, key order and allowed ranges, so a new field has to be added to all four places together.
 * Each reader fills a local state and hands it out only when the whole input has been accepted.
 */
#include "models/game_state.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "models/json_read.h"

namespace quillmar {

namespace {

using Json = nlohmann::ordered_json;

Json pilesToJson(const std::vector<Pile> &piles)
{
    Json array = Json::array();
    for (const Pile &pile : piles) {
        Json cards = Json::array();
        for (const PlayingCard &card : pile)
            cards.push_back(card.toJson());
        array.push_back(std::move(cards));
    }
    return array;
}

Json movesToJson(const std::vector<GameMove> &moves)
{
    Json array = Json::array();
    for (const GameMove &move : moves)
        array.push_back(move.toJson());
    return array;
}

// A default Json is null, so an absent time still keeps its key in the object.
Json optionalTimeToJson(const std::optional<DateTime> &time)
{
    return time ? Json(formatDateTime(*time)) : Json();
}

// Checks the number of piles before reading any, while a single pile may have any length, even
// zero. On failure `out` can hold the piles read so far, so callers must throw the whole state
// away when this answers false.
bool readPiles(const Json &json, std::string_view key, std::size_t count, std::vector<Pile> &out)
{
    const Json *array = json_read::member(json, key);
    if (!array || !array->is_array() || array->size() != count)
        return false;
    out.clear();
    out.reserve(count);
    for (const Json &pileJson : *array) {
        if (!pileJson.is_array())
            return false;
        Pile pile;
        pile.reserve(pileJson.size());
        for (const Json &cardJson : pileJson) {
            auto card = PlayingCard::fromJson(cardJson);
            if (!card)
                return false;
            pile.push_back(std::move(*card));
        }
        out.push_back(std::move(pile));
    }
    return true;
}

// Takes a list of any length, including an empty one. As with readPiles(), `out` may be partly
// filled when one bad move makes this answer false.
bool readMoves(const Json &json, std::string_view key, std::vector<GameMove> &out)
{
    const Json *array = json_read::member(json, key);
    if (!array || !array->is_array())
        return false;
    out.clear();
    out.reserve(array->size());
    for (const Json &moveJson : *array) {
        auto move = GameMove::fromJson(moveJson);
        if (!move)
            return false;
        out.push_back(std::move(*move));
    }
    return true;
}

// The compact text is written and read directly for the records the program makes: building
// and walking a JSON tree costs several times more. The text is the same as toJson().dump(),
// and anything the fast reader does not expect goes through fromJson(), which decides.
namespace compact {

// Builds the digits backwards from the end of the buffer: -305 puts down 5, 0, 3 and then the
// minus sign. The longest value needs 20 characters, a sign and 19 digits, so 24 are enough.
void appendInteger(std::string &out, std::int64_t value)
{
    char buffer[24];
    char *end = buffer + sizeof buffer;
    char *p = end;
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude
    // 9223372036854775808 does not fit the signed type.
    std::uint64_t magnitude
        = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The test comes after the body so that zero still gets its one digit.
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

// Scans first and appends only afterwards, so when one character needs the library, nothing has
// been written yet and dump() supplies the whole string, quotes included. The replace handler puts
// U+FFFD in place of invalid UTF-8, where the default handler would throw.
void appendString(std::string &out, std::string_view value)
{
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            // Escapes and UTF-8 checks are the JSON library's job.
            out += Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    out += value;
    out += '"';
}

// The literals here and in Reader::card() must stay the same text; a difference would send every
// record with a card in it to the slower JSON tree.
void appendCard(std::string &out, const PlayingCard &card)
{
    out += "{\"suit\":";
    appendInteger(out, static_cast<int>(card.suit));
    out += ",\"rank\":";
    appendInteger(out, static_cast<int>(card.rank));
    out += ",\"id\":";
    appendString(out, card.id.view());
    out += '}';
}

void appendPiles(std::string &out, const std::vector<Pile> &piles)
{
    out += '[';
    for (std::size_t i = 0; i < piles.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '[';
        for (std::size_t k = 0; k < piles[i].size(); ++k) {
            if (k > 0)
                out += ',';
            appendCard(out, piles[i][k]);
        }
        out += ']';
    }
    out += ']';
}

void appendLocation(std::string &out, const CardLocation &location)
{
    out += "{\"type\":";
    appendInteger(out, static_cast<int>(location.type));
    out += ",\"index\":";
    appendInteger(out, location.index);
    out += ",\"position\":";
    if (location.position)
        appendInteger(out, *location.position);
    else
        out += "null";
    out += '}';
}

void appendMoves(std::string &out, const std::vector<GameMove> &moves)
{
    out += '[';
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const GameMove &move = moves[i];
        if (i > 0)
            out += ',';
        out += "{\"from\":";
        appendLocation(out, move.from);
        out += ",\"to\":";
        appendLocation(out, move.to);
        out += ",\"card\":";
        appendCard(out, move.card);
        // The time text goes between the quotes without escaping, so formatDateTime() must not
        // produce a quote, a backslash or a control character.
        out += ",\"timestamp\":\"";
        out += formatDateTime(move.timestamp);
        out += "\"}";
    }
    out += ']';
}

void appendOptionalTime(std::string &out, const std::optional<DateTime> &time)
{
    if (time) {
        out += '"';
        out += formatDateTime(*time);
        out += '"';
    } else {
        out += "null";
    }
}

// Reads the text exactly as appendXxx() writes it; answers false at the first difference.
class Reader
{
public:
    // Keeps only pointers into `text`, so the characters must outlive the reader. The position
    // moves forward only and is not restored when a compound read such as card() fails; after such
    // a failure the reader is of no further use.
    explicit Reader(std::string_view text)
        : m_p(text.data())
        , m_end(text.data() + text.size())
    { }

    bool atEnd() const { return m_p == m_end; }

    // Moves on only after a full match. Callers rely on this to try "null" first and then read a
    // number or a time from the same place.
    bool literal(std::string_view expected)
    {
        if (static_cast<std::size_t>(m_end - m_p) < expected.size()
            || std::memcmp(m_p, expected.data(), expected.size()) != 0)
            return false;
        m_p += expected.size();
        return true;
    }

    bool peek(char c) const { return m_p != m_end && *m_p == c; }

    // An integer without fraction, exponent or leading zeros, within [min, max].
    bool integer(std::int64_t min, std::int64_t max, std::int64_t &out)
    {
        const bool negative = peek('-');
        if (negative)
            ++m_p;
        if (m_p == m_end || *m_p < '0' || *m_p > '9')
            return false;
        // JSON forbids leading zeros: "0" passes, "07" is refused here.
        if (*m_p == '0' && m_p + 1 != m_end && m_p[1] >= '0' && m_p[1] <= '9')
            return false;
        std::uint64_t magnitude = 0;
        int digits = 0;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9') {
            // Eighteen digits reach at most 999999999999999999, which is below the int64 limit, so
            // neither the sum nor the later negation can overflow. A 19-digit seed therefore takes
            // the route through the JSON tree.
            if (++digits > 18)
                return false; // the full reader handles the largest numbers
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(*m_p++ - '0');
        }
        // Without this, 12.0 or 1e3 would pass for its leading digits 12 or 1.
        if (m_p != m_end && (*m_p == '.' || *m_p == 'e' || *m_p == 'E'))
            return false;
        const auto value = negative ? -static_cast<std::int64_t>(magnitude)
                                    : static_cast<std::int64_t>(magnitude);
        if (value < min || value > max)
            return false;
        out = value;
        return true;
    }

    bool integer(int min, int max, int &out)
    {
        // The range is checked in 64 bits against int limits, so the cast below cannot lose part
        // of the value.
        std::int64_t value = 0;
        if (!integer(std::int64_t {min}, std::int64_t {max}, value))
            return false;
        out = static_cast<int>(value);
        return true;
    }

    // A string of printable ASCII without escapes.
    bool string(std::string_view &out)
    {
        if (!peek('"'))
            return false;
        // The result is a view of the input between the quotes, not a copy, and is valid only as
        // long as the input text. That works because a string with a backslash is refused, so
        // there is nothing to decode.
        const char *start = ++m_p;
        while (m_p != m_end && *m_p != '"') {
            const auto byte = static_cast<unsigned char>(*m_p);
            if (byte < 0x20 || byte >= 0x7f || byte == '\\')
                return false;
            ++m_p;
        }
        // The text ended before the closing quote.
        if (m_p == m_end)
            return false;
        out = std::string_view(start, static_cast<std::size_t>(m_p - start));
        ++m_p;
        return true;
    }

    // The reads run from left to right and stop at the first mismatch, so their order is the order
    // of the text. The ranges guarantee that both casts give existing ordinals, and `out` changes
    // only after the closing brace has matched.
    bool card(PlayingCard &out)
    {
        int suit = 0;
        int rank = 0;
        std::string_view id;
        if (!literal("{\"suit\":") || !integer(0, suitCount - 1, suit) || !literal(",\"rank\":")
            || !integer(0, rankCount - 1, rank) || !literal(",\"id\":") || !string(id)
            || !literal("}"))
            return false;
        out = PlayingCard {static_cast<Suit>(suit), static_cast<Rank>(rank), CardId(id)};
        return true;
    }

    bool piles(std::size_t count, std::vector<Pile> &out)
    {
        out.clear();
        out.reserve(count);
        if (!literal("["))
            return false;
        // At the end of the text peek() is false and the next literal() fails, so a text cut short
        // leaves these loops with false instead of running past the end.
        while (!peek(']')) {
            // A comma is due before each element but the first, and the opening bracket must
            // follow it: "[[],[]]" gives two empty piles, while "[[],]" fails.
            if (!out.empty() && !literal(","))
                return false;
            if (!literal("["))
                return false;
            Pile pile;
            while (!peek(']')) {
                if (!pile.empty() && !literal(","))
                    return false;
                PlayingCard c;
                if (!card(c))
                    return false;
                pile.push_back(std::move(c));
            }
            // Steps over the closing bracket that peek() has just seen.
            ++m_p;
            out.push_back(std::move(pile));
        }
        ++m_p;
        // The count is compared only here, after the full list, so a list with too few or too many
        // piles is read and then refused.
        return out.size() == count;
    }

    bool location(CardLocation &out)
    {
        int type = 0;
        // Only the type is limited to known ordinals. The index may be any int, as in
        // CardLocation::fromJson(); topCardPtr() does the check against the real piles.
        if (!literal("{\"type\":") || !integer(0, 1, type) || !literal(",\"index\":")
            || !integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), out.index)
            || !literal(",\"position\":"))
            return false;
        out.type = static_cast<LocationType>(type);
        if (literal("null")) {
            out.position.reset();
        } else {
            int position = 0;
            if (!integer(
                    std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), position))
                return false;
            out.position = position;
        }
        return literal("}");
    }

    bool time(DateTime &out)
    {
        std::string_view textValue;
        if (!string(textValue))
            return false;
        // The characters have only been checked as plain ASCII; whether they form a date is for
        // parseDateTime() to say, as in the tree reader.
        const auto parsed = parseDateTime(textValue);
        if (!parsed)
            return false;
        out = *parsed;
        return true;
    }

    bool optionalTime(std::optional<DateTime> &out)
    {
        if (literal("null")) {
            out.reset();
            return true;
        }
        DateTime value {};
        if (!time(value))
            return false;
        out = value;
        return true;
    }

    bool moves(std::vector<GameMove> &out)
    {
        out.clear();
        if (!literal("["))
            return false;
        while (!peek(']')) {
            if (!out.empty() && !literal(","))
                return false;
            // The timestamp is given explicitly because the member's default calls nowLocal(),
            // which would read the clock for each move only to be overwritten.
            GameMove move {CardLocation {}, CardLocation {}, PlayingCard {}, DateTime {}};
            if (!literal("{\"from\":") || !location(move.from) || !literal(",\"to\":")
                || !location(move.to) || !literal(",\"card\":") || !card(move.card)
                || !literal(",\"timestamp\":") || !time(move.timestamp) || !literal("}"))
                return false;
            out.push_back(std::move(move));
        }
        ++m_p;
        return true;
    }

private:
    const char *m_p;
    const char *m_end;
};

// Walks the whole record in the one key order toJsonText() writes. An empty result means only that
// the text is not in this exact form; it may still be valid JSON that fromJson() accepts.
std::optional<GameState> readCompact(std::string_view input)
{
    Reader reader(input);
    GameState state;
    int status = 0;
    if (!reader.literal("{\"tableau\":") || !reader.piles(tableauColumnCount, state.tableau)
        || !reader.literal(",\"foundations\":") || !reader.piles(foundationCount, state.foundations)
        || !reader.literal(",\"moveHistory\":") || !reader.moves(state.moveHistory)
        || !reader.literal(",\"redoStack\":") || !reader.moves(state.redoStack)
        || !reader.literal(",\"status\":") || !reader.integer(0, 3, status)
        || !reader.literal(",\"moveCount\":")
        || !reader.integer(0, std::numeric_limits<int>::max(), state.moveCount)
        || !reader.literal(",\"startTime\":") || !reader.optionalTime(state.startTime)
        || !reader.literal(",\"endTime\":") || !reader.optionalTime(state.endTime)
        || !reader.literal(",\"seed\":"))
        return std::nullopt;
    // The range 0 to 3 read above covers the four GameStatus values, so the cast gives a named
    // one.
    state.status = static_cast<GameStatus>(status);
    if (!reader.literal("null")) {
        std::int64_t seed = 0;
        if (!reader.integer(std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::int64_t>::max(), seed))
            return std::nullopt;
        state.seed = seed;
    }
    // Even a line break after the closing brace is refused here and left to the full parser.
    if (!reader.literal("}") || !reader.atEnd())
        return std::nullopt;
    return state;
}

} // namespace compact

} // namespace

// A default GameState has no piles at all; the 13 and 4 empty ones are needed because the readers
// refuse any other count.
GameState GameState::initial()
{
    GameState state;
    state.tableau.resize(tableauColumnCount);
    state.foundations.resize(foundationCount);
    return state;
}

GameState GameState::copyWith(const GameStateChanges &changes) const
{
    GameState next;
    next.tableau = changes.tableau ? *changes.tableau : tableau;
    next.foundations = changes.foundations ? *changes.foundations : foundations;
    next.moveHistory = changes.moveHistory ? *changes.moveHistory : moveHistory;
    next.redoStack = changes.redoStack ? *changes.redoStack : redoStack;
    next.status = changes.status.value_or(status);
    next.moveCount = changes.moveCount.value_or(moveCount);
    next.startTime = startTime;
    next.endTime = changes.endTime ? *changes.endTime : endTime;
    next.seed = seed;
    return next;
}

// The lists present in `changes` are left moved-from, so the caller must not read them afterwards.
// Lists that are absent are still copied, since this state is const and stays intact.
GameState GameState::copyWith(GameStateChanges &&changes) const
{
    GameState next;
    next.tableau = changes.tableau ? std::move(*changes.tableau) : tableau;
    next.foundations = changes.foundations ? std::move(*changes.foundations) : foundations;
    next.moveHistory = changes.moveHistory ? std::move(*changes.moveHistory) : moveHistory;
    next.redoStack = changes.redoStack ? std::move(*changes.redoStack) : redoStack;
    next.status = changes.status.value_or(status);
    next.moveCount = changes.moveCount.value_or(moveCount);
    next.startTime = startTime;
    next.endTime = changes.endTime ? *changes.endTime : endTime;
    next.seed = seed;
    return next;
}

// The pointer goes stale as soon as the pile is changed or the state is destroyed; getTopCard()
// gives a copy that does not.
const PlayingCard *GameState::topCardPtr(const CardLocation &location) const
{
    const std::vector<Pile> *piles = nullptr;
    if (location.type == LocationType::tableau)
        piles = &tableau;
    else if (location.type == LocationType::foundation)
        piles = &foundations;
    else
        return nullptr;
    // Compared with the real size, so a default state without piles gives nullptr as well.
    if (location.index < 0 || static_cast<std::size_t>(location.index) >= piles->size())
        return nullptr;
    const Pile &pile = (*piles)[static_cast<std::size_t>(location.index)];
    return pile.empty() ? nullptr : &pile.back();
}

std::optional<PlayingCard> GameState::getTopCard(const CardLocation &location) const
{
    if (const PlayingCard *card = topCardPtr(location))
        return *card;
    return std::nullopt;
}

int GameState::totalFoundationCards() const
{
    std::size_t total = 0;
    for (const Pile &pile : foundations)
        total += pile.size();
    return static_cast<int>(total);
}

std::optional<std::chrono::microseconds> GameState::elapsedTime() const
{
    return elapsedTime(nowLocal());
}

// Adds up the forward steps from the start through each move to the end. Start 10:00, a move at
// 10:05, then the clock is set back, a move at 9:10 and the end at 9:20 gives 5 + 0 + 10 = 15
// minutes, where end minus start would be -40. The history must be in playing order, and moves on
// the redo stack do not count.
std::optional<std::chrono::microseconds> GameState::elapsedTime(DateTime now) const
{
    if (!startTime)
        return std::nullopt;
    // With a wall clock that only runs forward this is end - start; every backward step of the
    // clock is left out instead of being subtracted.
    std::chrono::microseconds total {0};
    DateTime previous = *startTime;
    const auto step = [&total, &previous](DateTime next) {
        if (next > previous)
            total += next - previous;
        // Follows the clock backwards too, so the next step is measured from the new reading;
        // keeping the old one would lose the 10 minutes after 9:10 in the example.
        previous = next;
    };
    for (const GameMove &move : moveHistory)
        step(move.timestamp);
    // A stored end time takes precedence over `now`, so the time of a finished game stands still.
    step(endTime ? *endTime : now);
    return total;
}

int GameState::elapsedSeconds() const
{
    return elapsedSeconds(nowLocal());
}

int GameState::elapsedSeconds(DateTime now) const
{
    const auto elapsed = elapsedTime(now);
    if (!elapsed)
        return 0;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*elapsed).count();
    // Capped while still 64 bits wide, because narrowing first could turn a large count into a
    // wrong or negative number.
    return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

// One offset for all times leaves the differences between them unchanged. For a game without an
// end time, `now` is not part of the state, so the caller has to move it by the same offset to get
// the same elapsed time.
GameState GameState::shiftedInTime(std::chrono::microseconds offset) const
{
    GameState shifted = *this;
    if (shifted.startTime)
        *shifted.startTime += offset;
    if (shifted.endTime)
        *shifted.endTime += offset;
    for (auto *moves : {&shifted.moveHistory, &shifted.redoStack}) {
        for (GameMove &move : *moves)
            move.timestamp += offset;
    }
    return shifted;
}

// An ordered_json keeps keys in the order they are first assigned, so the order of these lines is
// the order of the text and must match toJsonText().
nlohmann::ordered_json GameState::toJson() const
{
    Json json = Json::object();
    json["tableau"] = pilesToJson(tableau);
    json["foundations"] = pilesToJson(foundations);
    json["moveHistory"] = movesToJson(moveHistory);
    json["redoStack"] = movesToJson(redoStack);
    json["status"] = static_cast<int>(status);
    json["moveCount"] = moveCount;
    json["startTime"] = optionalTimeToJson(startTime);
    json["endTime"] = optionalTimeToJson(endTime);
    json["seed"] = seed ? Json(*seed) : Json();
    return json;
}

// Looks members up by key, so their order does not matter and extra keys are ignored. The times
// and the seed may be missing or null and are then absent; the other six keys are required.
std::optional<GameState> GameState::fromJson(const nlohmann::ordered_json &json)
{
    using namespace json_read;
    if (!json.is_object())
        return std::nullopt;
    GameState state;
    int status = 0;
    if (!readPiles(json, "tableau", tableauColumnCount, state.tableau)
        || !readPiles(json, "foundations", foundationCount, state.foundations)
        || !readMoves(json, "moveHistory", state.moveHistory)
        || !readMoves(json, "redoStack", state.redoStack) || !intIn(json, "status", 0, 3, status)
        || !intIn(json, "moveCount", 0, std::numeric_limits<int>::max(), state.moveCount)
        || !optionalDateTime(json, "startTime", state.startTime)
        || !optionalDateTime(json, "endTime", state.endTime))
        return std::nullopt;
    state.status = static_cast<GameStatus>(status);
    const Json *seed = member(json, "seed");
    if (seed && !seed->is_null()) {
        std::int64_t value = 0;
        // The full int64 range is allowed, so this only refuses values that are not integers or do
        // not fit, such as 1.0 or 9223372036854775808.
        if (!integerValue(*seed, std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::int64_t>::max(), value))
            return std::nullopt;
        state.seed = value;
    }
    return state;
}

std::string GameState::toJsonText() const
{
    std::size_t cards = 0;
    for (const Pile &pile : tableau)
        cards += pile.size();
    std::string out;
    // Only an estimate to avoid repeated growth: 52 cards and 10 moves reserve 256 + 2496 + 1800 =
    // 4552 bytes. A longer text still works, at the cost of a reallocation.
    out.reserve(256 + 48 * (cards + static_cast<std::size_t>(totalFoundationCards()))
        + 180 * (moveHistory.size() + redoStack.size()));
    out += "{\"tableau\":";
    compact::appendPiles(out, tableau);
    out += ",\"foundations\":";
    compact::appendPiles(out, foundations);
    out += ",\"moveHistory\":";
    compact::appendMoves(out, moveHistory);
    out += ",\"redoStack\":";
    compact::appendMoves(out, redoStack);
    out += ",\"status\":";
    compact::appendInteger(out, static_cast<int>(status));
    out += ",\"moveCount\":";
    compact::appendInteger(out, moveCount);
    out += ",\"startTime\":";
    compact::appendOptionalTime(out, startTime);
    out += ",\"endTime\":";
    compact::appendOptionalTime(out, endTime);
    out += ",\"seed\":";
    if (seed)
        compact::appendInteger(out, *seed);
    else
        out += "null";
    out += '}';
    return out;
}

std::optional<GameState> GameState::fromJsonText(std::string_view text)
{
    // This result is returned without another check, so the compact reader must never accept a
    // text that fromJson() would refuse or read differently.
    if (auto state = compact::readCompact(text))
        return state;
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) // also the "discarded" value of a parse error
        return std::nullopt;
    return fromJson(json);
}

} // namespace quillmar
