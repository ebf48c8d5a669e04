// The statistics reader: any text gives either the all-zero statistics (unreadable) or a
// record that writes back to an equal record; updating it never overflows.

#include "fuzz_common.h"
#include "models/statistics.h"

using namespace quillmar;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::useCentralEuropeanTime();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto json = nlohmann::ordered_json::parse(fuzz::text(data, size), nullptr, false);
    if (json.is_discarded())
        return 0;
    const std::optional<GameStatistics> read = GameStatistics::fromJson(json);
    if (!read)
        return 0;
    const std::string written = read->toJson().dump();
    const std::optional<GameStatistics> again
        = GameStatistics::fromJson(nlohmann::ordered_json::parse(written));
    QUILLMAR_FUZZ_CHECK(again.has_value());
    QUILLMAR_FUZZ_CHECK(*again == *read);
    QUILLMAR_FUZZ_CHECK(again->toJson().dump() == written);

    // Whatever the stored numbers, the updates stay defined (UBSan watches the arithmetic).
    const GameStatistics won = read->recordWin(read->totalMoves, read->totalTimeSeconds);
    QUILLMAR_FUZZ_CHECK(won.gamesWon >= read->gamesWon);
    static_cast<void>(read->recordGamePlayed().recordLoss().averageTime());
    static_cast<void>(GameStatistics::calculateScore(
        read->gamesPlayed, read->totalTimeSeconds, read->currentStreak));
    return 0;
}
