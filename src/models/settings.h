#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace quillmar {

// Colour theme of the cards, stored as its index.
enum class AppCardTheme : std::uint8_t {
    classic, // 0
    modern, // 1
    ocean, // 2
};

// The user's settings. Only the two audio switches are offered on a screen; the other fields are
// carried, compared, stored and restored.
struct GameSettings
{
    bool soundEnabled = true;
    bool musicEnabled = false;
    AppCardTheme cardTheme = AppCardTheme::ocean;
    bool darkMode = true;
    bool showHints = true;
    int hintsPerGame = 3;

    // The settings of a first run; also what resetToDefaults() and an unreadable entry give.
    static const GameSettings &defaults();

    [[nodiscard]] GameSettings copyWith(
        std::optional<bool> soundEnabled = {}, std::optional<bool> musicEnabled = {}) const;

    friend bool operator==(const GameSettings &, const GameSettings &) = default;

    // {"soundEnabled":…,"musicEnabled":…,"cardTheme":<0-2>,"darkMode":…,"showHints":…,
    //  "hintsPerGame":<int>}
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // All or nothing; never throws. An absent or null member takes its default; a member of the
    // wrong type, a number with a fraction or exponent, or a theme index outside 0 to 2 refuses
    // the whole object. "hintsPerGame" is taken as it is, negative or not.
    [[nodiscard]] static std::optional<GameSettings> fromJson(const nlohmann::ordered_json &json);
};

} // namespace quillmar
