#pragma once

namespace quillmar {

// The C library's allocator keeps memory that the program has freed, for later use. glibc's
// does so generously in a program that runs for hours: each time a block it had mapped on its
// own (a big one) is freed, it raises the size from which it maps blocks on their own, up to
// 32 MiB, so that the next big blocks (the solver's tables, a window-sized picture after a
// resize) come from its heaps instead, and stay there once freed; each thread that allocates
// gets heaps of its own. These two calls keep that in bounds; where the allocator needs neither
// (Windows, macOS) they do nothing.

// Fixes the size from which blocks are mapped on their own at 256 KiB, so that freeing a big
// block gives it back to the system at once. Call it at the start of main.
void tuneAllocatorForLongRuns();

// Gives the memory the allocator keeps free in every heap back to the system. A few
// milliseconds: call it after a burst of work, not in a loop.
void releaseFreeMemory();

} // namespace quillmar
