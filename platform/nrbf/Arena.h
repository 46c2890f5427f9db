#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

namespace platform::nrbf {

// A graph's blocks: memory handed out in order and freed all at once with the arena. Like the
// standard monotonic resource, with the common case inline: a graph asks for a few hundred
// thousand small pieces.
class Arena final : public std::pmr::memory_resource {
public:
    explicit Arena(std::size_t firstBlock) : nextBlock(firstBlock) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t alignment) {
        const std::uintptr_t at = (next + (alignment - 1)) & ~(static_cast<std::uintptr_t>(alignment) - 1);
        if (at < next || at > end || bytes > end - at) [[unlikely]]
            return AllocateInNewBlock(bytes, alignment);
        next = at + bytes;
        return reinterpret_cast<void*>(at);
    }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override { return Allocate(bytes, alignment); }
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
    void* AllocateInNewBlock(std::size_t bytes, std::size_t alignment);

    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::uintptr_t next = 0;
    std::uintptr_t end = 0;
    std::size_t nextBlock;
};

}  // namespace platform::nrbf
