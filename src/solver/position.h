#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "models/game_state.h"

namespace quillmar::solver {

// A card as one byte: suit * 13 + rank ordinal (0 = ace of hearts, 51 = king of spades).
using Card = std::uint8_t;

inline constexpr int columnCount = 13;
inline constexpr int foundationCount = 4;
inline constexpr int cardCount = 52;
// A column is what is left of its dealt cards plus a run that descends by one rank on top of
// them, so a dealt column never grows beyond 4 + 12 cards. Hand-made positions may start
// taller; anything that could outgrow the fixed array is refused when the position is built.
inline constexpr int columnCapacity = 28;
inline constexpr int maxStartHeight = columnCapacity - 12;

constexpr Card makeCard(int suit, int rank)
{
    return static_cast<Card>(suit * 13 + rank);
}
constexpr int suitOf(Card card)
{
    return card / 13;
}
constexpr int rankOf(Card card)
{
    return card % 13;
}

// Piles are numbered 0-12 for the columns and 13-16 for the foundations (13 + suit ordinal).
inline constexpr std::uint8_t firstFoundation = columnCount;
constexpr bool isFoundationPile(std::uint8_t pile)
{
    return pile >= firstFoundation;
}

struct Move
{
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    friend bool operator==(const Move &, const Move &) = default;
};

// A 128-bit position key: two independent Zobrist sums over "which card lies directly under
// each card". Column numbers take no part, so positions that differ only by the order of
// their columns share a key.
struct Key
{
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    friend bool operator==(const Key &, const Key &) = default;
};

// A position packed into a few bytes for the search's store of positions to expand.
struct PackedPosition
{
    std::array<Card, cardCount> cards; // the columns one after another, bottom card first
    std::array<std::uint8_t, columnCount> heights;
    std::array<std::uint8_t, foundationCount> foundations;
};

// The solver's own copy of a position: fixed arrays, applied and taken back in place.
class Position
{
public:
    // The columns and foundations of `state`. Nothing when the state is not one the rules
    // can play: a card twice, a foundation out of order or holding another suit, or a column
    // too tall for the fixed arrays.
    static std::optional<Position> fromGameState(const GameState &state);
    // Columns given bottom to top and foundation heights (cards ace up, per suit). For tests
    // and reduced decks; the same checks as fromGameState.
    static std::optional<Position> make(const std::array<std::string, columnCount> &columns,
        const std::array<int, foundationCount> &foundationHeights);

    int height(int column) const { return m_height[column]; }
    Card at(int column, int index) const { return m_cards[column][index]; }
    Card top(int column) const { return m_cards[column][m_height[column] - 1]; }
    int foundationHeight(int suit) const { return m_foundation[suit]; }
    int cardsInColumns() const { return m_inColumns; }
    bool isWon() const { return m_inColumns == 0; }
    const Key &key() const { return m_key; }

    // Whether `move` is legal here.
    bool isLegal(Move move) const;
    // Whether some column's top card can move (to a foundation or onto another column). The
    // game ends as lost when none can, even if a foundation card could still come down.
    bool hasColumnMove() const;

    // Moves the top card of move.from to move.to; the move must be legal.
    void apply(Move move) { transfer(move.from, move.to); }
    // Takes back `move`, which must be the last one applied.
    void undo(Move move) { transfer(move.to, move.from); }

    PackedPosition pack() const;
    static Position unpack(const PackedPosition &packed);

    // The position as text, one column per line (e.g. "KH 5C TD 2S"), then the foundations.
    std::string toText() const;

private:
    void transfer(std::uint8_t from, std::uint8_t to);
    void computeKey();

    std::array<std::array<Card, columnCapacity>, columnCount> m_cards {};
    std::array<std::uint8_t, columnCount> m_height {};
    std::array<std::uint8_t, foundationCount> m_foundation {};
    int m_inColumns = 0;
    Key m_key;
};

// "KH", "TD", "2S": rank (A 2-9 T J Q K) then suit (H D C S).
std::string cardText(Card card);
std::optional<Card> parseCard(std::string_view text);

} // namespace quillmar::solver
