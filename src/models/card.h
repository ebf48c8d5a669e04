#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quillmar {

// The ordinal of a suit also numbers its foundation pile (0 to 3).
enum class Suit : std::uint8_t { hearts, diamonds, clubs, spades };
enum class Rank : std::uint8_t {
    ace,
    two,
    three,
    four,
    five,
    six,
    seven,
    eight,
    nine,
    ten,
    jack,
    queen,
    king
};

inline constexpr int suitCount = 4;
inline constexpr int rankCount = 13;

// "♥", "♦", "♣" or "♠" (UTF-8).
std::string_view suitSymbol(Suit suit);
// "A", "2" ... "10", "J", "Q", "K".
std::string_view rankText(Rank rank);
constexpr bool isRedSuit(Suit suit)
{
    return suit == Suit::hearts || suit == Suit::diamonds;
}

// Fills `size` bytes from the operating system's secure random source.
void secureRandomBytes(std::uint8_t *out, std::size_t size);

// The identity text of a card, stored verbatim. Ids of UUID length (36 bytes) live inline;
// other lengths (possible only in records read from files) share one heap block. Copying is
// cheap either way.
class CardId
{
public:
    CardId() = default;
    explicit CardId(std::string_view text);

    // A fresh random version-4 UUID, lowercase, 36 characters with hyphens.
    static CardId random();

    std::string_view view() const
    {
        if (m_long)
            return *m_long;
        return {m_inline, m_size};
    }
    std::string str() const { return std::string(view()); }

    friend bool operator==(const CardId &a, const CardId &b) { return a.view() == b.view(); }

private:
    static constexpr std::size_t inlineCapacity = 36;
    char m_inline[inlineCapacity] = {};
    std::uint8_t m_size = 0;
    std::shared_ptr<const std::string> m_long;
};

struct PlayingCard
{
    Suit suit = Suit::hearts;
    Rank rank = Rank::ace;
    CardId id;

    bool isRed() const { return isRedSuit(suit); }
    bool isKing() const { return rank == Rank::king; }
    bool isAce() const { return rank == Rank::ace; }
    // 1 (ace) to 13 (king).
    int rankValue() const { return static_cast<int>(rank) + 1; }
    // Rank text followed by the suit symbol, as in "10♠".
    std::string shortName() const;
    // Same text as shortName().
    std::string toString() const;

    friend bool operator==(const PlayingCard &a, const PlayingCard &b)
    {
        return a.suit == b.suit && a.rank == b.rank && a.id == b.id;
    }

    // {"suit":<ordinal>,"rank":<ordinal>,"id":"<text>"}
    nlohmann::ordered_json toJson() const;
    // All or nothing: a wrong type, a missing key, an ordinal out of range or a number that is
    // not written as an integer gives std::nullopt. Never throws.
    static std::optional<PlayingCard> fromJson(const nlohmann::ordered_json &json);
};

} // namespace quillmar

template<>
struct std::hash<quillmar::CardId>
{
    std::size_t operator()(const quillmar::CardId &id) const noexcept
    {
        return std::hash<std::string_view> {}(id.view());
    }
};

template<>
struct std::hash<quillmar::PlayingCard>
{
    std::size_t operator()(const quillmar::PlayingCard &card) const noexcept
    {
        std::size_t h = std::hash<quillmar::CardId> {}(card.id);
        h ^= (static_cast<std::size_t>(card.suit) * 13u + static_cast<std::size_t>(card.rank))
            + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};
