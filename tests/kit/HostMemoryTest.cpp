// Objects of the plug-in live in the host's blocks; a refused block yields null, never a throw.
#include "kit/HostMemory.h"
#include "FakeHost.h"
#include "kit/Suites.h"

#include <gtest/gtest.h>

namespace kittest {
namespace {

struct Counted : ai::HostAllocated {
    Counted() { ++constructed; }
    ~Counted() { ++destroyed; }
    static inline int constructed = 0;
    static inline int destroyed = 0;
    char payload[40] = {};
};

class HostMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        sSPBasic = host.basic();
        Counted::constructed = Counted::destroyed = 0;
    }
    void TearDown() override { sSPBasic = nullptr; }

    FakeHost host;
};

TEST_F(HostMemoryTest, ObjectsAndArraysLiveInHostBlocks) {
    Counted* one = new Counted;
    Counted* many = new Counted[3];
    ASSERT_NE(one, nullptr);
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(host.liveBlocks(), 2u);
    EXPECT_EQ(Counted::constructed, 4);
    delete one;
    delete[] many;
    EXPECT_EQ(host.liveBlocks(), 0u);
    EXPECT_EQ(Counted::destroyed, 4);
}

TEST_F(HostMemoryTest, RefusedBlockYieldsNullAndNoConstruction) {
    host.failAllocations(true);
    EXPECT_EQ(new Counted, nullptr);
    EXPECT_EQ(new Counted[2], nullptr);
    EXPECT_EQ(ai::HostAlloc(16), nullptr);
    EXPECT_EQ(Counted::constructed, 0);
}

TEST_F(HostMemoryTest, NoBasicSuiteYieldsNull) {
    sSPBasic = nullptr;
    EXPECT_EQ(ai::HostAlloc(16), nullptr);
    EXPECT_EQ(new Counted, nullptr);
    ai::HostFree(nullptr);
    EXPECT_EQ(host.liveBlocks(), 0u);
}

} // namespace
} // namespace kittest
