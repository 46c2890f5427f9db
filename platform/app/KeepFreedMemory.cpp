#include "platform/app/KeepFreedMemory.h"

#include <malloc.h>

namespace platform {

void KeepFreedMemory() {
    // Large blocks come from the heap too (not a mapping of their own that a free unmaps), and
    // the heap's free top is kept up to this much.
    constexpr int kMappedFrom = 32 << 20;
    constexpr int kKeptTop = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
}

}  // namespace platform
