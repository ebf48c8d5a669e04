// Timings of the rules engine on realistic positions. Run by hand, see README.md.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/game_engine.h"

using namespace quillmar;

namespace {

// A seeded deal played by the best hint (and, when none is left, undone and replayed by a
// random column move) until it has `moves` moves of history.
GameState playedGame(int moves, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    GameState state = GameEngine::dealGame(Deck::standard().shuffle(rng));
    while (static_cast<int>(state.moveHistory.size()) < moves) {
        const auto hints = GameEngine::getHints(state);
        if (hints.empty()) {
            // Take back a few moves and try something else.
            for (int i = 0; i < 3 && state.canUndo(); ++i)
                state = *GameEngine::undo(state);
            state.redoStack.clear();
            continue;
        }
        const auto &hint = hints[rng() % hints.size()];
        state = *GameEngine::executeMove(state, hint.from, hint.to);
    }
    return state;
}

// A position reached after 100 moves, with a legal move left to play.
const GameState &midGame()
{
    static const GameState state = [] {
        for (std::uint64_t seed = 1;; ++seed) {
            GameState s = playedGame(100, seed);
            if (!GameEngine::getHints(s).empty())
                return s;
        }
    }();
    return state;
}

// Every column descending: the whole game finishes by foundation moves alone.
GameState finishable()
{
    GameState state = GameState::initial();
    state.status = GameStatus::inProgress;
    for (int s = 0; s < 4; ++s) {
        for (int r = 12; r >= 0; --r)
            state.tableau[static_cast<std::size_t>(s * 3 + r % 3)].push_back(
                {static_cast<Suit>(s), static_cast<Rank>(r), CardId::random()});
    }
    return state;
}

void BM_ExecuteMove(benchmark::State &bench)
{
    const GameState &state = midGame();
    const auto hint = GameEngine::getHints(state).front();
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::executeMove(state, hint.from, hint.to));
}
BENCHMARK(BM_ExecuteMove);

void BM_Undo(benchmark::State &bench)
{
    const GameState &state = midGame();
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::undo(state));
}
BENCHMARK(BM_Undo);

void BM_GetValidMoves(benchmark::State &bench)
{
    const GameState &state = midGame();
    const auto from = GameEngine::getHints(state).front().from;
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::getValidMoves(state, from));
}
BENCHMARK(BM_GetValidMoves);

void BM_HasAvailableMoves(benchmark::State &bench)
{
    const GameState &state = midGame();
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::hasAvailableMoves(state));
}
BENCHMARK(BM_HasAvailableMoves);

void BM_GetHints(benchmark::State &bench)
{
    const GameState &state = midGame();
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::getHints(state));
}
BENCHMARK(BM_GetHints);

void BM_CanAutoComplete_MidGame(benchmark::State &bench)
{
    const GameState &state = midGame();
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::canAutoComplete(state));
}
BENCHMARK(BM_CanAutoComplete_MidGame);

void BM_CanAutoComplete_Finishable(benchmark::State &bench)
{
    const GameState state = finishable();
    if (!GameEngine::canAutoComplete(state))
        bench.SkipWithError("position is not finishable");
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::canAutoComplete(state));
}
BENCHMARK(BM_CanAutoComplete_Finishable);

void BM_GetNextAutoCompleteMove(benchmark::State &bench)
{
    const GameState state = finishable();
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::getNextAutoCompleteMove(state));
}
BENCHMARK(BM_GetNextAutoCompleteMove);

void BM_InitializeGame(benchmark::State &bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameEngine::initializeGame());
}
BENCHMARK(BM_InitializeGame);

void BM_JsonRoundTrip200Moves(benchmark::State &bench)
{
    const GameState state = playedGame(200, 7);
    for (auto _ : bench) {
        const std::string text = state.toJsonText();
        benchmark::DoNotOptimize(GameState::fromJsonText(text));
    }
}
BENCHMARK(BM_JsonRoundTrip200Moves);

// The JSON tree both ways: how the storage service kept the saved game before it used the
// direct pair above.
void BM_JsonTreeRoundTrip200Moves(benchmark::State &bench)
{
    using Json = nlohmann::ordered_json;
    const GameState state = playedGame(200, 7);
    for (auto _ : bench) {
        const std::string text
            = state.toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
        benchmark::DoNotOptimize(GameState::fromJson(Json::parse(text, nullptr, false)));
    }
}
BENCHMARK(BM_JsonTreeRoundTrip200Moves);

void BM_JsonWrite200Moves(benchmark::State &bench)
{
    const GameState state = playedGame(200, 7);
    for (auto _ : bench)
        benchmark::DoNotOptimize(state.toJsonText());
}
BENCHMARK(BM_JsonWrite200Moves);

} // namespace
