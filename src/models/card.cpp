#include "models/card.h"

#include <array>
#include <limits>
#include <random>

#include "models/json_read.h"

namespace quillmar {

std::string_view suitSymbol(Suit suit)
{
    static constexpr std::array<std::string_view, suitCount> symbols {"♥", "♦", "♣", "♠"};
    const auto i = static_cast<std::size_t>(suit);
    return i < symbols.size() ? symbols[i] : std::string_view {};
}

std::string_view rankText(Rank rank)
{
    static constexpr std::array<std::string_view, rankCount> texts {
        "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const auto i = static_cast<std::size_t>(rank);
    return i < texts.size() ? texts[i] : std::string_view {};
}

void secureRandomBytes(std::uint8_t *out, std::size_t size)
{
    // std::random_device reads the operating system's secure source on libstdc++ and MSVC.
    thread_local std::random_device device;
    while (size > 0) {
        auto word = device();
        for (int i = 0; i < 4 && size > 0; ++i, --size) {
            *out++ = static_cast<std::uint8_t>(word & 0xffu);
            word >>= 8;
        }
    }
}

CardId::CardId(std::string_view text)
{
    if (text.size() <= inlineCapacity) {
        if (!text.empty())
            std::memcpy(m_inline, text.data(), text.size());
        m_size = static_cast<std::uint8_t>(text.size());
    } else {
        m_long = std::make_shared<const std::string>(text);
    }
}

CardId CardId::random()
{
    std::uint8_t bytes[16];
    secureRandomBytes(bytes, sizeof bytes);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0fu) | 0x40u); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3fu) | 0x80u); // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    char text[36];
    std::size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text[pos++] = '-';
        text[pos++] = hex[bytes[i] >> 4];
        text[pos++] = hex[bytes[i] & 0x0fu];
    }
    return CardId(std::string_view(text, sizeof text));
}

std::string PlayingCard::shortName() const
{
    std::string name(rankText(rank));
    name += suitSymbol(suit);
    return name;
}

std::string PlayingCard::toString() const
{
    return shortName();
}

nlohmann::ordered_json PlayingCard::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["suit"] = static_cast<int>(suit);
    json["rank"] = static_cast<int>(rank);
    json["id"] = id.view();
    return json;
}

std::optional<PlayingCard> PlayingCard::fromJson(const nlohmann::ordered_json &json)
{
    int suit = 0;
    int rank = 0;
    const std::string *id = nullptr;
    if (!json.is_object() || !json_read::intIn(json, "suit", 0, suitCount - 1, suit)
        || !json_read::intIn(json, "rank", 0, rankCount - 1, rank)
        || !json_read::string(json, "id", id))
        return std::nullopt;
    return PlayingCard {static_cast<Suit>(suit), static_cast<Rank>(rank), CardId(*id)};
}

} // namespace quillmar
