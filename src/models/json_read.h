#pragma once

// Small checked readers for the records' fromJson functions. Each answers false instead of
// throwing when the key is missing or its value has the wrong JSON type or range. An integer
// must be a JSON number without fraction or exponent (1.0 and 1e0 are refused).

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "models/date_time.h"

namespace quillmar::json_read {

using Json = nlohmann::ordered_json;

// The member `key` of the object `json`, or nullptr.
inline const Json *member(const Json &json, std::string_view key)
{
    if (!json.is_object())
        return nullptr;
    const auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

// The integer value of `value` when it lies in [min, max].
inline bool integerValue(const Json &value, std::int64_t min, std::int64_t max, std::int64_t &out)
{
    if (value.is_number_unsigned()) {
        const auto v = value.get_ref<const Json::number_unsigned_t &>();
        if (max < 0 || v > static_cast<std::uint64_t>(max))
            return false;
        if (static_cast<std::int64_t>(v) < min)
            return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get_ref<const Json::number_integer_t &>();
        if (v < min || v > max)
            return false;
        out = v;
        return true;
    }
    return false;
}

inline bool intIn(const Json &json, std::string_view key, int min, int max, int &out)
{
    const Json *value = member(json, key);
    std::int64_t v = 0;
    if (!value || !integerValue(*value, min, max, v))
        return false;
    out = static_cast<int>(v);
    return true;
}

// A missing key or null gives an absent value; otherwise the value must be an int.
inline bool optionalInt(const Json &json, std::string_view key, std::optional<int> &out)
{
    const Json *value = member(json, key);
    if (!value || value->is_null()) {
        out.reset();
        return true;
    }
    std::int64_t v = 0;
    if (!integerValue(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
        return false;
    out = static_cast<int>(v);
    return true;
}

inline bool string(const Json &json, std::string_view key, const std::string *&out)
{
    const Json *value = member(json, key);
    if (!value || !value->is_string())
        return false;
    out = &value->get_ref<const std::string &>();
    return true;
}

inline bool dateTime(const Json &json, std::string_view key, DateTime &out)
{
    const std::string *text = nullptr;
    if (!string(json, key, text))
        return false;
    const auto parsed = parseDateTime(*text);
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

// A missing key or null gives an absent time.
inline bool optionalDateTime(const Json &json, std::string_view key, std::optional<DateTime> &out)
{
    const Json *value = member(json, key);
    if (!value || value->is_null()) {
        out.reset();
        return true;
    }
    DateTime time {};
    if (!dateTime(json, key, time))
        return false;
    out = time;
    return true;
}

} // namespace quillmar::json_read
