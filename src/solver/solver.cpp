#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <string>

namespace quillmar::solver {

// How the search is kept small, and why each shortcut never loses a win:
//
// 1. Transposition table. The search walks the graph of positions best-first (see distance())
//    with a set of positions already seen. Whether a won position can be reached from the
//    start does not depend on the path, so a position seen once never needs expanding again.
//    Keys ignore column numbers (see Key), so positions that differ only by the order of their
//    columns count once. When the queue runs dry, every reachable position has been expanded.
//
// 2. A looser game first. The game ends as lost as soon as no column's top card can move, even
//    when a foundation card could still come down. The looser game drops that rule (a card may
//    come down from a foundation whenever the column rule allows it). Every line of the real
//    game is a line of the looser one, so "no win in the looser game" proves "no win in the
//    real one". A win found there is replayed under the real rule (isPlayableWin); in the rare
//    case it passes through a position with only foundation cards to move, the real game is
//    searched on its own (Mode::exact).
//
// 3. Safe foundation moves (looser game only). A column's top card c of rank r goes to its
//    foundation at once, without branching, when every foundation already holds all cards
//    of rank below r. Proof: call c and the cards of rank below r "low". In the position
//    before the move no low card lies under any other card (all but c are on foundations and
//    c is a top card), and later only a low card can be put on a low card (it needs a card
//    one rank higher, at most r). So low cards only ever sit at the tops of columns, above
//    every other card. Take any winning line from the position before the move and delete
//    every move of a low card. Every remaining move is still legal after the move of c: its
//    card was on top in the original line, so it is on top without the low cards above it;
//    its target column's top is of rank above r, so not low; and each foundation holds the
//    same other cards plus all low cards of its suit, which is still a run from the ace.
//    The shortened line wins, and it is no longer than the original, so the search over
//    positions with these moves made stays complete. The rule is not used in the real game:
//    there, a low card left on a column can be the one top card that keeps the game going
//    while a foundation card comes down, and moving it up early can end the game.
//
// 4. A column's only card never moves onto another column (both games). Compare the position
//    after such a move of card x onto t with the one before it: before, x is still on top of
//    its own column and t is on top too. Any line from "after" is played from "before" by the
//    same moves (x leaves its own column where it would have left t) until x leaves; from then
//    on the two positions are the same. "Before" always offers the same moves and more, so
//    also a column move whenever "after" does, and the game never ends earlier.
//
// 5. A quick pass first (may miss wins, so it never answers "lost"). It searches the looser
//    game without foundation returns and without moving a card off a card one rank higher
//    unless that card can move next (to its foundation or onto another column), the moves
//    that mostly shuffle cards between equal bases. It finds most wins in a fraction of the
//    time; when it fails, the complete passes above decide. It restarts with a fresh table
//    whenever a pass has expanded its share of positions (each share a quarter larger than the
//    one before): first with four fixed weightings of the distance, then with weights drawn
//    from a fixed stream and a little noise added to each position's distance. A best-first
//    search that has wandered into a large region of near-equal positions rarely leaves it;
//    a restart that weighs the position differently often walks straight to a win. Weights
//    and noise change only the order of the search, so a win found is still checked move by
//    move, and "lost" still comes only from a complete pass.
//
// 6. Dead ends (isDeadlocked(), with rule 7). Some positions can be seen to be lost without
// searching them:
//    a card that can neither go home nor find a card one rank higher to go onto keeps every
//    card under it where it is, and when such blocks close a circle no line can break it. The
//    check plays a game in which nothing is ever covered again: a card that has once been a
//    column's top card is "free" for good, so a card one rank lower can always go onto it.
//    Starting from the position and repeating until nothing changes: a column's top card
//    leaves when its suit's foundation has reached it or some card one rank higher is free,
//    and the card under it is then free; a suit's foundation grows while its next card is
//    free; the cards on a foundation in the position come down from its top, each once some
//    card one rank higher is free. If a suit's foundation cannot reach its highest card still
//    in a column, the position is lost.
//    Proof: take any winning line of the looser game (which has every line of the real one)
//    and the first moment each card is a top card, leaves its place in the position, goes
//    home, or (for a card on a foundation in the position) comes down. Each such moment meets
//    the check's condition through moments strictly before it: a card leaves onto a card one
//    rank higher that was already a top card, or onto its foundation once every lower card of
//    its suit is there; it is a top card only once every card above it in the position has
//    left; it comes down only from the top of its foundation, so after every card above it
//    there, and onto a top card one rank higher. By induction over time the check reaches
//    every moment the line reaches, every card's going home included. The check proves losses
//    only: it cannot see that a card covered again is no longer free, so most lost positions
//    pass it. The complete passes do not store positions that fail it, the quick pass does not
//    expand them, and a start that fails it is answered "lost" at once.
//
// 7. Kings, queens and jacks (part of isDeadlocked()). Call "king" the highest rank in the
//    deal (nothing can go onto it, so it leaves its place only for its foundation), "queen" the
//    rank below (it leaves its place only onto a king that is a column's top card, or for its
//    foundation) and "jack" the rank below that. A queen that has left its place for a king and
//    is not home lies directly on a king, one queen per king; a jack that is not home lies where
//    it lay in the position, or directly on a queen, one jack per queen. So the check does not
//    let a queen leave onto "some free king": it tries every order in which queens leave their
//    places for kings (at most four, the closure of a set of departed queens does not depend on
//    the order). In the closure a queen that has not left for a king leaves only for its
//    foundation, one that has leaves as soon as it is a top card. A queen may leave only when, in
//    the closure of the queens that left before it, some choice of (a) which of those queens are
//    home (only ones the closure takes home) and (b) which jacks the closure does not take home
//    still lie where they lay (never one lying on a queen, nor one above a card of a suit taken as
//    home, as that card has gone up) meets both counts: the departed queens not home plus this one
//    fit on the kings that have been top cards and do not lie under a staying jack, and the other
//    jacks the closure does not take home fit on the queens other than this one and those taken as
//    home. Proof: take a winning line and the moment each queen first leaves its place for a king.
//    At that moment the closure of the queens that left before dominates the line (more cards
//    have been top cards, each foundation is at least as high), so a queen home in the line is
//    home in the closure, and a jack the closure does not take home is not home in the line.
//    The queens home in the line and the jacks still in their places form a choice (a, b) the
//    check tries: kings under a jack still in its place are covered, so neither take the queen
//    nor hold one; each queen not home that left for a king lies on a king of its own, which
//    has been a top card; the leaving queen is a top card and goes onto one more. Each jack
//    that is neither home nor in its place lies on a queen of its own, not on the leaving queen
//    (a top card) nor on one that is home. (A jack that left a place on another card can never
//    go back to it; a queen that goes home and comes down again is not counted, which only
//    makes the counts easier to meet.) So both counts hold in the line, hence for the
//    choice, and the line's order of queens is one the check follows to the end, where every
//    suit reaches its highest card as in rule 6. A check that finds no such order has shown the
//    position lost. (Deal 109: before a suit is complete only the kings of diamonds and hearts
//    can take a queen, and the queen of hearts holds one of them; the queen of clubs must go
//    first, and when it is home again the jacks of hearts, spades and diamonds need the last
//    three queens, one of which must be free to leave.)
//
// 8. A thorough count, on the start only (isDeadlocked(p, true), which solve() uses before
//    searching: it can take a millisecond). Rule 7 fixes, for the moment a queen leaves its
//    place for a king, which queens left for kings before and which of those are home. At that
//    moment every card that has moved and is not home lies directly on a card one rank higher,
//    one card on each; so for each rank, the cards that have moved and are not home (plus the
//    leaving queen, at the queens' rank) must not outnumber the cards one rank higher that can
//    hold one: not home, not the leaving queen (a top card) and not under a card of the
//    position that has never moved. What is known of that moment is kept per card (moved,
//    never moved, open) and per suit (the most cards its foundation can hold, from the
//    closure; the least, from the queens taken as home). It starts with: the leaving queen,
//    and each queen that neither left for a king nor can be home, never moved; each queen that
//    left for a king and is not home has moved and is not home. Then, until nothing changes: in
//    a column, the cards above a card that has moved have moved, the cards below one that never
//    moved never did (and a card that did with a card below it that did not is a
//    contradiction); a card that never moved is not home; a king that has moved is home (it
//    moves only home and never comes down); when the cards of a rank that need a place are
//    exactly as many as the places, each place is taken, so that card is not home; and more
//    cards needing places than places is a contradiction. When that settles, each card still
//    open is tried as moved and as never moved: if one answer leads to a contradiction, the
//    other holds. A contradiction left after that means the queen cannot leave at that moment
//    with those queens home. Proof: each step states a fact that holds at that moment of any
//    line that meets rule 7's choices (a card that never moved still covers what it covered,
//    a card moved only after the cards above it, a foundation holds a run from the ace); so a
//    contradiction rules every such line out. (Deal 788: the queen of diamonds must take the
//    king of spades and clubs must be home before another queen leaves; then 4D, 4H and 4S
//    have moved, and only 5S and 5H can hold a four, as 5D lies under the queen of spades and
//    5C is home.)
//
// Move order (no effect on the answer, only on which equal-distance position comes first):
// foundation moves, then column moves that dig into a column by what they uncover, then
// moves between two cards of the same rank, then cards taken back from the foundations.

namespace {

using Weights = Solver::Weights;

// The quick pass's first restarts use these weights of the distance's four terms; each set
// finds wins that others miss, and the first is the best alone. Later restarts draw their
// weights at random (see restartWeights()).
constexpr std::array<Weights, 4> quickWeights {
    {{3, 3, 2, 1}, {2, 4, 0, 2}, {3, 1, 4, 1}, {1, 1, 1, 0}}};

// The quick pass restarts with a fresh table when a pass has expanded this many positions,
// each restart allowed a little more than the one before (see solve()).
constexpr std::uint64_t firstRestartNodes = 1000;
// How far the per-position noise of a restart can move its distance (4 per unit of distance).
constexpr std::uint64_t noiseRange = 96;

std::uint64_t mix64(std::uint64_t z)
{
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The weights of restart r: the fixed sets first, then sets drawn from a fixed stream, so a
// solve takes the same path on every platform.
Weights restartWeights(std::size_t r)
{
    if (r < quickWeights.size())
        return quickWeights[r];
    const std::uint64_t z = mix64(0x5eed0000u + r);
    return {1 + int(z % 4), int((z >> 8) % 5), int((z >> 16) % 5), int((z >> 24) % 3)};
}

constexpr std::size_t initialTableSlots = std::size_t {1} << 15;
constexpr int maxMovesPerPosition = 13 * 5 + 4 * 4;

bool isEmptySlot(const Key &key)
{
    return key.a == 0;
}

// A stored key never has a == 0, which marks an empty slot.
Key stored(const Key &key)
{
    return {key.a | 1u, key.b};
}

struct Scored
{
    Move move;
    int score;
};

struct MoveRules
{
    bool returns = true; // cards may come down from the foundations
    bool loneCards = true; // a column's only card may move onto another column
    bool shuffles = true; // a card may leave a card one rank higher that cannot move next
};

// The legal moves allowed by `rules`, best first, into `out`; returns how many.
int generateMoves(const Position &p, const MoveRules &rules, Scored *out)
{
    // Columns by the rank of their top card.
    std::array<std::array<std::uint8_t, columnCount>, 14> byTopRank;
    std::array<std::uint8_t, 14> countByTopRank {};
    for (int col = 0; col < columnCount; ++col) {
        if (p.height(col) > 0) {
            const int r = rankOf(p.top(col));
            byTopRank[r][countByTopRank[r]++] = static_cast<std::uint8_t>(col);
        }
    }
    int n = 0;
    for (int col = 0; col < columnCount; ++col) {
        const int h = p.height(col);
        if (h == 0)
            continue;
        const Card x = p.top(col);
        const int r = rankOf(x);
        const int s = suitOf(x);
        if (p.foundationHeight(s) == r)
            out[n++]
                = {{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(firstFoundation + s)},
                    1000 + 13 - r};
        const int targets = countByTopRank[r + 1];
        if (targets == 0)
            continue;
        int score;
        if (h == 1) {
            if (!rules.loneCards)
                continue;
            score = 20; // empties the column for good
        } else {
            const Card below = p.at(col, h - 2);
            const bool belowToFoundation = p.foundationHeight(suitOf(below)) == rankOf(below);
            if (rankOf(below) == r + 1) {
                score = 10 + (belowToFoundation ? 200 : 0);
                if (!rules.shuffles && !belowToFoundation && countByTopRank[r + 2] == 0)
                    continue;
            } else
                score = 100 + (12 - rankOf(below)) * 4 + (belowToFoundation ? 300 : 0);
        }
        for (int t = 0; t < targets; ++t)
            out[n++] = {{static_cast<std::uint8_t>(col), byTopRank[r + 1][t]}, score};
    }
    for (int s = 0; s < foundationCount && rules.returns; ++s) {
        const int f = p.foundationHeight(s);
        if (f == 0)
            continue;
        const int r = f - 1;
        for (int t = 0; t < countByTopRank[r + 1]; ++t)
            out[n++] = {{static_cast<std::uint8_t>(firstFoundation + s), byTopRank[r + 1][t]}, 0};
    }
    // Insertion sort, best first; equal scores keep their order.
    for (int i = 1; i < n; ++i) {
        const Scored item = out[i];
        int j = i - 1;
        while (j >= 0 && out[j].score < item.score) {
            out[j + 1] = out[j];
            --j;
        }
        out[j + 1] = item;
    }
    return n;
}

// Makes every safe foundation move (rule 3 above), appending each to `path`.
void makeSafeMoves(Position &p, std::vector<Move> *path)
{
    bool moved = true;
    while (moved) {
        moved = false;
        int lowest = 13;
        for (int s = 0; s < foundationCount; ++s)
            lowest = std::min(lowest, p.foundationHeight(s));
        for (int col = 0; col < columnCount; ++col) {
            if (p.height(col) == 0)
                continue;
            const Card x = p.top(col);
            const int r = rankOf(x);
            if (r <= lowest && p.foundationHeight(suitOf(x)) == r) {
                const Move m {static_cast<std::uint8_t>(col),
                    static_cast<std::uint8_t>(firstFoundation + suitOf(x))};
                p.apply(m);
                if (path)
                    path->push_back(m);
                moved = true;
                lowest = 13;
                for (int s = 0; s < foundationCount; ++s)
                    lowest = std::min(lowest, p.foundationHeight(s));
            }
        }
    }
}

} // namespace

namespace {

// The state of the game where nothing is ever covered again (rules 6 and 7 above), grown to
// its fixed point by DeadEndCheck::close().
struct Closure
{
    // next[s]: how high suit s's foundation gets (every card below it can have gone home).
    std::array<int, foundationCount> next {};
    // waiting[col]: how many cards from the bottom of the column have not left it yet; the
    // card at waiting[col] - 1 is a column's top card at some point.
    std::array<int, columnCount> waiting {};
    // Which cards have been a column's top card, and which ranks (bits) have.
    std::array<bool, cardCount> free {};
    unsigned freeRanks = 0;
    // down[s]: how many of the cards on suit s's foundation in the position have not come down.
    std::array<int, foundationCount> down {};
    // The kings (bit = suit) that have been a column's top card.
    unsigned freeKings = 0;
};

int bitCount(unsigned x)
{
    int n = 0;
    for (; x != 0; x &= x - 1)
        ++n;
    return n;
}

// What is known of one moment of a line in the thorough check (rule 8 above): whether each
// card of the columns has moved by then (1) or never (2) or either (0), and the least and
// most cards each foundation can hold then.
struct Moment
{
    std::array<std::uint8_t, cardCount> moved {};
    std::array<int, foundationCount> low {};
    std::array<int, foundationCount> high {};
};

class DeadEndCheck
{
public:
    DeadEndCheck(const Position &p, bool thorough);
    bool lost();

private:
    void close(unsigned departed, Closure &c) const;
    bool complete(const Closure &c) const;
    bool canDepart(const Closure &c, unsigned departed, int suit) const;
    bool cardsFit(const Closure &c, unsigned departed, int suit, unsigned home) const;
    bool settle(Moment &m, int suit) const;
    bool setMoved(Moment &m, Card c, std::uint8_t value) const;

    const Position &m_p;
    // The highest rank of each suit still in the columns, plus one (0: none).
    std::array<int, foundationCount> m_needed {};
    // The highest rank in the deal: nothing can go onto such a card ("kings"); the ranks one
    // and two below it are the "queens" and "jacks". A full deck: 12, 11 and 10.
    int m_king = 0;
    Closure m_start;
    // For each jack in a column, by suit: whether it lies directly on a queen, the suits of
    // the cards below it other than kings, and the kings (bits) below it.
    std::array<bool, foundationCount> m_jackOnQueen {};
    std::array<unsigned, foundationCount> m_jackAboveSuits {};
    std::array<unsigned, foundationCount> m_jackAboveKings {};
    bool m_thorough = false;
    // Where each card lies in the position: its column (-1 when on a foundation or not in the
    // deal) and its index there.
    std::array<std::int8_t, cardCount> m_column {};
    std::array<std::uint8_t, cardCount> m_index {};
    std::array<bool, cardCount> m_exists {};
};

DeadEndCheck::DeadEndCheck(const Position &p, bool thorough)
    : m_p(p)
    , m_thorough(thorough)
{
    m_column.fill(-1);
    for (int s = 0; s < foundationCount; ++s) {
        for (int r = 0; r < p.foundationHeight(s); ++r)
            m_exists[makeCard(s, r)] = true;
    }
    for (int col = 0; col < columnCount; ++col) {
        for (int i = 0; i < p.height(col); ++i) {
            const Card c = p.at(col, i);
            m_exists[c] = true;
            m_column[c] = static_cast<std::int8_t>(col);
            m_index[c] = static_cast<std::uint8_t>(i);
        }
    }
    for (int s = 0; s < foundationCount; ++s) {
        m_start.next[s] = m_start.down[s] = p.foundationHeight(s);
        if (p.foundationHeight(s) > 0)
            m_king = std::max(m_king, p.foundationHeight(s) - 1);
    }
    for (int col = 0; col < columnCount; ++col) {
        m_start.waiting[col] = p.height(col);
        for (int i = 0; i < p.height(col); ++i) {
            const Card c = p.at(col, i);
            m_needed[suitOf(c)] = std::max(m_needed[suitOf(c)], rankOf(c) + 1);
            m_king = std::max(m_king, rankOf(c));
        }
    }
    for (int col = 0; col < columnCount; ++col) {
        unsigned suits = 0, kings = 0;
        for (int i = 0; i < p.height(col); ++i) {
            const Card c = p.at(col, i);
            if (rankOf(c) == m_king - 2) {
                m_jackOnQueen[suitOf(c)] = i > 0 && rankOf(p.at(col, i - 1)) == m_king - 1;
                m_jackAboveSuits[suitOf(c)] = suits;
                m_jackAboveKings[suitOf(c)] = kings;
            }
            (rankOf(c) == m_king ? kings : suits) |= 1u << suitOf(c);
        }
    }
}

// Grows `c` until nothing changes. A queen whose suit is in `departed` leaves its place as
// soon as it is a top card (a king has been set aside for it); any other queen leaves only
// for its foundation.
void DeadEndCheck::close(unsigned departed, Closure &c) const
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (int col = 0; col < columnCount; ++col) {
            while (c.waiting[col] > 0) {
                const Card x = m_p.at(col, c.waiting[col] - 1);
                const int r = rankOf(x);
                const int s = suitOf(x);
                if (!c.free[x]) {
                    c.free[x] = true;
                    c.freeRanks |= 1u << r;
                    if (r == m_king)
                        c.freeKings |= 1u << s;
                    changed = true;
                }
                // It leaves when it can go home (or has), or onto a free card one rank
                // higher; a queen only onto a king set aside for it.
                const bool canLeave = c.next[s] >= r
                    || (r == m_king - 1 ? (departed & (1u << s)) != 0
                                        : (c.freeRanks & (2u << r)) != 0);
                if (!canLeave)
                    break;
                --c.waiting[col];
                changed = true;
            }
        }
        for (int s = 0; s < foundationCount; ++s) {
            while (c.next[s] < m_needed[s] && c.free[makeCard(s, c.next[s])]) {
                ++c.next[s];
                changed = true;
            }
            // The foundation's own cards come down from its top, each onto a free card one
            // rank higher. (A card that went up from a column was free before; a king never
            // comes down.)
            while (c.down[s] > 0 && (c.freeRanks & (1u << c.down[s]))) {
                --c.down[s];
                c.freeRanks |= 1u << c.down[s];
                changed = true;
            }
        }
    }
}

bool DeadEndCheck::complete(const Closure &c) const
{
    for (int s = 0; s < foundationCount; ++s) {
        if (c.next[s] < m_needed[s])
            return false;
    }
    return true;
}

// Whether the queen of `suit` can leave its place for a king when the queens of `departed`
// have left theirs and `c` is their closure (rule 7 above). The moment it leaves, in any line:
// some queens of `departed` are home (`home`, only those the closure takes home), the others
// each hold a king; some jacks are still where they lie in the position (`stay`, never one on
// a queen, nor one above a card of a suit in `home`, as those cards have gone up), and every
// other jack the closure does not take home lies on a queen of its own, not on this one and
// not on one in `home`. The kings the queens hold and the one this queen goes to are distinct
// and have been top cards, so not under a jack in `stay`.
bool DeadEndCheck::canDepart(const Closure &c, unsigned departed, int suit) const
{
    const int queen = m_king - 1;
    const int jack = m_king - 2;
    unsigned homeInClosure = 0;
    unsigned jacksOut = 0; // jacks the closure does not take home
    for (int s = 0; s < foundationCount; ++s) {
        if ((departed & (1u << s)) && c.next[s] > queen)
            homeInClosure |= 1u << s;
        if (jack >= 0 && c.next[s] <= jack)
            jacksOut |= 1u << s;
    }
    unsigned mayStay = 0;
    for (int s = 0; s < foundationCount; ++s) {
        if ((jacksOut & (1u << s)) && !m_jackOnQueen[s])
            mayStay |= 1u << s;
    }
    // Every subset of homeInClosure, then of the jacks that may stay.
    for (unsigned home = homeInClosure;; home = (home - 1) & homeInClosure) {
        const int onKings = bitCount(departed) - bitCount(home);
        const int hosts = foundationCount - 1 - bitCount(home);
        unsigned allowed = 0;
        for (int s = 0; s < foundationCount; ++s) {
            if ((mayStay & (1u << s)) && (m_jackAboveSuits[s] & home) == 0)
                allowed |= 1u << s;
        }
        for (unsigned stay = allowed;; stay = (stay - 1) & allowed) {
            unsigned covered = 0;
            for (int s = 0; s < foundationCount; ++s) {
                if (stay & (1u << s))
                    covered |= m_jackAboveKings[s];
            }
            const int kings = bitCount(c.freeKings & ~covered);
            if (onKings + 1 <= kings && bitCount(jacksOut & ~stay) <= hosts
                && (!m_thorough || cardsFit(c, departed, suit, home)))
                return true;
            if (stay == 0)
                break;
        }
        if (home == 0)
            break;
    }
    return false;
}

// Marks `c` as moved (1) or never moved (2) by the moment; false when it is known otherwise.
bool DeadEndCheck::setMoved(Moment &m, Card c, std::uint8_t value) const
{
    if (m.moved[c] == value)
        return true;
    if (m.moved[c] != 0)
        return false;
    m.moved[c] = value;
    return true;
}

// Draws every conclusion rule 8 allows about the moment the queen of `suit` leaves its place
// for a king, the queens of `departed` having left theirs before; false when they contradict.
bool DeadEndCheck::settle(Moment &m, int suit) const
{
    const int queen = m_king - 1;
    const Card leaving = makeCard(suit, queen);
    bool changed = true;
    while (changed) {
        changed = false;
        auto raiseLow = [&](int s, int v) {
            if (m.low[s] < v) {
                m.low[s] = v;
                changed = true;
            }
        };
        auto lowerHigh = [&](int s, int v) {
            if (m.high[s] > v) {
                m.high[s] = v;
                changed = true;
            }
        };
        auto mark = [&](Card c, std::uint8_t value) {
            if (m.moved[c] == value)
                return true;
            changed = true;
            return setMoved(m, c, value);
        };
        for (int col = 0; col < columnCount; ++col) {
            const int h = m_p.height(col);
            // A card home has moved; a card that never moved is not home; a card above one
            // that moved has moved, a card below one that never moved never moved.
            int lowestMoved = h;
            int highestStaying = -1;
            for (int i = 0; i < h; ++i) {
                const Card c = m_p.at(col, i);
                if (m.moved[c] == 2)
                    lowerHigh(suitOf(c), rankOf(c));
                if (m.moved[c] == 1)
                    lowestMoved = std::min(lowestMoved, i);
                if (m.moved[c] == 2)
                    highestStaying = i;
            }
            if (lowestMoved <= highestStaying)
                return false;
            for (int i = lowestMoved; i < h; ++i) {
                if (!mark(m_p.at(col, i), 1))
                    return false;
            }
            for (int i = 0; i < highestStaying; ++i) {
                if (!mark(m_p.at(col, i), 2))
                    return false;
            }
        }
        for (int s = 0; s < foundationCount; ++s) {
            if (m.low[s] > m.high[s])
                return false;
            // A king moves only home and never comes down.
            const Card king = makeCard(s, m_king);
            if (m_column[king] >= 0 && m.moved[king] == 1)
                raiseLow(s, m_king + 1);
        }
        // Each card that has moved and is not home lies on a card one rank higher of its own.
        for (int r = 0; r < m_king; ++r) {
            int out = r == queen ? 1 : 0; // the leaving queen needs a king
            for (int s = 0; s < foundationCount; ++s) {
                const Card c = makeCard(s, r);
                if (m_column[c] >= 0 && m.moved[c] == 1 && r >= m.high[s])
                    ++out;
            }
            if (out == 0)
                continue;
            // The cards that can hold one: not home, not the leaving queen (a top card), and not
            // under a card that never moved.
            std::array<Card, foundationCount> hosts {};
            int n = 0;
            for (int s = 0; s < foundationCount; ++s) {
                const Card h = makeCard(s, r + 1);
                if (!m_exists[h] || r + 1 < m.low[s] || h == leaving)
                    continue;
                const int col = m_column[h];
                if (col >= 0 && m_index[h] + 1 < m_p.height(col)
                    && m.moved[m_p.at(col, m_index[h] + 1)] == 2)
                    continue;
                hosts[n++] = h;
            }
            if (out > n)
                return false;
            if (out < n)
                continue;
            // Every such card holds one, so it is not home.
            for (int i = 0; i < n; ++i) {
                const Card h = hosts[i];
                lowerHigh(suitOf(h), rankOf(h));
            }
        }
    }
    return true;
}

// Whether the cards can lie as rule 8 requires at the moment the queen of `suit` leaves its
// place for a king, the queens of `departed` having left theirs and those of `home` being home.
bool DeadEndCheck::cardsFit(const Closure &c, unsigned departed, int suit, unsigned home) const
{
    const int queen = m_king - 1;
    if (queen < 0)
        return true;
    Moment m;
    for (int s = 0; s < foundationCount; ++s) {
        m.low[s] = (home & (1u << s)) ? queen + 1 : 0;
        m.high[s] = c.next[s];
    }
    for (int s = 0; s < foundationCount; ++s) {
        const Card q = makeCard(s, queen);
        if (m_column[q] >= 0) {
            // The leaving queen, and a queen that neither left for a king nor can be home,
            // never moved; one that left for a king and is not home has moved and is not home.
            if (s == suit || (!(departed & (1u << s)) && c.next[s] <= queen)) {
                if (!setMoved(m, q, 2))
                    return false;
            } else if ((departed & (1u << s)) && !(home & (1u << s))) {
                if (!setMoved(m, q, 1))
                    return false;
                m.high[s] = std::min(m.high[s], queen);
            }
        }
    }
    if (!settle(m, suit))
        return false;
    // Try each open question both ways: an answer that leads to a contradiction is wrong.
    bool changed = true;
    while (changed) {
        changed = false;
        for (int x = 0; x < cardCount; ++x) {
            if (m_column[x] < 0 || m.moved[x] != 0)
                continue;
            for (std::uint8_t value : {std::uint8_t {1}, std::uint8_t {2}}) {
                Moment trial = m;
                trial.moved[x] = value;
                if (!settle(trial, suit)) {
                    m.moved[x] = value == 1 ? 2 : 1;
                    if (!settle(m, suit))
                        return false;
                    changed = true;
                    break;
                }
            }
        }
    }
    return true;
}

bool DeadEndCheck::lost()
{
    Closure first = m_start;
    close(0, first);
    if (complete(first))
        return false;
    if (m_king < 1)
        return true;
    // Depth-first over the sets of queens that have left their places for kings (by suit,
    // four bits); the closure of a set does not depend on the order its queens left in.
    std::array<Closure, foundationCount + 1> stack;
    std::array<unsigned, foundationCount + 1> sets {};
    std::array<int, foundationCount + 1> tried {};
    unsigned seen = 1u; // bit d: set d has been closed
    stack[0] = first;
    int depth = 0;
    while (depth >= 0) {
        const Closure &c = stack[depth];
        const unsigned d = sets[depth];
        bool descended = false;
        while (tried[depth] < foundationCount && !descended) {
            const int s = tried[depth]++;
            const unsigned next = d | (1u << s);
            // A queen still in its place and a top card there, not yet home.
            if ((d & (1u << s)) || (seen & (1u << next)) || c.next[s] >= m_king
                || !c.free[makeCard(s, m_king - 1)] || !canDepart(c, d, s))
                continue;
            seen |= 1u << next;
            stack[depth + 1] = c;
            sets[depth + 1] = next;
            tried[depth + 1] = 0;
            close(next, stack[depth + 1]);
            if (complete(stack[depth + 1]))
                return false;
            ++depth;
            descended = true;
        }
        if (!descended)
            --depth;
    }
    return true;
}

} // namespace

bool isDeadlocked(const Position &p, bool thorough)
{
    return DeadEndCheck(p, thorough).lost();
}

Solver::Solver(Budget budget, Options options)
    : m_budget(budget)
    , m_options(options)
{ }

Result Solver::solve(const GameState &state, const std::atomic<bool> *stop)
{
    const auto position = Position::fromGameState(state);
    if (!position)
        return {};
    return solve(*position, stop);
}

namespace {

// `now` plus numerator/denominator of `budget`; the end of time when the budget is zero (no
// limit) or reaches past what the clock can count (its nanoseconds overflow some 292 years
// after the clock's epoch, which an hours-long budget in milliseconds can already pass).
std::chrono::steady_clock::time_point deadlineAfter(std::chrono::steady_clock::time_point now,
    std::chrono::milliseconds budget, std::int64_t numerator, std::int64_t denominator)
{
    using std::chrono::milliseconds;
    constexpr auto never = std::chrono::steady_clock::time_point::max();
    if (budget.count() <= 0)
        return never;
    const auto room = std::chrono::duration_cast<milliseconds>(never - now);
    // Divided first, so that no product overflows.
    const milliseconds share
        = budget / denominator * numerator + budget % denominator * numerator / denominator;
    return share >= room ? never : now + share;
}

} // namespace

Result Solver::solve(const Position &start, const std::atomic<bool> *stop)
{
    Result result;
    m_peakBytes = 0;
    const auto now = std::chrono::steady_clock::now();
    const auto deadline = deadlineAfter(now, m_budget.maxTime, 1, 1);
    m_nodeLimit = m_budget.maxNodes;
    const std::uint64_t totalNodes = m_budget.maxNodes;

    auto run = [&](Mode mode) {
        clearTable();
        Position p = start;
        return search(p, mode, result, stop);
    };
    auto stopped = [&] {
        return (stop && stop->load(std::memory_order_relaxed))
            || std::chrono::steady_clock::now() >= deadline
            || (totalNodes != 0 && result.nodes >= totalNodes);
    };

    Stop outcome;
    if (!start.isWon() && !start.hasColumnMove()) {
        // The game is already over. The looser passes would go on from here with foundation
        // cards coming down, and could spend their whole budget before finding nothing.
        outcome = Stop::exhausted;
    } else if (!m_options.pruning) {
        m_deadline = deadline;
        outcome = run(Mode::plain);
    } else if (isDeadlocked(start, true)) {
        outcome = Stop::exhausted;
    } else {
        // The quick pass restarts with fresh weights and a fresh table whenever a pass has
        // expanded its share of positions: where one weighting leads the search astray,
        // another often goes straight to a win. The restarts get three quarters of the time
        // (or of the nodes); the complete passes get what is left.
        const auto quickDeadline = deadlineAfter(now, m_budget.maxTime, 3, 4);
        // The restarts' share of a node budget (at least one position); with a time budget
        // alone, no cap (0); without any budget, a fixed number of positions, so that the
        // complete passes always get to decide.
        const std::uint64_t quickNodes = m_budget.maxNodes != 0
            ? std::max<std::uint64_t>(1, m_budget.maxNodes * 3 / 4)
            : m_budget.maxTime.count() > 0 ? 0
                                           : std::uint64_t {2000000};
        outcome = Stop::exhausted;
        std::uint64_t share = firstRestartNodes;
        for (std::size_t r = 0;; ++r) {
            m_weights = restartWeights(r);
            m_noise = r < quickWeights.size() ? 0 : mix64(r);
            m_deadline = quickDeadline;
            m_nodeLimit = result.nodes + share;
            if (quickNodes != 0)
                m_nodeLimit = std::min(m_nodeLimit, quickNodes);
            outcome = run(Mode::quick);
            if (outcome == Stop::found && !isPlayableWin(start, result.moves))
                outcome = Stop::exhausted;
            // An exhausted quick pass is exhausted for every weight set: the same positions.
            if (outcome != Stop::budget || stopped()
                || std::chrono::steady_clock::now() >= quickDeadline
                || (quickNodes != 0 && result.nodes >= quickNodes))
                break;
            share += share / 4;
        }
        m_nodeLimit = m_budget.maxNodes;
        m_weights = quickWeights[0];
        m_noise = 0;
        if (outcome != Stop::found && !stopped()) {
            m_deadline = deadline;
            outcome = run(Mode::relaxed);
            if (outcome == Stop::found && !isPlayableWin(start, result.moves))
                outcome = run(Mode::exact);
        } else if (outcome != Stop::found) {
            outcome = Stop::budget;
        }
    }
    switch (outcome) {
    case Stop::found:
        result.outcome = Outcome::won;
        break;
    case Stop::exhausted:
        result.outcome = Outcome::lost;
        result.moves.clear();
        break;
    default:
        result.outcome = Outcome::undecided;
        result.moves.clear();
        break;
    }
    result.memoryBytes = m_peakBytes;
    return result;
}

namespace {

// How far a position looks from a win; the search expands the lowest first. Every card still
// in a column counts, and a card that lies above a card of lower rank counts again: it has to
// find another column before the card under it can go up.
} // namespace
namespace {
int distance(const Position &p, const Weights &w, std::uint64_t noise)
{
    int blocked = 0;
    int sameSuit = 0;
    int aboveNext = 0;
    for (int col = 0; col < columnCount; ++col) {
        int lowest = 99;
        std::array<int, 4> lowestOfSuit {99, 99, 99, 99};
        const int h = p.height(col);
        for (int i = 0; i < h; ++i) {
            const Card c = p.at(col, i);
            const int r = rankOf(c);
            if (r > lowest)
                ++blocked;
            if (r > lowestOfSuit[suitOf(c)])
                ++sameSuit;
            lowest = std::min(lowest, r);
            lowestOfSuit[suitOf(c)] = std::min(lowestOfSuit[suitOf(c)], r);
            if (p.foundationHeight(suitOf(c)) == r)
                aboveNext += h - 1 - i;
        }
    }
    const int d = w.inColumns * p.cardsInColumns() + w.blocked * blocked + w.sameSuit * sameSuit
        + w.aboveNext * aboveNext;
    // The noise (up to 24 units of distance) reorders positions whose distances are close,
    // so each restart walks a different path; it is the same for a position every time it is
    // met in one pass. It changes only the order of the search, never its answer.
    return noise == 0 ? 4 * d : 4 * d + int(mix64(p.key().a ^ noise) % noiseRange);
}

} // namespace

Solver::Stop Solver::search(
    Position &position, Mode mode, Result &result, const std::atomic<bool> *stop)
{
    const bool looser = mode == Mode::quick || mode == Mode::relaxed;
    MoveRules rules;
    if (mode != Mode::plain)
        rules.loneCards = false;
    if (mode == Mode::quick)
        rules.returns = rules.shuffles = false;
    // Dead ends (isDeadlocked()) are not expanded: the complete passes check each new position
    // before storing it, which keeps the store small; the quick pass checks a position only
    // when it is about to expand it, which costs one check instead of one per move.
    const bool checkNew = mode == Mode::relaxed || mode == Mode::exact;
    const bool checkExpanded = mode == Mode::quick;
    m_nodes.clear();
    m_heap.clear();
    std::vector<Move> &path = result.moves;
    path.clear();
    std::array<Scored, maxMovesPerPosition> scored;

    // The winning line: the moves from the start to `parent`, then `last`, each followed by
    // the safe foundation moves the search made after it.
    auto reconstruct = [&](std::uint32_t parent, Move last) {
        std::vector<Move> chain {last};
        for (std::uint32_t i = parent; i != 0; i = m_nodes[i].parent)
            chain.push_back(m_nodes[i].move);
        Position replay = position;
        path.clear();
        if (looser)
            makeSafeMoves(replay, &path);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            replay.apply(*it);
            path.push_back(*it);
            if (looser)
                makeSafeMoves(replay, &path);
        }
    };
    auto push = [&](const Position &p, std::uint32_t parent, Move move) {
        const auto index = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back({p.pack(), p.key(), parent, move});
        m_heap.push_back({distance(p, m_weights, m_noise), index});
        std::push_heap(m_heap.begin(), m_heap.end());
    };
    auto memoryUsed = [&] {
        return m_nodes.capacity() * sizeof(Node) + m_heap.capacity() * sizeof(HeapEntry)
            + m_table.size() * sizeof(Key);
    };

    Position root = position;
    if (looser)
        makeSafeMoves(root, &path);
    if (root.isWon())
        return Stop::found;
    path.clear();
    remember(root.key());
    if (!looser && !root.hasColumnMove())
        return Stop::exhausted;
    push(root, 0, {});

    while (!m_heap.empty()) {
        if (result.nodes % 256 == 0) {
            if ((stop && stop->load(std::memory_order_relaxed))
                || std::chrono::steady_clock::now() >= m_deadline)
                return Stop::budget;
            const std::size_t used = memoryUsed();
            m_peakBytes = std::max(m_peakBytes, used);
            if (used > m_budget.maxMemoryBytes)
                return Stop::budget;
        }
        if (m_nodeLimit != 0 && result.nodes >= m_nodeLimit)
            return Stop::budget;
        std::pop_heap(m_heap.begin(), m_heap.end());
        const std::uint32_t index = m_heap.back().node;
        m_heap.pop_back();
        ++result.nodes;
        const Position p = Position::unpack(m_nodes[index].packed, m_nodes[index].key);
        if (checkExpanded && isDeadlocked(p))
            continue;
        const int n = generateMoves(p, rules, scored.data());
        for (int i = 0; i < n; ++i) {
            Position child = p;
            child.apply(scored[i].move);
            if (looser)
                makeSafeMoves(child, nullptr);
            if (child.isWon()) {
                reconstruct(index, scored[i].move);
                m_peakBytes = std::max(m_peakBytes, memoryUsed());
                return Stop::found;
            }
            if (!remember(child.key())) {
                if (m_tableFull)
                    return Stop::budget;
                continue;
            }
            // The game is over when no column's top card can move.
            if (!looser && !child.hasColumnMove())
                continue;
            if (checkNew && isDeadlocked(child))
                continue;
            push(child, index, scored[i].move);
        }
    }
    m_peakBytes = std::max(m_peakBytes, memoryUsed());
    return Stop::exhausted;
}

bool Solver::remember(const Key &key)
{
    if (!reserveTable())
        return false;
    const Key k = stored(key);
    const std::size_t mask = m_table.size() - 1;
    std::size_t i = static_cast<std::size_t>(k.b) & mask;
    while (!isEmptySlot(m_table[i])) {
        if (m_table[i] == k)
            return false;
        i = (i + 1) & mask;
    }
    m_table[i] = k;
    ++m_used;
    return true;
}

bool Solver::reserveTable()
{
    if (m_table.empty())
        m_table.assign(initialTableSlots, Key {});
    // Keep the table at most half full; grow by doubling while the budget allows, then
    // accept up to three quarters before giving up.
    if ((m_used + 1) * 2 > m_table.size()) {
        const std::size_t bigger = m_table.size() * 2;
        if (bigger * sizeof(Key) <= m_budget.maxMemoryBytes) {
            std::vector<Key> old(bigger, Key {});
            old.swap(m_table);
            const std::size_t mask = m_table.size() - 1;
            for (const Key &k : old) {
                if (isEmptySlot(k))
                    continue;
                std::size_t i = static_cast<std::size_t>(k.b) & mask;
                while (!isEmptySlot(m_table[i]))
                    i = (i + 1) & mask;
                m_table[i] = k;
            }
        } else if ((m_used + 1) * 4 > m_table.size() * 3) {
            m_tableFull = true;
            return false;
        }
    }
    return true;
}

void Solver::clearTable()
{
    if (m_table.size() > 4 * initialTableSlots) {
        // A large table from an earlier hard position: start small again rather than clear
        // megabytes for an easy one.
        m_table.assign(initialTableSlots, Key {});
        m_table.shrink_to_fit();
    } else {
        std::fill(m_table.begin(), m_table.end(), Key {});
    }
    // The store of positions to expand likewise.
    if (m_nodes.capacity() > 4 * initialTableSlots) {
        std::vector<Node>().swap(m_nodes);
        std::vector<HeapEntry>().swap(m_heap);
    }
    m_used = 0;
    m_tableFull = false;
}

bool Solver::isPlayableWin(Position start, const std::vector<Move> &moves)
{
    for (const Move &m : moves) {
        if (start.isWon() || !start.hasColumnMove() || !start.isLegal(m))
            return false;
        start.apply(m);
    }
    return start.isWon();
}

std::pair<CardLocation, CardLocation> toLocations(Move move)
{
    auto location = [](std::uint8_t pile) {
        return isFoundationPile(pile) ? CardLocation::foundation(pile - firstFoundation)
                                      : CardLocation::tableau(pile);
    };
    return {location(move.from), location(move.to)};
}

Move fromLocations(const CardLocation &from, const CardLocation &to)
{
    auto pile = [](const CardLocation &l) {
        return static_cast<std::uint8_t>(
            l.type == LocationType::foundation ? firstFoundation + l.index : l.index);
    };
    return {pile(from), pile(to)};
}

std::string moveText(Move move)
{
    static constexpr std::array<const char *, foundationCount> suits {
        "hearts", "diamonds", "clubs", "spades"};
    auto pile = [](std::uint8_t p) {
        return isFoundationPile(p) ? std::string("foundation ") + suits[p - firstFoundation]
                                   : "col " + std::to_string(p + 1);
    };
    return pile(move.from) + " -> " + pile(move.to);
}

} // namespace quillmar::solver
