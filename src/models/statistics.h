#pragma once

#include <chrono>
#include <optional>

#include <nlohmann/json.hpp>

#include "models/date_time.h"

namespace quillmar {

// Lifetime statistics over all deals. Every update returns a new record.
struct GameStatistics
{
    int gamesPlayed = 0; // deals started
    int gamesWon = 0; // games won
    int totalMoves = 0; // moves of all won games
    int totalTimeSeconds = 0; // playing time of all won games
    std::optional<int> bestMoves;
    std::optional<int> bestTimeSeconds;
    int currentStreak = 0; // games won since the last lost game
    int bestStreak = 0;
    std::optional<DateTime> lastPlayed; // when a deal was last started
    int totalScore = 0;
    std::optional<int> bestScore;

    // All counters zero, every optional value absent.
    static const GameStatistics &zero();

    // The score of a won game: 1000, plus a move bonus of up to 500 (5 points lost per move over
    // 52), plus a time bonus of up to 500 (2 points lost per second over 60), plus 100 per game
    // of the winning streak.
    [[nodiscard]] static int calculateScore(int moves, int timeSeconds, int streak);

    // A deal was started at `now`.
    [[nodiscard]] GameStatistics recordGamePlayed(DateTime now = nowLocal()) const;
    // A game was won in `moves` moves and `timeSeconds` whole seconds. The deal itself was
    // already counted when it started; only a game dealt before the statistics were reset is
    // counted as played here, so that there are never more wins than games played. A negative
    // number counts as 0, and every total stops at the largest int instead of wrapping round.
    [[nodiscard]] GameStatistics recordWin(int moves, int timeSeconds) const;
    // A game was lost: the streak ends.
    [[nodiscard]] GameStatistics recordLoss() const;

    // Percentage of started deals that were won; 0 before the first deal.
    [[nodiscard]] double winRate() const;
    // Averages over the won games; 0 before the first win (the screens show "-" then).
    [[nodiscard]] double averageMoves() const;
    [[nodiscard]] double averageScore() const;
    // Average playing time of a won game in whole seconds (truncated); zero before the first win.
    [[nodiscard]] std::chrono::seconds averageTime() const;
    [[nodiscard]] std::optional<std::chrono::seconds> bestTime() const;

    friend bool operator==(const GameStatistics &, const GameStatistics &) = default;

    // All eleven members, always, in field order; absent values as null, lastPlayed as the
    // local date-time text.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // Whether the numbers could have come from play: no counter or best below zero, no more
    // wins than games played, no current streak longer than the best one.
    [[nodiscard]] bool isPossible() const;

    // All or nothing; never throws. An absent or null member takes its zero-record value; a
    // member of another type, a number with a fraction or exponent or outside the range of int,
    // a lastPlayed that is not a date-time, or numbers that are not isPossible() refuse the whole
    // object.
    [[nodiscard]] static std::optional<GameStatistics> fromJson(const nlohmann::ordered_json &json);
};

} // namespace quillmar
