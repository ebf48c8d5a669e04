#pragma once

// Shared by the fuzz targets: libFuzzer's entry points, a failure that stops the run with a
// message, and a local zone with summer time so that the repeated and the skipped hour are
// reached.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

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

// Reads `input` as a `Record` stored as JSON. A text that is not JSON or not a whole record gives
// nothing; a record it gives must write a text that reads back to an equal record, which in
// turn writes the same text.
template<typename Record>
std::optional<Record> readRoundTrip(std::string_view input)
{
    const auto json = nlohmann::ordered_json::parse(input, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    const std::optional<Record> read = Record::fromJson(json);
    if (!read)
        return std::nullopt;
    const std::string written = read->toJson().dump();
    const std::optional<Record> again = Record::fromJson(nlohmann::ordered_json::parse(written));
    QUILLMAR_FUZZ_CHECK(again.has_value());
    QUILLMAR_FUZZ_CHECK(*again == *read);
    QUILLMAR_FUZZ_CHECK(again->toJson().dump() == written);
    return read;
}

} // namespace quillmar::fuzz
