#include "platform/nrbf/Arena.h"

#include <algorithm>
#include <limits>
#include <new>

namespace platform::nrbf {

void* Arena::AllocateInNewBlock(std::size_t bytes, std::size_t alignment) {
    if (bytes > std::numeric_limits<std::size_t>::max() / 2 - alignment) throw std::bad_alloc();
    // Blocks double, as the standard resource's do; a piece larger than the next block gets one of its own size.
    const std::size_t size = std::max(nextBlock, bytes + alignment);
    nextBlock = std::max(nextBlock, size) * 2;
    blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    next = reinterpret_cast<std::uintptr_t>(blocks.back().get());
    end = next + size;
    return Allocate(bytes, alignment);
}

}  // namespace platform::nrbf
