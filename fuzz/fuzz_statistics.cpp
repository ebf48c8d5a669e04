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
    const std::optional<GameStatistics> read
        = fuzz::readRoundTrip<GameStatistics>(fuzz::text(data, size));
    if (!read)
        return 0;

    // Whatever the stored numbers, the updates stay defined (UBSan watches the arithmetic).
    const GameStatistics won = read->recordWin(read->totalMoves, read->totalTimeSeconds);
    QUILLMAR_FUZZ_CHECK(won.gamesWon >= read->gamesWon);
    static_cast<void>(read->recordGamePlayed().recordLoss().averageTime());
    static_cast<void>(GameStatistics::calculateScore(
        read->gamesPlayed, read->totalTimeSeconds, read->currentStreak));
    return 0;
}
