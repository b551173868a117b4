// The plug-in's global allocation operators: every `new` and `delete` of the plug-in module
// (its own code, the kit, the Mac stand-ins and the C++ library linked into it) goes through the
// plug-in's heap, so that the plug-in lives in the host's memory. Compiled into the plug-in
// module only: a program that links the kit keeps its own operators, and so does the host.
#include "kit/HostMemory.h"

#include <cstddef>
#include <new>

void* operator new(std::size_t size) {
    return ai::HeapAllocate(size, 0, false);
}

void* operator new[](std::size_t size) {
    return ai::HeapAllocate(size, 0, false);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ai::HeapAllocate(size, 0, true);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return ai::HeapAllocate(size, 0, true);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return ai::HeapAllocate(size, static_cast<std::size_t>(alignment), false);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return ai::HeapAllocate(size, static_cast<std::size_t>(alignment), false);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return ai::HeapAllocate(size, static_cast<std::size_t>(alignment), true);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return ai::HeapAllocate(size, static_cast<std::size_t>(alignment), true);
}

void operator delete(void* block) noexcept {
    ai::HeapFree(block);
}

void operator delete[](void* block) noexcept {
    ai::HeapFree(block);
}

void operator delete(void* block, std::size_t) noexcept {
    ai::HeapFree(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    ai::HeapFree(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    ai::HeapFree(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    ai::HeapFree(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    ai::HeapFree(block);
}

void operator delete[](void* block, std::align_val_t) noexcept {
    ai::HeapFree(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    ai::HeapFree(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    ai::HeapFree(block);
}

void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    ai::HeapFree(block);
}

void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    ai::HeapFree(block);
}
