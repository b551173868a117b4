// Allocation through the host's block allocator (the basic suite's AllocateBlock/FreeBlock).
//
// Two ways in. Classes derived from HostAllocated take their blocks from the host directly: a
// refused block yields null and never throws, so `new` of such a class yields null and runs no
// constructor, and callers test the pointer. Everything else the plug-in allocates (strings,
// vectors, JSON values) goes through the plug-in's heap below, which the plug-in module's
// global operator new and delete use.
#pragma once

#include <cstddef>

namespace ai {

// `size` bytes from the host, or null (allocation refused, or no basic suite yet).
void* HostAlloc(std::size_t size) noexcept;
// Gives a block from HostAlloc back; null is accepted. Without a basic suite (the plug-in was
// unloaded) nothing is done: the host frees what is left when it ends.
void HostFree(void* block) noexcept;

// Base of every class the plug-in allocates with `new` and tests for null.
struct HostAllocated {
    static void* operator new(std::size_t size) noexcept;
    static void* operator new[](std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;
    static void operator delete[](void* block) noexcept;
};

// The plug-in's heap. While it is open (from start-up to the end of shut-down, when the
// plug-in holds the host's suites) blocks come from the host; before and after (static
// initialisation, the first message, unload, static destruction) from the C library. A block
// always goes back to the allocator it came from, whenever it is freed.
//
// `size` bytes aligned to `alignment` (a power of two; 0 means the default alignment of
// operator new). When no block can be had it throws std::bad_alloc, or answers null when
// `nothrow`. A zero-byte request gets a distinct block.
void* HeapAllocate(std::size_t size, std::size_t alignment, bool nothrow);
// Gives back a block from HeapAllocate; null is accepted.
void HeapFree(void* block) noexcept;
// The kit's start-up opens the heap to the host's memory and its shut-down closes it.
void OpenHostHeap() noexcept;
void CloseHostHeap() noexcept;
bool HostHeapIsOpen() noexcept;

} // namespace ai
