// The search: one best-first pass over the positions reachable from a start
// (Solver::search()), under the rules of its mode, with the table of positions already seen.
// solver.cpp runs the passes and their restarts; dead_end.cpp holds the proofs that a
// position is lost without searching it.

#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "models/random.h"
#include "solver/peak_memory.h"

namespace quillmar::solver {

// How the search is kept small, and why each shortcut never loses a win (rule 5, the quick
// pass and its restarts, is in solver.cpp; rules 6 to 8, the dead ends, in dead_end.cpp; rule
// 9, cards that settle, at the end of this list):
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
// 9. Cards that settle (the complete pass of the looser game only). Say a column's top card c
//    "could settle" when its foundation holds every card of its suit below it and it lies
//    directly on a card y one rank higher, so that it could come back down onto y. After every
//    move, every card that could settle goes home, with rule 3's moves, until none is left
//    ("settling"); the pass stores only settled positions. Cards come down from the
//    foundations only in one compound move (TakeBacks): for a column's top card x, not alone
//    in its column, a card t one rank higher comes down, after the cards above it on its
//    foundation, each of them and t onto a top card one rank higher, which is either in the
//    columns already or brought down for it the same way from another foundation; then x goes
//    onto t. Every such way is tried. Proof, in three steps; "length" counts only the moves
//    from a column.
//    (a) P, with c as above, wins if and only if P' (c sent home) does, and P' has a winning
//    line no longer. P' is one move from P. Conversely, play any line of P from P' move for
//    move until it first touches c: before that, nothing goes onto y or leaves it (c covers it
//    in P), nothing goes onto c's foundation (c is its next card) and nothing comes down from
//    it (c is on top of it in P'). Then: c goes home, skip it; c goes onto another card,
//    bring c down onto that card instead; a card goes onto c, or c's foundation gives its next
//    card down, first bring c down onto y, which is still a top card in P'. From there the two
//    lines are in the same position. Only moves from a column were dropped or turned into moves
//    from a foundation. Rule 3's moves keep a line no longer either (its proof deletes moves).
//    (b) Take a winning line from a settled position Q that is as short as any, and its first
//    move from a column, m, after cards t1..tk were taken back. Say m needs tj when m's card
//    goes onto tj, or tj is the card that a card m needs lies on, or tj lay above such a card
//    on its foundation. Every tj that m does not need can wait until after m: it changes
//    neither m's card (nothing goes onto it: it is about to move), nor m's target, nor a
//    foundation m uses (m's card cannot go home once a card of its suit above it has come
//    down), nor where a needed card goes (that card lies on a needed one, or on a top card
//    that nothing else covers). When m goes home, or onto a card that was not taken back, m
//    needs none, and Q plays m first: a settled position offers every move from a column. When
//    m goes onto a card t taken back, the cards m needs are t, the cards above t on its
//    foundation and, for each, the card it went onto when that was taken back too, and so on:
//    exactly what one compound move for x = m's card and t brings down, each card onto the same
//    card as in the line (a card brought down is a top card until something goes onto it, and
//    nothing else goes onto a card a needed card goes onto). Nothing below t in its suit is
//    needed (every needed card is of t's rank or higher), so m's line and the compound move
//    reach the same position.
//    (c) After m, settling gives a position with a winning line no longer than the rest of
//    the line (a), one shorter than the line from Q; rule 4 drops only moves that such a
//    shortest line never makes (its proof removes one move from a column). By induction on
//    the length, from every settled position that can be won the search reaches a win; the
//    start is settled first. Every move the rule makes is legal, so a win it finds is a line
//    of the looser game, replayed under the real rule as in rule 2. The rule is not used in
//    the real game, where sending a card home can end the game. Listing the compound moves
//    can branch many ways deep in a game: past a fixed number of steps the pass stops listing
//    and can no longer answer "lost" (it answers "undecided" at the end instead).
//
// Move order (no effect on the answer, only on which equal-distance position comes first):
// foundation moves, then column moves that dig into a column by what they uncover, then
// moves between two cards of the same rank, then cards taken back from the foundations.

namespace {

using Weights = Solver::Weights;

// How far the per-position noise of a restart can move its distance (4 per unit of distance).
constexpr std::uint64_t noiseRange = 96;

constexpr std::size_t initialTableSlots = std::size_t {1} << 15;
// A pass that held more than this gives its freed memory back to the system (clearTable()).
constexpr std::size_t releaseAbove = std::size_t {16} << 20;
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

// Whether the top card of `col` could go to its foundation and lies directly on a card one rank
// higher, where it could be brought back down again (rule 9 above).
bool canSettle(const Position &p, int col)
{
    const int h = p.height(col);
    if (h < 2)
        return false;
    const Card x = p.top(col);
    return p.foundationHeight(suitOf(x)) == rankOf(x) && rankOf(p.at(col, h - 2)) == rankOf(x) + 1;
}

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

// Makes every safe foundation move (rule 3) and sends home every card that could settle
// (rule 9), until none is left, appending each move to `path`. Each move only makes more of
// them possible, so the position reached does not depend on their order.
void settle(Position &p, std::vector<Move> *path)
{
    bool moved = true;
    while (moved) {
        makeSafeMoves(p, path);
        moved = false;
        for (int col = 0; col < columnCount; ++col) {
            while (canSettle(p, col)) {
                const Move m {static_cast<std::uint8_t>(col),
                    static_cast<std::uint8_t>(firstFoundation + suitOf(p.top(col)))};
                p.apply(m);
                if (path)
                    path->push_back(m);
                moved = true;
            }
        }
    }
}

// Rule 9's moves that take cards back from the foundations, made from a settled position: for
// each column's top card x that is not alone in its column, every way of bringing a card t
// one rank higher down from its foundation with what t needs (its foundation's cards above
// it, each onto a card one rank higher, which may itself be brought down for it the same
// way), then x onto t. forEach() calls `emit` once for each, with `q` and `moves` holding the
// position and the moves that reach it; it stops after `maxSteps` moves in all (overflowed()),
// and a pass that hits that limit can no longer prove a loss.
class TakeBacks
{
public:
    using Next = std::function<void()>;

    TakeBacks(Position &q, std::vector<Move> &moves, std::size_t maxSteps)
        : m_q(q)
        , m_moves(moves)
        , m_maxSteps(maxSteps)
    { }

    void forEach(const Next &emit)
    {
        for (int col = 0; col < columnCount; ++col) {
            if (m_q.height(col) < 2)
                continue;
            const int rank = rankOf(m_q.top(col)) + 1;
            for (int s = 0; s < foundationCount; ++s) {
                if (m_q.foundationHeight(s) <= rank)
                    continue;
                bringDownTo(s, rank, [&, col] {
                    step({static_cast<std::uint8_t>(col), m_moves.back().to}, emit);
                });
            }
        }
    }

    bool overflowed() const { return m_overflowed; }

private:
    void step(Move m, const Next &next)
    {
        if (m_steps >= m_maxSteps) {
            m_overflowed = true;
            return;
        }
        ++m_steps;
        m_q.apply(m);
        m_moves.push_back(m);
        next();
        m_moves.pop_back();
        m_q.undo(m);
    }

    // Brings suit s's cards down, top first, until its foundation holds `height` cards.
    void bringDownTo(int s, int height, const Next &next)
    {
        if (m_q.foundationHeight(s) == height) {
            next();
            return;
        }
        place(s, [&, s, height] { bringDownTo(s, height, next); });
    }

    // Brings suit s's top card down onto a column's top card one rank higher, or onto one
    // brought down from another foundation for it.
    void place(int s, const Next &next)
    {
        const int rank = m_q.foundationHeight(s) - 1;
        const auto from = static_cast<std::uint8_t>(firstFoundation + s);
        for (int col = 0; col < columnCount; ++col) {
            if (m_q.height(col) > 0 && rankOf(m_q.top(col)) == rank + 1)
                step({from, static_cast<std::uint8_t>(col)}, next);
        }
        for (int other = 0; other < foundationCount; ++other) {
            if (other != s && m_q.foundationHeight(other) > rank + 1)
                bringDownTo(other, rank + 1, [&, from] { step({from, m_moves.back().to}, next); });
        }
    }

    Position &m_q;
    std::vector<Move> &m_moves;
    std::size_t m_maxSteps;
    std::size_t m_steps = 0;
    bool m_overflowed = false;
};

// How many moves TakeBacks may try from one position, and how many ways it may find (each
// is stored as its number, see takeBackMove()).
constexpr std::size_t maxTakeBackSteps = 200000;
constexpr std::size_t maxTakeBacks = 0x8000;
// The second quick pass (rule 5 in solver.cpp) tries far fewer: it needs no proof, and a
// position deep in a game can offer thousands of ways, each a position it would store.
constexpr std::size_t quickTakeBackSteps = 2000;
constexpr std::size_t quickTakeBacks = 64;
// What the second quick pass may hold. It stores every position it meets, many for each one
// it expands, and a search that holds more spends more of its time waiting for memory: deal
// 11675, which spends the whole budget, took 13.3 s of one core with the 256 MiB of
// quillmar-solve, 9.7 s with 64 MiB and 7.9 s with 32 MiB (under load).
constexpr std::size_t quickSettledMemory = std::size_t {32} << 20;

// A stored link for the n-th way TakeBacks finds from the parent: no move has a pile number
// this high.
Move takeBackMove(std::size_t n)
{
    return {static_cast<std::uint8_t>(0x80 | (n >> 8)), static_cast<std::uint8_t>(n & 0xff)};
}
bool isTakeBack(Move m)
{
    return (m.from & 0x80) != 0;
}
std::size_t takeBackNumber(Move m)
{
    return std::size_t(m.from & 0x7f) << 8 | m.to;
}

// How far a position looks from a win; the search expands the lowest first. Every card still
// in a column counts, and a card that lies above a card of lower rank counts again: it has to
// find another column before the card under it can go up.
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
    return noise == 0 ? 4 * d : 4 * d + int(SplitMix64::mix(p.key().a ^ noise) % noiseRange);
}

} // namespace

Solver::Stop Solver::search(
    Position &position, Mode mode, Result &result, const std::atomic<bool> *stop)
{
    const bool quick = mode == Mode::quick || mode == Mode::quickSettled;
    const bool looser = quick || mode == Mode::relaxed;
    MoveRules rules;
    if (mode != Mode::plain)
        rules.loneCards = false;
    if (quick)
        rules.returns = rules.shuffles = false;
    // The complete pass of the looser game, and the second quick pass, keep their positions
    // settled and take cards back only as rule 9 allows (the quick pass only the first few
    // ways from each position).
    const bool settled = (mode == Mode::relaxed && m_options.settle) || mode == Mode::quickSettled;
    const std::size_t takeBackSteps = quick ? quickTakeBackSteps : maxTakeBackSteps;
    const std::size_t takeBackLimit = quick ? quickTakeBacks : maxTakeBacks;
    m_memoryLimit = mode == Mode::quickSettled
        ? std::min(m_budget.maxMemoryBytes, quickSettledMemory)
        : m_budget.maxMemoryBytes;
    if (settled)
        rules.returns = false;
    // The moves made without branching after each move: rule 3's in the looser game, and rule
    // 9's as well in its complete pass.
    auto afterMove = [&](Position &p, std::vector<Move> *moves) {
        if (settled)
            settle(p, moves);
        else if (looser)
            makeSafeMoves(p, moves);
    };
    // Set when TakeBacks stopped early: the pass can then no longer prove a loss.
    bool incomplete = false;
    std::vector<Move> takeBackMoves;
    // Dead ends (isDeadlocked()) are not expanded: the complete passes check each new position
    // before storing it, which keeps the store small; the quick pass checks a position only
    // when it is about to expand it, which costs one check instead of one per move.
    const bool checkNew = mode == Mode::relaxed || mode == Mode::exact;
    const bool checkExpanded = quick;
    std::vector<Move> &path = result.moves;
    path.clear();
    std::array<Scored, maxMovesPerPosition> scored;

    // The winning line: the moves from the start to `parent`, then `last`, each followed by
    // the safe foundation moves the search made after it.
    auto reconstruct = [&](std::uint32_t parent, Move last) {
        std::vector<Move> chain {last};
        for (std::uint32_t i = parent; i != 0; i = m_links[i].parent)
            chain.push_back(m_links[i].move);
        Position replay = position;
        path.clear();
        afterMove(replay, &path);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (isTakeBack(*it)) {
                // Found again: the same steps in the same order from the same position.
                std::vector<Move> found;
                std::vector<Move> moves;
                std::size_t n = 0;
                Position q = replay;
                TakeBacks takeBacks(q, moves, maxTakeBackSteps);
                takeBacks.forEach([&] {
                    if (n++ == takeBackNumber(*it))
                        found = moves;
                });
                for (const Move &m : found) {
                    replay.apply(m);
                    path.push_back(m);
                }
            } else {
                replay.apply(*it);
                path.push_back(*it);
            }
            afterMove(replay, &path);
        }
    };
    // The slot of the position being expanded, free for its first child.
    std::uint32_t spareSlot = 0;
    bool haveSpare = false;
    // Stores a position to expand; false when the memory budget has no room for it. Each
    // store asks for a block at a time, so the budget is checked only when a block is added.
    auto push = [&](const Position &p, std::uint32_t parent, Move move) {
        const bool newSlot = !haveSpare && m_freeSlots.empty();
        const std::size_t more = (m_links.needsBlock() ? m_links.blockBytes : 0)
            + (m_heap.needsBlock() ? m_heap.blockBytes : 0)
            + (newSlot && m_waiting.needsBlock() ? m_waiting.blockBytes : 0);
        if (more != 0) {
            if (memoryCounted() + more > m_memoryLimit)
                return false;
            m_peakBytes = std::max(m_peakBytes, memoryCounted() + more);
        }
        std::uint32_t slot;
        if (haveSpare) {
            slot = spareSlot;
            haveSpare = false;
            m_waiting[slot] = p.pack();
        } else if (!m_freeSlots.empty()) {
            slot = m_freeSlots.back();
            m_freeSlots.pop_back();
            m_waiting[slot] = p.pack();
        } else {
            slot = static_cast<std::uint32_t>(m_waiting.size());
            m_waiting.push_back(p.pack());
        }
        const auto index = static_cast<std::uint32_t>(m_links.size());
        m_links.push_back({parent, move});
        heapPush({distance(p, m_weights, m_noise), index, slot});
        return true;
    };
    // Gives the slot of an expanded position back, unless its first child took it.
    auto releaseSpare = [&] {
        if (!haveSpare)
            return true;
        haveSpare = false;
        if (m_freeSlots.needsBlock()) {
            const std::size_t more = m_freeSlots.blockBytes;
            if (memoryCounted() + more > m_memoryLimit)
                return false;
            m_peakBytes = std::max(m_peakBytes, memoryCounted() + more);
        }
        m_freeSlots.push_back(spareSlot);
        return true;
    };

    Position root = position;
    afterMove(root, &path);
    if (root.isWon())
        return Stop::found;
    path.clear();
    remember(root.key());
    if (!looser && !root.hasColumnMove())
        return Stop::exhausted;
    if (!push(root, 0, {}))
        return Stop::memory;

    while (!m_heap.empty()) {
        if (result.nodes % 256 == 0
            && ((stop && stop->load(std::memory_order_relaxed))
                || std::chrono::steady_clock::now() >= m_deadline))
            return Stop::budget;
        if (m_nodeLimit != 0 && result.nodes >= m_nodeLimit)
            return Stop::budget;
        const HeapEntry entry = heapPop();
        ++result.nodes;
        const Position p = Position::unpack(m_waiting[entry.slot]);
        spareSlot = entry.slot;
        haveSpare = true;
        // A child reached by `move` (made, with what follows it without branching): none
        // when it needs no storing, the end of the pass otherwise.
        auto consider = [&](Position &child, Move move) -> std::optional<Stop> {
            afterMove(child, nullptr);
            if (child.isWon()) {
                reconstruct(entry.node, move);
                return Stop::found;
            }
            if (!remember(child.key())) {
                if (m_tableFull)
                    return Stop::memory;
                return std::nullopt;
            }
            // The game is over when no column's top card can move.
            if (!looser && !child.hasColumnMove())
                return std::nullopt;
            if (checkNew && isDeadlocked(child))
                return std::nullopt;
            if (!push(child, entry.node, move))
                return Stop::memory;
            return std::nullopt;
        };
        if (!(checkExpanded && isDeadlocked(p))) {
            const int n = generateMoves(p, rules, scored.data());
            for (int i = 0; i < n; ++i) {
                Position child = p;
                child.apply(scored[i].move);
                if (const auto end = consider(child, scored[i].move))
                    return *end;
            }
            if (settled) {
                Position q = p;
                TakeBacks takeBacks(q, takeBackMoves, takeBackSteps);
                std::size_t count = 0;
                std::optional<Stop> end;
                takeBacks.forEach([&] {
                    if (end || count >= takeBackLimit) {
                        incomplete = incomplete || !end;
                        return;
                    }
                    Position child = q;
                    end = consider(child, takeBackMove(count++));
                });
                takeBackMoves.clear();
                incomplete = incomplete || takeBacks.overflowed();
                if (end)
                    return *end;
            }
        }
        if (!releaseSpare())
            return Stop::memory;
    }
    // A quick pass proves nothing either way: one that runs dry ends its restarts.
    return incomplete && !quick ? Stop::budget : Stop::exhausted;
}

void Solver::heapPush(const HeapEntry &entry)
{
    std::size_t i = m_heap.size();
    m_heap.push_back(entry);
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!(m_heap[parent] < entry))
            break;
        m_heap[i] = m_heap[parent];
        i = parent;
    }
    m_heap[i] = entry;
}

Solver::HeapEntry Solver::heapPop()
{
    const HeapEntry top = m_heap[0];
    const HeapEntry last = m_heap.back();
    m_heap.pop_back();
    const std::size_t n = m_heap.size();
    if (n == 0)
        return top;
    std::size_t i = 0;
    for (;;) {
        std::size_t child = 2 * i + 1;
        if (child >= n)
            break;
        if (child + 1 < n && m_heap[child] < m_heap[child + 1])
            ++child;
        if (!(last < m_heap[child]))
            break;
        m_heap[i] = m_heap[child];
        i = child;
    }
    m_heap[i] = last;
    return top;
}

std::size_t Solver::memoryCounted() const
{
    return m_links.bytesUsed() + m_heap.bytesUsed() + m_waiting.bytesUsed()
        + m_freeSlots.bytesUsed() + m_table.size() * sizeof(Key);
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
        // While the keys move over, the old table and the new one are both held.
        const std::size_t during = memoryCounted() + bigger * sizeof(Key);
        if (during <= m_memoryLimit) {
            m_peakBytes = std::max(m_peakBytes, during);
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
    // Every pass starts from a table of the same size, whatever the solves before it left:
    // the table's size counts against the memory budget, and a search must end at the same
    // position every time.
    m_table.assign(initialTableSlots, Key {});
    // A large table from an earlier hard position: give its memory back rather than keep
    // megabytes for easy ones.
    if (m_table.capacity() > 4 * initialTableSlots)
        m_table.shrink_to_fit();
    // The stores likewise. When they held much, the memory goes back to the system, so that
    // the next pass's table and stores do not come on top of it.
    const bool held = memoryCounted() > releaseAbove;
    m_links.clear();
    m_heap.clear();
    m_waiting.clear();
    m_freeSlots.clear();
    if (held)
        releaseFreeMemory();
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

} // namespace quillmar::solver
