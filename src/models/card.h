#pragma once

#include <cstdint>

namespace quillmar {

enum class Suit : std::uint8_t { hearts, diamonds, clubs, spades };

} // namespace quillmar
