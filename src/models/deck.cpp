#include "models/deck.h"

#include "models/random.h"

#include <array>
#include <cstdint>
#include <utility>

namespace quillmar {

Deck Deck::standard()
{
    Deck deck;
    deck.cards.reserve(suitCount * rankCount);
    for (int s = 0; s < suitCount; ++s) {
        for (int r = 0; r < rankCount; ++r)
            deck.cards.push_back({static_cast<Suit>(s), static_cast<Rank>(r), CardId::random()});
    }
    return deck;
}

Deck Deck::shuffle() const
{
    // 52! needs about 226 bits; seed the whole state with 256 bits from the secure source.
    std::array<std::uint32_t, 8> words {};
    secureRandomBytes(
        reinterpret_cast<std::uint8_t *>(words.data()), words.size() * sizeof(std::uint32_t));
    std::seed_seq seq(words.begin(), words.end());
    std::mt19937_64 rng(seq);
    return shuffle(rng);
}

Deck Deck::shuffle(std::mt19937_64 &rng) const
{
    Deck result {cards};
    // The numbered deals' shuffle, drawing from `rng` instead of a SplitMix64 stream.
    shuffleFromEnd(result.cards, rng);
    return result;
}

std::vector<std::vector<PlayingCard>> Deck::dealToTableau() const
{
    constexpr std::size_t columns = 13;
    constexpr std::size_t perColumn = 4;
    std::vector<std::vector<PlayingCard>> tableau(columns);
    const std::size_t dealt = std::min(cards.size(), columns * perColumn);
    for (std::size_t i = 0; i < dealt; ++i)
        tableau[i / perColumn].push_back(cards[i]);
    return tableau;
}

} // namespace quillmar
