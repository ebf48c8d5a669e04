#include "solver/position.h"

#include <algorithm>

#include "models/random.h"

namespace quillmar::solver {

namespace {

constexpr int floorMark = 52; // the card is the bottom card of its column
constexpr int foundationMark = 53; // the card lies on its foundation
constexpr int belowKinds = 54;

struct ZobristTables
{
    std::array<std::array<std::uint64_t, belowKinds>, cardCount> a {};
    std::array<std::array<std::uint64_t, belowKinds>, cardCount> b {};
};

const ZobristTables &zobrist()
{
    static const ZobristTables tables = [] {
        ZobristTables t;
        // A fixed SplitMix64 stream, so keys are the same on every platform.
        SplitMix64 random(0x51a7e5u);
        for (int c = 0; c < cardCount; ++c) {
            for (int k = 0; k < belowKinds; ++k) {
                t.a[c][k] = random.next();
                t.b[c][k] = random.next();
            }
        }
        return t;
    }();
    return tables;
}

constexpr std::string_view rankLetters = "A23456789TJQK";
constexpr std::string_view suitLetters = "HDCS";

} // namespace

std::string cardText(Card card)
{
    return {rankLetters[rankOf(card)], suitLetters[suitOf(card)]};
}

std::optional<Card> parseCard(std::string_view text)
{
    if (text.size() != 2)
        return std::nullopt;
    const auto r = rankLetters.find(text[0]);
    const auto s = suitLetters.find(text[1]);
    if (r == std::string_view::npos || s == std::string_view::npos)
        return std::nullopt;
    return makeCard(static_cast<int>(s), static_cast<int>(r));
}

std::optional<Position> Position::fromGameState(const GameState &state)
{
    if (state.tableau.size() != columnCount || state.foundations.size() != foundationCount)
        return std::nullopt;
    Position p;
    std::array<bool, cardCount> seen {};
    for (int s = 0; s < foundationCount; ++s) {
        const Pile &pile = state.foundations[s];
        if (pile.size() > 13)
            return std::nullopt;
        for (std::size_t i = 0; i < pile.size(); ++i) {
            const Card c = makeCard(static_cast<int>(pile[i].suit), static_cast<int>(pile[i].rank));
            if (suitOf(c) != s || rankOf(c) != static_cast<int>(i) || seen[c])
                return std::nullopt;
            seen[c] = true;
        }
        p.m_foundation[s] = static_cast<std::uint8_t>(pile.size());
    }
    for (int col = 0; col < columnCount; ++col) {
        const Pile &pile = state.tableau[col];
        if (pile.size() > static_cast<std::size_t>(maxStartHeight))
            return std::nullopt;
        for (std::size_t i = 0; i < pile.size(); ++i) {
            const Card c = makeCard(static_cast<int>(pile[i].suit), static_cast<int>(pile[i].rank));
            if (seen[c])
                return std::nullopt;
            seen[c] = true;
            p.m_cards[col][i] = c;
        }
        p.m_height[col] = static_cast<std::uint8_t>(pile.size());
        p.m_inColumns += static_cast<int>(pile.size());
    }
    p.computeKey();
    return p;
}

std::optional<Position> Position::make(const std::array<std::string, columnCount> &columns,
    const std::array<int, foundationCount> &foundationHeights)
{
    GameState state = GameState::initial();
    for (int s = 0; s < foundationCount; ++s) {
        for (int r = 0; r < foundationHeights[s]; ++r)
            state.foundations[s].push_back({static_cast<Suit>(s), static_cast<Rank>(r), {}});
    }
    for (int col = 0; col < columnCount; ++col) {
        const std::string &text = columns[col];
        std::size_t pos = 0;
        while (pos < text.size()) {
            if (text[pos] == ' ') {
                ++pos;
                continue;
            }
            const auto card = parseCard(std::string_view(text).substr(pos, 2));
            if (!card)
                return std::nullopt;
            state.tableau[col].push_back(
                {static_cast<Suit>(suitOf(*card)), static_cast<Rank>(rankOf(*card)), {}});
            pos += 2;
        }
    }
    return fromGameState(state);
}

bool Position::isLegal(Move move) const
{
    if (move.from > firstFoundation + 3 || move.to > firstFoundation + 3 || move.from == move.to)
        return false;
    Card card;
    if (isFoundationPile(move.from)) {
        const int suit = move.from - firstFoundation;
        if (m_foundation[suit] == 0 || isFoundationPile(move.to))
            return false;
        card = makeCard(suit, m_foundation[suit] - 1);
    } else {
        if (m_height[move.from] == 0)
            return false;
        card = top(move.from);
    }
    if (isFoundationPile(move.to))
        return suitOf(card) == move.to - firstFoundation
            && m_foundation[suitOf(card)] == rankOf(card);
    return m_height[move.to] > 0 && rankOf(top(move.to)) == rankOf(card) + 1;
}

bool Position::hasColumnMove() const
{
    // Which ranks are showing on top of the columns, as a bit set.
    unsigned tops = 0;
    for (int col = 0; col < columnCount; ++col) {
        if (m_height[col] > 0)
            tops |= 1u << rankOf(top(col));
    }
    for (int col = 0; col < columnCount; ++col) {
        if (m_height[col] == 0)
            continue;
        const Card c = top(col);
        if (m_foundation[suitOf(c)] == rankOf(c))
            return true;
        // Another column shows the next rank up; it cannot be this one, whose top is c.
        if (tops & (1u << (rankOf(c) + 1)))
            return true;
    }
    return false;
}

void Position::transfer(std::uint8_t from, std::uint8_t to)
{
    const ZobristTables &z = zobrist();
    Card card;
    int oldBelow;
    if (isFoundationPile(from)) {
        const int suit = from - firstFoundation;
        card = makeCard(suit, --m_foundation[suit]);
        oldBelow = foundationMark;
        ++m_inColumns;
    } else {
        const int h = --m_height[from];
        card = m_cards[from][h];
        oldBelow = h > 0 ? m_cards[from][h - 1] : floorMark;
    }
    int newBelow;
    if (isFoundationPile(to)) {
        ++m_foundation[suitOf(card)];
        newBelow = foundationMark;
        --m_inColumns;
    } else {
        const int h = m_height[to]++;
        m_cards[to][h] = card;
        newBelow = h > 0 ? m_cards[to][h - 1] : floorMark;
    }
    m_key.a ^= z.a[card][oldBelow] ^ z.a[card][newBelow];
    m_key.b ^= z.b[card][oldBelow] ^ z.b[card][newBelow];
}

void Position::computeKey()
{
    const ZobristTables &z = zobrist();
    m_key = {};
    for (int s = 0; s < foundationCount; ++s) {
        for (int r = 0; r < m_foundation[s]; ++r) {
            m_key.a ^= z.a[makeCard(s, r)][foundationMark];
            m_key.b ^= z.b[makeCard(s, r)][foundationMark];
        }
    }
    for (int col = 0; col < columnCount; ++col) {
        for (int i = 0; i < m_height[col]; ++i) {
            const int below = i > 0 ? m_cards[col][i - 1] : floorMark;
            m_key.a ^= z.a[m_cards[col][i]][below];
            m_key.b ^= z.b[m_cards[col][i]][below];
        }
    }
}

PackedPosition Position::pack() const
{
    PackedPosition packed {};
    int k = 0;
    for (int col = 0; col < columnCount; ++col) {
        for (int i = 0; i < m_height[col]; ++i)
            packed.cards[k++] = m_cards[col][i];
        packed.heights[col] = m_height[col];
    }
    packed.foundations = m_foundation;
    return packed;
}

Position Position::unpack(const PackedPosition &packed)
{
    Position p;
    int k = 0;
    for (int col = 0; col < columnCount; ++col) {
        for (int i = 0; i < packed.heights[col]; ++i)
            p.m_cards[col][i] = packed.cards[k++];
        p.m_height[col] = packed.heights[col];
    }
    p.m_inColumns = k;
    p.m_foundation = packed.foundations;
    p.computeKey();
    return p;
}

std::string Position::toText() const
{
    std::string text;
    for (int col = 0; col < columnCount; ++col) {
        for (int i = 0; i < m_height[col]; ++i) {
            if (i > 0)
                text += ' ';
            text += cardText(m_cards[col][i]);
        }
        text += '\n';
    }
    return text;
}

} // namespace quillmar::solver
