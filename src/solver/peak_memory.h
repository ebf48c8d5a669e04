#pragma once

#include <cstddef>

namespace quillmar {

// The process's peak resident memory in bytes, or 0 where the platform does not say.
std::size_t peakMemoryBytes();

// Hands the memory the allocator keeps free back to the system, where it can (glibc keeps
// what a thread has freed for that thread's later allocations, so a solve that freed a large
// store would otherwise hold it next to a table allocated afresh).
void releaseFreeMemory();

} // namespace quillmar
