// solve(): the passes that decide a position and the restarts of the quick one. A position
// that fails the dead-end check (dead_end.cpp) is lost at once; otherwise the quick pass and its
// restarts look for a win, and the complete passes of the search (search.cpp) decide what they
// leave. Also the conversions between solver moves and the game's locations and texts.

#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <string>

#include "models/random.h"

namespace quillmar::solver {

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
//    With cards that settle (Options::settle), a second quick pass follows the first: the same
//    moves, but its positions are settled and cards come back down by rule 9's compound move
//    (search.cpp), at most the first few ways from each position. The first quick pass never
//    brings a card down, and many deals it cannot win need one brought back onto a column (a
//    card that has to go onto a card of its suit that went home early, for instance). It too
//    can only find wins: each is a line of legal moves of the looser game, replayed under the
//    real rule like any other. The first quick pass gets half of the budget, the second a
//    quarter, the complete passes the rest.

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

// The weights of restart r: the fixed sets first, then sets drawn from a fixed stream, so a
// solve takes the same path on every platform.
Weights restartWeights(std::size_t r)
{
    if (r < quickWeights.size())
        return quickWeights[r];
    const std::uint64_t z = SplitMix64::mix(0x5eed0000u + r);
    return {1 + int(z % 4), int((z >> 8) % 5), int((z >> 16) % 5), int((z >> 24) % 3)};
}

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
        // (or of the nodes); the complete passes get what is left. With cards that settle, the
        // first quick pass gets half and the one that settles cards (rule 5) the next quarter.
        const std::int64_t firstQuarters = m_options.settle ? 2 : 3;
        // A pass's share of a node budget (at least one position); with a time budget alone,
        // no cap (0); without any budget, a fixed number of positions, so that the complete
        // passes always get to decide.
        auto nodesUpTo = [&](std::int64_t quarters, std::uint64_t unbounded) -> std::uint64_t {
            if (m_budget.maxNodes != 0)
                return std::max<std::uint64_t>(1, m_budget.maxNodes * quarters / 4);
            return m_budget.maxTime.count() > 0 ? 0 : unbounded;
        };
        outcome = restarts(start, Mode::quick, nodesUpTo(firstQuarters, 2000000),
            deadlineAfter(now, m_budget.maxTime, firstQuarters, 4), result, stop);
        if (m_options.settle && outcome != Stop::found && !stopped())
            outcome = restarts(start, Mode::quickSettled, nodesUpTo(3, 3000000),
                deadlineAfter(now, m_budget.maxTime, 3, 4), result, stop);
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

Solver::Stop Solver::restarts(const Position &start, Mode mode, std::uint64_t nodeCap,
    std::chrono::steady_clock::time_point deadline, Result &result, const std::atomic<bool> *stop)
{
    Stop outcome = Stop::exhausted;
    std::uint64_t share = firstRestartNodes;
    for (std::size_t r = 0; m_options.quickPass; ++r) {
        if (nodeCap != 0 && result.nodes >= nodeCap)
            return Stop::budget;
        m_weights = restartWeights(r);
        m_noise = r < quickWeights.size() ? 0 : SplitMix64::mix(r);
        m_deadline = deadline;
        m_nodeLimit = result.nodes + share;
        if (nodeCap != 0)
            m_nodeLimit = std::min(m_nodeLimit, nodeCap);
        clearTable();
        Position p = start;
        outcome = search(p, mode, result, stop);
        if (outcome == Stop::found && !isPlayableWin(start, result.moves))
            outcome = Stop::exhausted;
        // An exhausted quick pass is exhausted for every weight set: the same positions.
        // One that ran out of memory stops the restarts too: the next, with a larger share,
        // would run out as well.
        if (outcome != Stop::budget || (stop && stop->load(std::memory_order_relaxed))
            || std::chrono::steady_clock::now() >= deadline
            || (m_budget.maxNodes != 0 && result.nodes >= m_budget.maxNodes)
            || (nodeCap != 0 && result.nodes >= nodeCap))
            break;
        share += share / 4;
    }
    return outcome;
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
