#include "models/settings.h"

#include <optional>

#include "models/json_read.h"

namespace quillmar {

namespace {

using Json = nlohmann::ordered_json;

// Reads the member `key` into `out`: absent or null leaves `out` as it is; a value of the right
// kind replaces it; anything else gives false.
bool readBool(const Json &object, const char *key, bool &out)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_boolean())
        return false;
    out = it->get<bool>();
    return true;
}

bool readInt(const Json &object, const char *key, int &out)
{
    std::optional<int> value;
    if (!json_read::optionalInt(object, key, value))
        return false;
    if (value)
        out = *value;
    return true;
}

} // namespace

const GameSettings &GameSettings::defaults()
{
    static const GameSettings settings;
    return settings;
}

GameSettings GameSettings::copyWith(
    std::optional<bool> soundEnabled, std::optional<bool> musicEnabled) const
{
    GameSettings copy = *this;
    if (soundEnabled)
        copy.soundEnabled = *soundEnabled;
    if (musicEnabled)
        copy.musicEnabled = *musicEnabled;
    return copy;
}

nlohmann::ordered_json GameSettings::toJson() const
{
    Json json = Json::object();
    json["soundEnabled"] = soundEnabled;
    json["musicEnabled"] = musicEnabled;
    json["cardTheme"] = int(cardTheme);
    json["darkMode"] = darkMode;
    json["showHints"] = showHints;
    json["hintsPerGame"] = hintsPerGame;
    return json;
}

std::optional<GameSettings> GameSettings::fromJson(const nlohmann::ordered_json &json)
{
    if (!json.is_object())
        return std::nullopt;
    GameSettings settings;
    int theme = int(settings.cardTheme);
    const bool ok = readBool(json, "soundEnabled", settings.soundEnabled)
        && readBool(json, "musicEnabled", settings.musicEnabled)
        && readInt(json, "cardTheme", theme) && readBool(json, "darkMode", settings.darkMode)
        && readBool(json, "showHints", settings.showHints)
        && readInt(json, "hintsPerGame", settings.hintsPerGame);
    if (!ok || theme < int(AppCardTheme::classic) || theme > int(AppCardTheme::ocean))
        return std::nullopt;
    settings.cardTheme = AppCardTheme(theme);
    return settings;
}

} // namespace quillmar
