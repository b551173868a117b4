// A test with the fake host running and every suite acquired, as inside a started plug-in.
// Everything is released and the fake host gone when the test ends.
#pragma once

#include "FakeHost.h"
#include "kit/Suites.h"

#include <gtest/gtest.h>

namespace kittest {

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sSPBasic = host.basic();
        suites = new Suites;
        ASSERT_NE(suites, nullptr);
        ASSERT_EQ(suites->Error(), 0);
    }
    void TearDown() override {
        delete suites;
        sSPBasic = nullptr;
    }

    FakeHost host;
    Suites* suites = nullptr;
};

} // namespace kittest
