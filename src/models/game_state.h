#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/card.h"
#include "models/date_time.h"
#include "models/move.h"

namespace quillmar {

enum class GameStatus : std::uint8_t { notStarted, inProgress, won, lost };

// Bottom card first, top card last.
using Pile = std::vector<PlayingCard>;

inline constexpr int tableauColumnCount = 13;
inline constexpr int foundationCount = 4;

struct GameStateChanges;

struct GameState
{
    std::vector<Pile> tableau; // 13 columns
    std::vector<Pile> foundations; // 4 piles, numbered by suit ordinal
    std::vector<GameMove> moveHistory;
    std::vector<GameMove> redoStack; // the next move to redo is the last one
    GameStatus status = GameStatus::notStarted;
    int moveCount = 0;
    std::optional<DateTime> startTime;
    std::optional<DateTime> endTime;
    std::optional<std::int64_t> seed;

    // 13 empty columns, 4 empty foundations, status notStarted, no times.
    static GameState initial();

    // A new state with the given fields replaced; startTime and seed are always carried over.
    GameState copyWith(const GameStateChanges &changes) const;
    // Same, moving the given lists instead of copying them.
    GameState copyWith(GameStateChanges &&changes) const;

    // The top card of the pile at `location`; nothing for an empty pile or an index out of range.
    std::optional<PlayingCard> getTopCard(const CardLocation &location) const;
    // Same, without copying: a pointer into this state, or nullptr.
    const PlayingCard *topCardPtr(const CardLocation &location) const;

    bool canUndo() const { return !moveHistory.empty(); }
    bool canRedo() const { return !redoStack.empty(); }
    int totalFoundationCards() const;
    // From startTime to endTime, or to nowLocal() while the game has no end time; nothing
    // before the game has started. Never negative: the clock counts the time between the start,
    // each move of the history and the end, and a stretch in which the wall clock went back
    // (set back by hand, a new zone, the end of summer time) counts as no time at all.
    std::optional<std::chrono::microseconds> elapsedTime() const;
    // The same with `now` standing for the current time (the game controller's clock, which
    // wall-clock changes do not move).
    std::optional<std::chrono::microseconds> elapsedTime(DateTime now) const;
    // elapsedTime() in whole seconds, rounded toward zero; 0 before the start, and at most the
    // largest int.
    int elapsedSeconds() const;
    int elapsedSeconds(DateTime now) const;

    // The same game with every time in it (start, end and each move's) moved by `offset`: the
    // elapsed time stays what it was.
    GameState shiftedInTime(std::chrono::microseconds offset) const;

    friend bool operator==(const GameState &, const GameState &) = default;

    // Keys in this order: tableau, foundations, moveHistory, redoStack, status, moveCount,
    // startTime, endTime, seed. Absent times and seed are written as null.
    nlohmann::ordered_json toJson() const;
    // All or nothing; never throws. Besides wrong types, missing keys, non-integer numbers,
    // ordinals out of range and unreadable dates, a record is refused when:
    //   - "tableau" is not exactly 13 arrays or "foundations" not exactly 4 arrays (the
    //     rules engine indexes them directly);
    //   - "moveCount" is negative.
    static std::optional<GameState> fromJson(const nlohmann::ordered_json &json);

    // toJson() as compact text, written directly: what the storage service keeps under
    // "game_state". Byte for byte the same as toJson().dump().
    std::string toJsonText() const;
    // Reads `text` (must hold one JSON object), giving exactly what fromJson() gives for it: the
    // text the program writes is read directly, anything else (white space, other key order,
    // escapes, unusual numbers) goes through the JSON tree and fromJson(), which decides.
    // Unreadable text gives std::nullopt. The storage service reads "game_state" through this.
    static std::optional<GameState> fromJsonText(std::string_view text);
};

// The fields to replace in GameState::copyWith; an empty member keeps the current value.
// endTime: empty keeps it, a contained std::nullopt clears it, a contained time sets it.
struct GameStateChanges
{
    std::optional<std::vector<Pile>> tableau;
    std::optional<std::vector<Pile>> foundations;
    std::optional<std::vector<GameMove>> moveHistory;
    std::optional<std::vector<GameMove>> redoStack;
    std::optional<GameStatus> status;
    std::optional<int> moveCount;
    std::optional<std::optional<DateTime>> endTime;
};

} // namespace quillmar
