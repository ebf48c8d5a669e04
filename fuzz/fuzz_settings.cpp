// The settings reader: any text gives either the defaults (unreadable) or a record that writes
// back to an equal record.

#include "fuzz_common.h"
#include "models/settings.h"

using namespace quillmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto json = nlohmann::ordered_json::parse(fuzz::text(data, size), nullptr, false);
    if (json.is_discarded())
        return 0;
    const std::optional<GameSettings> read = GameSettings::fromJson(json);
    if (!read)
        return 0;
    const std::string written = read->toJson().dump();
    const std::optional<GameSettings> again
        = GameSettings::fromJson(nlohmann::ordered_json::parse(written));
    QUILLMAR_FUZZ_CHECK(again.has_value());
    QUILLMAR_FUZZ_CHECK(*again == *read);
    QUILLMAR_FUZZ_CHECK(again->toJson().dump() == written);
    return 0;
}
