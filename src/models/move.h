#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "models/card.h"
#include "models/date_time.h"

namespace quillmar {

enum class LocationType : std::uint8_t { tableau, foundation };

// A pile: a tableau column (index 0 to 12) or a foundation (index 0 to 3). The position within
// the pile is optional and unused by the rules, but kept, written and compared.
struct CardLocation
{
    LocationType type = LocationType::tableau;
    int index = 0;
    std::optional<int> position;

    static CardLocation tableau(int index) { return {LocationType::tableau, index, {}}; }
    static CardLocation foundation(int index) { return {LocationType::foundation, index, {}}; }

    friend bool operator==(const CardLocation &, const CardLocation &) = default;

    // {"type":<ordinal>,"index":<int>,"position":<int or null>}
    nlohmann::ordered_json toJson() const;
    // All or nothing; never throws.
    static std::optional<CardLocation> fromJson(const nlohmann::ordered_json &json);
};

struct GameMove
{
    CardLocation from;
    CardLocation to;
    PlayingCard card;
    DateTime timestamp = nowLocal(); // the time of construction unless given

    friend bool operator==(const GameMove &, const GameMove &) = default;

    // {"from":{...},"to":{...},"card":{...},"timestamp":"<date-time text>"}
    nlohmann::ordered_json toJson() const;
    // All or nothing; never throws.
    static std::optional<GameMove> fromJson(const nlohmann::ordered_json &json);
};

struct MoveSuggestion
{
    CardLocation from;
    CardLocation to;

    friend bool operator==(const MoveSuggestion &, const MoveSuggestion &) = default;
};

} // namespace quillmar
