#include "services/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmar {

void tuneAllocatorForLongRuns()
{
#if defined(__GLIBC__)
    // Setting the threshold also stops glibc from moving it (and the trim threshold with it).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}

void releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace quillmar
