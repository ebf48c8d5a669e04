// The saved-game reader: any text gives either nothing or a record that writes back to an
// equal record, and the direct reader always agrees with the JSON tree reader.

#include "fuzz_common.h"
#include "models/game_state.h"

using namespace quillmar;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::useCentralEuropeanTime();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::text(data, size);
    const std::optional<GameState> read = GameState::fromJsonText(input);

    const auto tree = nlohmann::ordered_json::parse(input, nullptr, false);
    const std::optional<GameState> fromTree
        = tree.is_object() ? GameState::fromJson(tree) : std::nullopt;
    QUILLMAR_FUZZ_CHECK(read == fromTree);
    if (!read)
        return 0;

    const std::string written = read->toJsonText();
    QUILLMAR_FUZZ_CHECK(written
        == read->toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    const std::optional<GameState> again = GameState::fromJsonText(written);
    QUILLMAR_FUZZ_CHECK(again.has_value());
    QUILLMAR_FUZZ_CHECK(*again == *read);
    QUILLMAR_FUZZ_CHECK(again->toJsonText() == written);
    return 0;
}
