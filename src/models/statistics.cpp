#include "models/statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "models/json_read.h"

namespace quillmar {

namespace {

using Json = nlohmann::ordered_json;

// Totals read from a stored text can be anything up to the largest int; they stop there
// instead of wrapping round.
int saturatingAdd(int a, int b)
{
    const std::int64_t sum = std::int64_t(a) + b;
    return int(std::clamp<std::int64_t>(
        sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// An integer member: absent or null gives nothing; fails on any other type,
// on a number with a fraction or exponent, and outside the range of int.
bool readInt(const Json &object, const char *key, std::optional<int> &out)
{
    return json_read::optionalInt(object, key, out);
}

bool readCount(const Json &object, const char *key, int &out)
{
    std::optional<int> value;
    if (!readInt(object, key, value))
        return false;
    out = value.value_or(0);
    return true;
}

Json optionalInt(const std::optional<int> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

const GameStatistics &GameStatistics::zero()
{
    static const GameStatistics statistics;
    return statistics;
}

int GameStatistics::calculateScore(int moves, int timeSeconds, int streak)
{
    // In 64 bits: the inputs may be anything a stored record or a caller holds.
    const std::int64_t moveBonus
        = std::clamp<std::int64_t>(500 - 5 * (std::int64_t(moves) - 52), 0, 500);
    const std::int64_t timeBonus
        = std::clamp<std::int64_t>(500 - 2 * (std::int64_t(timeSeconds) - 60), 0, 500);
    const std::int64_t score = 1000 + moveBonus + timeBonus + 100 * std::int64_t(streak);
    return int(std::clamp<std::int64_t>(
        score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

GameStatistics GameStatistics::recordGamePlayed(DateTime now) const
{
    GameStatistics next = *this;
    next.gamesPlayed = saturatingAdd(gamesPlayed, 1);
    next.lastPlayed = now;
    return next;
}

GameStatistics GameStatistics::recordWin(int moves, int timeSeconds) const
{
    // A won game took some moves and some time, never less than none.
    moves = std::max(moves, 0);
    timeSeconds = std::max(timeSeconds, 0);
    GameStatistics next = *this;
    const int streak = saturatingAdd(currentStreak, 1);
    const int score = calculateScore(moves, timeSeconds, streak);
    if (!bestMoves || moves < *bestMoves)
        next.bestMoves = moves;
    if (!bestTimeSeconds || timeSeconds < *bestTimeSeconds)
        next.bestTimeSeconds = timeSeconds;
    if (!bestScore || score > *bestScore)
        next.bestScore = score;
    next.gamesWon = saturatingAdd(gamesWon, 1);
    next.gamesPlayed = std::max(gamesPlayed, next.gamesWon);
    next.totalMoves = saturatingAdd(totalMoves, moves);
    next.totalTimeSeconds = saturatingAdd(totalTimeSeconds, timeSeconds);
    next.currentStreak = streak;
    next.bestStreak = std::max(bestStreak, streak);
    next.totalScore = saturatingAdd(totalScore, score);
    return next;
}

GameStatistics GameStatistics::recordLoss() const
{
    GameStatistics next = *this;
    next.currentStreak = 0;
    return next;
}

double GameStatistics::winRate() const
{
    if (gamesPlayed == 0)
        return 0.0;
    return double(gamesWon) / double(gamesPlayed) * 100.0;
}

double GameStatistics::averageMoves() const
{
    return gamesWon == 0 ? 0.0 : double(totalMoves) / double(gamesWon);
}

double GameStatistics::averageScore() const
{
    return gamesWon == 0 ? 0.0 : double(totalScore) / double(gamesWon);
}

std::chrono::seconds GameStatistics::averageTime() const
{
    if (gamesWon == 0)
        return std::chrono::seconds(0);
    return std::chrono::seconds(totalTimeSeconds / gamesWon);
}

std::optional<std::chrono::seconds> GameStatistics::bestTime() const
{
    if (!bestTimeSeconds)
        return std::nullopt;
    return std::chrono::seconds(*bestTimeSeconds);
}

bool GameStatistics::isPossible() const
{
    const auto notNegative = [](const std::optional<int> &value) { return value.value_or(0) >= 0; };
    return gamesPlayed >= 0 && gamesWon >= 0 && totalMoves >= 0 && totalTimeSeconds >= 0
        && currentStreak >= 0 && bestStreak >= 0 && totalScore >= 0 && notNegative(bestMoves)
        && notNegative(bestTimeSeconds) && notNegative(bestScore) && gamesWon <= gamesPlayed
        && currentStreak <= bestStreak;
}

nlohmann::ordered_json GameStatistics::toJson() const
{
    Json json = Json::object();
    json["gamesPlayed"] = gamesPlayed;
    json["gamesWon"] = gamesWon;
    json["totalMoves"] = totalMoves;
    json["totalTimeSeconds"] = totalTimeSeconds;
    json["bestMoves"] = optionalInt(bestMoves);
    json["bestTimeSeconds"] = optionalInt(bestTimeSeconds);
    json["currentStreak"] = currentStreak;
    json["bestStreak"] = bestStreak;
    json["lastPlayed"] = lastPlayed ? Json(formatDateTime(*lastPlayed)) : Json(nullptr);
    json["totalScore"] = totalScore;
    json["bestScore"] = optionalInt(bestScore);
    return json;
}

std::optional<GameStatistics> GameStatistics::fromJson(const nlohmann::ordered_json &json)
{
    if (!json.is_object())
        return std::nullopt;
    GameStatistics s;
    const bool ok = readCount(json, "gamesPlayed", s.gamesPlayed)
        && readCount(json, "gamesWon", s.gamesWon) && readCount(json, "totalMoves", s.totalMoves)
        && readCount(json, "totalTimeSeconds", s.totalTimeSeconds)
        && readInt(json, "bestMoves", s.bestMoves)
        && readInt(json, "bestTimeSeconds", s.bestTimeSeconds)
        && readCount(json, "currentStreak", s.currentStreak)
        && readCount(json, "bestStreak", s.bestStreak)
        && readCount(json, "totalScore", s.totalScore) && readInt(json, "bestScore", s.bestScore);
    if (!ok)
        return std::nullopt;

    const auto played = json.find("lastPlayed");
    if (played != json.end() && !played->is_null()) {
        if (!played->is_string())
            return std::nullopt;
        s.lastPlayed = parseDateTime(played->get_ref<const std::string &>());
        if (!s.lastPlayed)
            return std::nullopt;
    }
    // Numbers that play cannot produce ("-5 played", a win rate of 1666.7 %) are as unreadable
    // as a broken text.
    if (!s.isPossible())
        return std::nullopt;
    return s;
}

} // namespace quillmar
