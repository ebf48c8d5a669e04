#pragma once

#include <cstddef>

namespace quillmar {

// The process's peak resident memory in bytes, or 0 where the platform does not say.
std::size_t peakMemoryBytes();

} // namespace quillmar
