// The date-time text: any text gives nothing or an instant whose written text reads back as
// the same instant, in a zone with summer time.

#include "fuzz_common.h"
#include "models/date_time.h"

using namespace quillmar;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::useCentralEuropeanTime();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<DateTime> read = parseDateTime(fuzz::text(data, size));
    if (!read)
        return 0;
    const std::string written = formatDateTime(*read);
    const std::optional<DateTime> again = parseDateTime(written);
    QUILLMAR_FUZZ_CHECK(again.has_value());
    QUILLMAR_FUZZ_CHECK(*again == *read);
    QUILLMAR_FUZZ_CHECK(formatDateTime(*again) == written);
    return 0;
}
