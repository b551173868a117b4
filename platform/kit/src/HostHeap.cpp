// The plug-in's heap over the host's block allocator. The host's blocks handed out are kept in a
// registry of their own, in the C library's memory, so that a block is recognised as the host's
// without reading it: a block freed after the host ended is never touched.
#include "kit/HostMemory.h"

#include "kit/Suites.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

namespace ai {

namespace {

// The registry's own nodes come from the C library, never from the heap it keeps.
template <typename T> struct LibraryAllocator {
    using value_type = T;
    LibraryAllocator() = default;
    template <typename U> LibraryAllocator(const LibraryAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) {
        if (count > SIZE_MAX / sizeof(T)) {
            throw std::bad_alloc();
        }
        if (void* memory = std::malloc(count * sizeof(T))) {
            return static_cast<T*>(memory);
        }
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }
    template <typename U> bool operator==(const LibraryAllocator<U>&) const noexcept {
        return true;
    }
};

// Address handed out -> the block the host gave (they differ only for over-aligned requests).
using Blocks = std::unordered_map<void*, void*, std::hash<void*>, std::equal_to<void*>,
                                  LibraryAllocator<std::pair<void* const, void*>>>;

struct Registry {
    std::mutex lock;
    Blocks blocks;
};

// Built on first use and never destroyed: static objects destroyed after it may still free
// blocks.
Registry& registry() {
    alignas(Registry) static unsigned char storage[sizeof(Registry)];
    static Registry* const made = new (storage) Registry;
    return *made;
}

bool gHostHeapOpen = false;

constexpr std::size_t kDefaultAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

void* AlignUp(void* block, std::size_t alignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return reinterpret_cast<void*>((address + alignment - 1) & ~(alignment - 1));
}

bool Aligned(void* block, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

// A block of the host's memory aligned as asked, registered; null when none can be had.
void* FromHost(std::size_t size, std::size_t alignment) {
    void* base = HostAlloc(size);
    void* block = base;
    if (base != nullptr && !Aligned(base, alignment)) {
        HostFree(base);
        base = size <= SIZE_MAX - alignment ? HostAlloc(size + alignment) : nullptr;
        block = base != nullptr ? AlignUp(base, alignment) : nullptr;
    }
    if (base == nullptr) {
        return nullptr;
    }
    Registry& blocks = registry();
    try {
        const std::lock_guard<std::mutex> hold(blocks.lock);
        blocks.blocks.emplace(block, base);
    } catch (...) {
        HostFree(base);
        return nullptr;
    }
    return block;
}

void* FromLibrary(std::size_t size, std::size_t alignment) {
    if (alignment <= kDefaultAlignment) {
        return std::malloc(size);
    }
    void* block = nullptr;
    return posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

} // namespace

void* HeapAllocate(std::size_t size, std::size_t alignment, bool nothrow) {
    if (size == 0) {
        size = 1;
    }
    if (alignment < kDefaultAlignment) {
        alignment = kDefaultAlignment;
    }
    void* block = gHostHeapOpen && sSPBasic != nullptr ? FromHost(size, alignment)
                                                       : FromLibrary(size, alignment);
    if (block == nullptr && !nothrow) {
        throw std::bad_alloc();
    }
    return block;
}

void HeapFree(void* block) noexcept {
    if (block == nullptr) {
        return;
    }
    void* hostBlock = nullptr;
    {
        Registry& blocks = registry();
        const std::lock_guard<std::mutex> hold(blocks.lock);
        const auto found = blocks.blocks.find(block);
        if (found != blocks.blocks.end()) {
            hostBlock = found->second;
            blocks.blocks.erase(found);
        }
    }
    if (hostBlock != nullptr) {
        HostFree(hostBlock);
    } else {
        std::free(block);
    }
}

void OpenHostHeap() noexcept {
    gHostHeapOpen = true;
}

void CloseHostHeap() noexcept {
    gHostHeapOpen = false;
}

bool HostHeapIsOpen() noexcept {
    return gHostHeapOpen;
}

} // namespace ai
