// The dead-end proofs: isDeadlocked() shows that some positions are lost without searching
// them (rules 6 to 8 below, each with its proof). The search (search.cpp) drops the positions
// that fail it, and solve() (solver.cpp) answers "lost" at once for a start that fails it.

#include "solver/solver.h"

#include <algorithm>
#include <array>

namespace quillmar::solver {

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

} // namespace quillmar::solver
