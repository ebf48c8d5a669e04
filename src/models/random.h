#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

// The program's one portable random stream and its one deal generator. The numbered deals,
// the game's shuffle, the solver's restarts and its position keys all draw from here, so the
// same seed gives the same numbers with every compiler and standard library (the standard
// distributions and std::shuffle differ between them).

namespace quillmar {

// SplitMix64: each draw adds 0x9e3779b97f4a7c15 to the state and mixes the sum (xor-shift
// 30, multiply 0xbf58476d1ce4e5b9, xor-shift 27, multiply 0x94d049bb133111eb, xor-shift 31).
// Fast, with no bad seeds; good enough for deals and search order, not for secrets.
class SplitMix64
{
public:
    using result_type = std::uint64_t;

    constexpr explicit SplitMix64(std::uint64_t seed)
        : m_state(seed)
    { }

    // The one draw of a stream seeded with `seed`: a fixed, well-mixed hash of a 64-bit value.
    [[nodiscard]] static constexpr std::uint64_t mix(std::uint64_t seed)
    {
        return SplitMix64(seed).next();
    }

    constexpr std::uint64_t next()
    {
        m_state += 0x9e3779b97f4a7c15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    constexpr std::uint64_t operator()() { return next(); }
    static constexpr std::uint64_t min() { return 0; }
    static constexpr std::uint64_t max() { return ~std::uint64_t {0}; }

    // Uniform in [0, bound), bound > 0 (see drawBelow()).
    std::uint64_t below(std::uint64_t bound);

private:
    std::uint64_t m_state;
};

// An unbiased draw in [0, bound), bound > 0, from an engine of full 64-bit output (SplitMix64,
// std::mt19937_64): with t = 2^64 mod bound, draws below t are thrown away and the next one's
// remainder modulo bound is the answer.
template<typename Engine>
std::uint64_t drawBelow(Engine &engine, std::uint64_t bound)
{
    static_assert(Engine::min() == 0 && Engine::max() == ~std::uint64_t {0});
    // 2^64 mod bound, computed in 64 bits as (2^64 - bound) mod bound.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t x = engine();
        if (x >= threshold)
            return x % bound;
    }
}

inline std::uint64_t SplitMix64::below(std::uint64_t bound)
{
    return drawBelow(*this, bound);
}

// Fisher-Yates from the end, the one way the game shuffles: with n the number of items not
// yet placed, draw p below n, decrease n, exchange the items at n and p.
template<typename List, typename Engine>
void shuffleFromEnd(List &items, Engine &engine)
{
    std::size_t n = items.size();
    while (n > 1) {
        const auto p = static_cast<std::size_t>(drawBelow(engine, n));
        --n;
        if (p != n) {
            using std::swap;
            swap(items[n], items[p]);
        }
    }
}

} // namespace quillmar
