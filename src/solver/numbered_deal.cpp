#include "solver/numbered_deal.h"

#include <utility>

#include "engine/game_engine.h"
#include "models/deck.h"

namespace quillmar {

namespace {

// Positions in the standard deck (0..51) in dealing order.
std::array<int, 52> shuffledOrder(std::int64_t number)
{
    std::array<int, 52> order;
    for (int i = 0; i < 52; ++i)
        order[i] = i;
    SplitMix64 random(static_cast<std::uint64_t>(number));
    shuffleFromEnd(order, random);
    return order;
}

} // namespace

std::array<std::array<solver::Card, 4>, solver::columnCount> numberedDealColumns(
    std::int64_t number)
{
    const auto order = shuffledOrder(number);
    std::array<std::array<solver::Card, 4>, solver::columnCount> columns {};
    for (int c = 0; c < solver::columnCount; ++c) {
        int k = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 4; ++i) {
                // The standard deck is in the same suit-then-rank order as solver cards.
                const auto card = static_cast<solver::Card>(order[c * 4 + i]);
                const bool king = solver::rankOf(card) == 12;
                if (king == (pass == 0))
                    columns[c][k++] = card;
            }
        }
    }
    return columns;
}

GameState numberedDeal(std::int64_t number)
{
    const Deck standard = Deck::standard();
    const auto order = shuffledOrder(number);
    Deck deck;
    deck.cards.reserve(52);
    for (int i : order)
        deck.cards.push_back(standard.cards[i]);
    GameState state = GameEngine::dealGame(deck);
    state.seed = number;
    return state;
}

} // namespace quillmar
