/*
 * Thin access to the host's block allocator through the basic suite: without sSPBasic, allocation
 * yields null and freeing does nothing.
 */
#include "kit/HostMemory.h"

#include "kit/Suites.h"

namespace ai {

void* HostAlloc(std::size_t size) noexcept {
    if (sSPBasic == nullptr) {
        return nullptr;
    }
    void* block = nullptr;
    // A zero-byte request still gets a distinct block, as operator new must give.
    if (sSPBasic->AllocateBlock(size == 0 ? 1 : size, &block) != kNoErr) {
        return nullptr;
    }
    return block;
}

void HostFree(void* block) noexcept {
    if (block != nullptr && sSPBasic != nullptr) {
        sSPBasic->FreeBlock(block);
    }
}

// Being noexcept, a null result makes a new-expression for a HostAllocated type yield null without
// running the constructor, so callers must check it.
void* HostAllocated::operator new(std::size_t size) noexcept {
    return HostAlloc(size);
}

void* HostAllocated::operator new[](std::size_t size) noexcept {
    return HostAlloc(size);
}

void HostAllocated::operator delete(void* block) noexcept {
    HostFree(block);
}

void HostAllocated::operator delete[](void* block) noexcept {
    HostFree(block);
}

} // namespace ai
