#pragma once

#include <array>
#include <cstdint>

#include "models/game_state.h"
#include "models/random.h"
#include "solver/position.h"

namespace quillmar {

// Numbered deals: every deal number gives the same 52 cards in the same places on every
// platform, compiler and standard library.
//
// The generator (models/random.h, the one the game's shuffle uses too):
//   1. A SplitMix64 stream seeded with the deal number: each draw adds 0x9e3779b97f4a7c15 to
//      the state and mixes it (xor-shift 30, multiply 0xbf58476d1ce4e5b9, xor-shift 27,
//      multiply 0x94d049bb133111eb, xor-shift 31).
//   2. An unbiased draw below n: with t = 2^64 mod n, draws below t are thrown away and the
//      next one's remainder modulo n is the answer.
//   3. The standard deck order (hearts, diamonds, clubs, spades; ace to king in each suit),
//      shuffled exactly as the game shuffles: Fisher-Yates from the end (draw p below n,
//      decrease n, exchange the cards at n and p).
//   4. Dealt as the game deals: cards 4c to 4c + 3 into column c, bottom first, then the
//      kings of each column moved to its bottom, keeping their order and that of the others.
inline constexpr std::int64_t firstDealNumber = 1;
// Deal numbers fit the game's 32-bit text field and the stored seed.
inline constexpr std::int64_t lastDealNumber = 2147483647;

// The 13 columns of deal `number`, bottom card first, kings already at the bottom.
std::array<std::array<solver::Card, 4>, solver::columnCount> numberedDealColumns(
    std::int64_t number);

// A new game of deal `number`, ready to play: fresh card ids, status inProgress, started
// now, `seed` set to the number.
GameState numberedDeal(std::int64_t number);

} // namespace quillmar
