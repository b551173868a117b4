// Objects of the plug-in live in the host's blocks; a refused block yields null, never a throw.
// The plug-in's heap, which the plug-in module's global operators use, takes the host's blocks
// while it is open and gives every block back where it came from.
#include "kit/HostMemory.h"
#include "KitHost.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace kittest {
namespace {

struct Counted : ai::HostAllocated {
    Counted() { ++constructed; }
    ~Counted() { ++destroyed; }
    static inline int constructed = 0;
    static inline int destroyed = 0;
    char payload[40] = {};
};

class HostMemoryTest : public KitHostTest {
protected:
    void SetUp() override {
        sSPBasic = traffic.basic();
        Counted::constructed = Counted::destroyed = 0;
    }
    void TearDown() override { sSPBasic = nullptr; }

    // The host refuses the next block asked for.
    void refuseNextBlock() { host().failAllocationAt(1); }
};

TEST_F(HostMemoryTest, ObjectsAndArraysLiveInHostBlocks) {
    Counted* one = new Counted;
    Counted* many = new Counted[3];
    ASSERT_NE(one, nullptr);
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(host().liveBlocks(), 2u);
    EXPECT_EQ(Counted::constructed, 4);
    delete one;
    delete[] many;
    EXPECT_EQ(host().liveBlocks(), 0u);
    EXPECT_EQ(Counted::destroyed, 4);
}

TEST_F(HostMemoryTest, RefusedBlockYieldsNullAndNoConstruction) {
    refuseNextBlock();
    EXPECT_EQ(new Counted, nullptr);
    refuseNextBlock();
    EXPECT_EQ(new Counted[2], nullptr);
    refuseNextBlock();
    EXPECT_EQ(ai::HostAlloc(16), nullptr);
    EXPECT_EQ(Counted::constructed, 0);
}

TEST_F(HostMemoryTest, NoBasicSuiteYieldsNull) {
    sSPBasic = nullptr;
    EXPECT_EQ(ai::HostAlloc(16), nullptr);
    EXPECT_EQ(new Counted, nullptr);
    ai::HostFree(nullptr);
    EXPECT_EQ(host().liveBlocks(), 0u);
}

class HostHeapTest : public HostMemoryTest {
protected:
    void TearDown() override {
        ai::CloseHostHeap();
        HostMemoryTest::TearDown();
    }
};

TEST_F(HostHeapTest, OpenItTakesTheHostsBlocksAndGivesThemBack) {
    ai::OpenHostHeap();
    void* block = ai::HeapAllocate(100, 0, false);
    void* empty = ai::HeapAllocate(0, 0, false);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(block, empty);
    std::memset(block, 0x5A, 100);
    EXPECT_EQ(host().liveBlocks(), 2u);

    ai::HeapFree(block);
    ai::HeapFree(empty);
    ai::HeapFree(nullptr);
    EXPECT_EQ(host().liveBlocks(), 0u);
}

// Static initialisation, the first message, and what follows shut-down use the C library.
TEST_F(HostHeapTest, ClosedItLeavesTheHostAlone) {
    void* block = ai::HeapAllocate(100, 0, false);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(host().liveBlocks(), 0u);

    // Freed while the heap is open, it still goes back to the C library.
    ai::OpenHostHeap();
    ai::HeapFree(block);
    EXPECT_EQ(host().liveBlocks(), 0u);
}

TEST_F(HostHeapTest, AHostBlockFreedAfterShutDownStillGoesBackToTheHost) {
    ai::OpenHostHeap();
    void* block = ai::HeapAllocate(64, 0, false);
    ASSERT_EQ(host().liveBlocks(), 1u);
    ai::CloseHostHeap();

    ai::HeapFree(block);

    EXPECT_EQ(host().liveBlocks(), 0u);
}

// Once the plug-in forgot the host, a block of the host's is neither touched nor handed back:
// the host frees it when it ends.
TEST_F(HostHeapTest, AHostBlockFreedAfterTheHostWasForgottenIsLeftToTheHost) {
    ai::OpenHostHeap();
    void* block = ai::HeapAllocate(64, 0, false);
    ASSERT_NE(block, nullptr);
    sSPBasic = nullptr;

    ai::HeapFree(block);

    EXPECT_EQ(host().liveBlocks(), 1u);
}

TEST_F(HostHeapTest, ARefusedBlockThrowsOrAnswersNull) {
    ai::OpenHostHeap();
    refuseNextBlock();
    EXPECT_THROW(ai::HeapAllocate(32, 0, false), std::bad_alloc);
    refuseNextBlock();
    EXPECT_EQ(ai::HeapAllocate(32, 0, true), nullptr);
    EXPECT_EQ(host().liveBlocks(), 0u);
}

TEST_F(HostHeapTest, OverAlignedBlocksAreAlignedEitherWay) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        if (open) {
            ai::OpenHostHeap();
        }
        void* block = ai::HeapAllocate(40, 256, false);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 256, 0u);
        std::memset(block, 0x5A, 40);
        EXPECT_EQ(host().liveBlocks(), open ? 1u : 0u);
        ai::HeapFree(block);
        EXPECT_EQ(host().liveBlocks(), 0u);
    }
}

} // namespace
} // namespace kittest
