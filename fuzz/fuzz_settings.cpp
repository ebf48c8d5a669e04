// The settings reader: any text gives either the defaults (unreadable) or a record that writes
// back to an equal record.

#include "fuzz_common.h"
#include "models/settings.h"

using namespace quillmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static_cast<void>(fuzz::readRoundTrip<GameSettings>(fuzz::text(data, size)));
    return 0;
}
