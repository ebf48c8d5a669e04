/*
 * Converts moves and the pile locations in them to JSON trees and back. GameMove delegates to
 * CardLocation and PlayingCard for its nested objects, and one unreadable part makes the whole
 * move unreadable. The compact functions for game states write and read the same keys in the same
 * order, so both must change together.
 */
#include "models/move.h"

#include <limits>

#include "models/json_read.h"

namespace quillmar {

nlohmann::ordered_json CardLocation::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["type"] = static_cast<int>(type);
    json["index"] = index;
    json["position"] = position ? nlohmann::ordered_json(*position) : nlohmann::ordered_json();
    return json;
}

std::optional<CardLocation> CardLocation::fromJson(const nlohmann::ordered_json &json)
{
    using namespace json_read;
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr int intMax = std::numeric_limits<int>::max();
    CardLocation location;
    int type = 0;
    if (!json.is_object() || !intIn(json, "type", 0, 1, type)
        || !intIn(json, "index", intMin, intMax, location.index))
        return std::nullopt;
    location.type = static_cast<LocationType>(type);
    // A missing or null position is accepted and stays empty; anything else must be an int.
    const Json *position = member(json, "position");
    if (position && !position->is_null()) {
        int value = 0;
        if (!intIn(json, "position", intMin, intMax, value))
            return std::nullopt;
        location.position = value;
    }
    return location;
}

nlohmann::ordered_json GameMove::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["from"] = from.toJson();
    json["to"] = to.toJson();
    json["card"] = card.toJson();
    json["timestamp"] = formatDateTime(timestamp);
    return json;
}

std::optional<GameMove> GameMove::fromJson(const nlohmann::ordered_json &json)
{
    using namespace json_read;
    const Json *from = member(json, "from");
    const Json *to = member(json, "to");
    const Json *card = member(json, "card");
    // member() also gives nullptr when `json` is not an object, so this covers that case and
    // protects the dereferences below.
    if (!from || !to || !card)
        return std::nullopt;
    auto fromLocation = CardLocation::fromJson(*from);
    auto toLocation = CardLocation::fromJson(*to);
    auto playingCard = PlayingCard::fromJson(*card);
    DateTime timestamp {};
    if (!fromLocation || !toLocation || !playingCard || !dateTime(json, "timestamp", timestamp))
        return std::nullopt;
    // With all four members given, the default timestamp from nowLocal() is not used.
    return GameMove {*fromLocation, *toLocation, std::move(*playingCard), timestamp};
}

} // namespace quillmar
