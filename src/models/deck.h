#pragma once

#include <random>
#include <vector>

#include "models/card.h"

namespace quillmar {

class Deck
{
public:
    std::vector<PlayingCard> cards;

    // 52 cards, suit by suit (hearts, diamonds, clubs, spades), ace to king within each suit,
    // every card with a fresh random id.
    static Deck standard();

    // A shuffled copy, made by a fresh generator seeded from the secure random source.
    Deck shuffle() const;
    // A shuffled copy drawn from `rng` (reproducible deals for tests).
    Deck shuffle(std::mt19937_64 &rng) const;

    // Deals card i to column i / 4, in order: 13 columns of 4 cards (fewer if the deck is
    // short). Kings are not moved here.
    std::vector<std::vector<PlayingCard>> dealToTableau() const;

    friend bool operator==(const Deck &, const Deck &) = default;
};

} // namespace quillmar
