// Allocation through the host's block allocator (the basic suite's AllocateBlock/FreeBlock).
// A failed allocation yields null and never throws: `new` of a HostAllocated class then yields
// null and runs no constructor, so callers test the pointer.
#pragma once

#include <cstddef>

namespace ai {

// `size` bytes from the host, or null (allocation refused, or no basic suite yet).
void* HostAlloc(std::size_t size) noexcept;
// Gives a block from HostAlloc back; null is accepted.
void HostFree(void* block) noexcept;

// Base of every class the plug-in allocates with `new`.
struct HostAllocated {
    static void* operator new(std::size_t size) noexcept;
    static void* operator new[](std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;
    static void operator delete[](void* block) noexcept;
};

} // namespace ai
