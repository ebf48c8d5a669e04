#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/game_state.h"
#include "models/move.h"
#include "solver/block_store.h"
#include "solver/position.h"

namespace quillmar::solver {

enum class Outcome : std::uint8_t {
    won, // a winning line was found: Result::moves plays it from the given position
    lost, // every position reachable under the game's rules was searched: no win
    undecided, // the budget ran out or the caller asked the search to stop
};

// How much the caller lets one solve spend. Zero means "no limit" for nodes and time.
struct Budget
{
    std::uint64_t maxNodes = 0;
    std::chrono::milliseconds maxTime {0};
    // The transposition table never grows beyond this; a search that would need more ends
    // undecided.
    std::size_t maxMemoryBytes = std::size_t {64} << 20;
};

// The budgets the program uses. Each is a number of positions (and of bytes), never of
// milliseconds, so that a question gets the same answer on a fast machine, a slow one and a
// busy one; the interface adds a wall-clock ceiling only as a safety net (see docs/SOLVER.md
// for the figures and how they were chosen).
//
// quillmar-solve's default: about 4.5 s of one core here for a deal that spends it all (deal
// 1077 does, undecided; a complete search of it does not end within 30 million positions).
inline constexpr std::uint64_t cliNodeBudget = 1500000;
inline constexpr std::size_t cliMemoryBudget = std::size_t {256} << 20;
// One question of the game ("Can I still win?", "Show a Winning Move", each with its walk
// back to the last winnable position) and each of the two checks after a move: about as much
// as the 2 to 3 s of wall time the game used to allow on an idle machine here.
inline constexpr std::uint64_t questionNodeBudget = 600000;
inline constexpr std::uint64_t watchNodeBudget = 400000;
// One deal drawn for "Winnable deals only" (up to 50 are drawn).
inline constexpr std::uint64_t dealNodeBudget = 200000;
inline constexpr std::size_t questionMemoryBudget = std::size_t {64} << 20;

struct Options
{
    // false: a plain search of every reachable position under the game's own rules, with no
    // automatic moves and no relaxed first pass. Slow; the reference the tests compare with.
    bool pruning = true;
    // false: no quick pass, the complete passes decide alone (with pruning). For the tests,
    // which check the complete passes' answers, wins included, against the plain search.
    bool quickPass = true;
    // true: the complete pass of the looser game keeps cards that could settle at home (rule 9
    // in search.cpp), and a second quick pass does the same (rule 5 in solver.cpp), between
    // the first quick pass and the complete ones. It decides more deals within a budget of
    // positions, but its winning lines may send cards home only to bring them back, so a hint
    // drawn from one can point at a pointless move: quillmar-solve turns it on, the game's
    // questions leave it off.
    bool settle = false;
};

struct Result
{
    Outcome outcome = Outcome::undecided;
    std::vector<Move> moves; // the winning line when outcome is won
    std::uint64_t nodes = 0; // positions expanded
    std::size_t memoryBytes = 0; // the most the search held at once (table and stores)
};

// Decides whether a position can still be won. One Solver keeps its table between solves
// (it is cleared each time), so a caller that solves many positions allocates once. Not
// thread-safe: use one Solver per thread.
class Solver
{
public:
    // Weights of the four terms of the search's distance estimate (see search.cpp).
    struct Weights
    {
        int inColumns, blocked, sameSuit, aboveNext;
    };

    explicit Solver(Budget budget = {}, Options options = {});

    // `stop` may be set from another thread at any time; the answer is then undecided.
    Result solve(const Position &start, const std::atomic<bool> *stop = nullptr);
    // The same from a game state; a state the rules cannot play gives undecided.
    Result solve(const GameState &state, const std::atomic<bool> *stop = nullptr);

    // Whether `moves` plays `start` to a win under the game's rules, with some column move
    // available before every move (the game ends as lost as soon as there is none).
    static bool isPlayableWin(Position start, const std::vector<Move> &moves);

private:
    enum class Mode {
        quick, // looser game, safe foundation moves, only moves that dig (may miss wins)
        quickSettled, // the same with cards that settle and a few ways to bring them back
        relaxed, // looser game, safe foundation moves, every useful move
        exact, // the game's own rules, every useful move
        plain, // the game's own rules, every legal move, no shortcut at all
    };
    // budget: nodes, time or the stop flag; memory: the memory budget.
    enum class Stop { none, found, exhausted, budget, memory };

    Stop search(Position &position, Mode mode, Result &result, const std::atomic<bool> *stop);
    // The restarts of a quick pass in `mode` until the solve has expanded `nodeCap` positions
    // (0: no cap) or the clock reaches `deadline`.
    Stop restarts(const Position &start, Mode mode, std::uint64_t nodeCap,
        std::chrono::steady_clock::time_point deadline, Result &result,
        const std::atomic<bool> *stop);
    bool remember(const Key &key); // false when already known
    bool reserveTable(); // false when the memory budget is spent
    void clearTable();

    Budget m_budget;
    Options m_options;
    std::vector<Key> m_table;
    std::size_t m_used = 0;
    std::size_t m_peakBytes = 0;
    bool m_tableFull = false;
    // Every position the search has stored: the one it came from and the move that led here,
    // for the winning line.
    struct Link
    {
        std::uint32_t parent;
        Move move; // the move from the parent, before its safe foundation moves
    };
    // A position waiting to be expanded: its place in m_links and in m_waiting.
    struct HeapEntry
    {
        int distance;
        std::uint32_t node;
        std::uint32_t slot;
        // The heap keeps the largest on top: the smallest distance, then the newest.
        friend bool operator<(const HeapEntry &x, const HeapEntry &y)
        {
            return x.distance != y.distance ? x.distance > y.distance : x.node < y.node;
        }
    };
    void heapPush(const HeapEntry &entry);
    HeapEntry heapPop();
    // The bytes the search holds: its table and the blocks of its stores in use.
    std::size_t memoryCounted() const;
    BlockStore<Link> m_links;
    BlockStore<HeapEntry> m_heap;
    // The positions still waiting; a slot is reused once its position has been expanded, so
    // only the search's frontier is kept whole (a third to a half of what a complete pass
    // stores).
    BlockStore<PackedPosition, 10> m_waiting;
    BlockStore<std::uint32_t> m_freeSlots;
    std::chrono::steady_clock::time_point m_deadline;
    // The memory the current pass may hold: the budget's, or less for the second quick pass.
    std::size_t m_memoryLimit = 0;
    std::uint64_t m_nodeLimit = 0; // the current pass ends when the solve has expanded this many
    // The distance's weights for the current pass (see distance() in search.cpp), and the
    // seed of the small per-position noise that breaks ties differently on each restart.
    Weights m_weights {3, 3, 2, 1};
    std::uint64_t m_noise = 0; // 0: no noise
};

// True when the position is certainly lost because some card can never go home even in a game
// where a card, once uncovered, can never be covered again (see rule 6 in dead_end.cpp). False
// says nothing: most lost positions pass.
// `thorough` adds the count of rule 8, which takes far longer; solve() uses it on the start.
bool isDeadlocked(const Position &p, bool thorough = false);

// The pile numbers of a solver move as the game's locations.
std::pair<CardLocation, CardLocation> toLocations(Move move);
// A location pair as a solver move.
Move fromLocations(const CardLocation &from, const CardLocation &to);

// A move as a player reads it, columns counted from 1 as the table shows them:
// "col 3 -> col 8", "col 5 -> foundation hearts", "foundation spades -> col 2".
std::string moveText(Move move);

} // namespace quillmar::solver
