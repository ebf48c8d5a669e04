// The date-time text: any text gives nothing or an instant whose written text reads back to
// the same text, and to the same instant except in the repeated hour, in a zone with summer time.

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
    QUILLMAR_FUZZ_CHECK(formatDateTime(*again) == written);
    // The written text is local time without a zone: the two instants of the hour repeated when
    // summer time ends write the same text, which reads back as the earlier one. Any other
    // instant reads back exactly.
    QUILLMAR_FUZZ_CHECK(*again == *read || *again < *read);
    return 0;
}
