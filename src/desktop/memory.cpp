#include "desktop/memory.h"

#include <cstdlib>  // which tells whether this is the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tolvaro {

void keepFreedMemoryForFrames() {
#if defined(__GLIBC__)
    // Fixed, so that the allocator does not raise them as it sees large blocks freed.
    constexpr int mapAbove = 256 << 10;   // bytes
    constexpr int trimAbove = 256 << 20;  // bytes
    mallopt(M_MMAP_THRESHOLD, mapAbove);
    mallopt(M_TRIM_THRESHOLD, trimAbove);
#endif
}

}  // namespace tolvaro
