#pragma once

// Shared by the fuzz targets: libFuzzer's entry points, a failure that stops the run with a
// message, and a local zone with summer time so that the repeated and the skipped hour are
// reached.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#define QUILLMAR_FUZZ_CHECK(condition)                                                             \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace quillmar::fuzz {

inline void useCentralEuropeanTime()
{
#ifdef _WIN32
    _putenv_s("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    _tzset();
#else
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
#endif
}

inline std::string_view text(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

} // namespace quillmar::fuzz
