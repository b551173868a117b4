// The kit's tests run against the host stand-in, as a plug-in does: a host in temporary
// folders, the kit's PluginMain registered for a bundle holding the dialogs below, and the
// traffic between the kit and the host watched. Messages are made as the host makes them, with
// the watched basic suite.
//
// The bundle's dialogs: floating 17200 ("Marigold": buttons 1 at {20, 20, 40, 80} and 2 at
// {50, 20, 70, 80}); modal 18000 ("New Set") and 18400 ("Print settings"), each with buttons
// 1 "OK" and 2 "Cancel"; popup 18600 ("Export": a text item 1).
#pragma once

#include "HostTraffic.h"
#include "fixtures/HostFixture.h"
#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "kit/Suites.h"

#include <gtest/gtest.h>

namespace kittest {

class KitHostTest : public fixtures::HostFixture {
protected:
    KitHostTest();
    ~KitHostTest() override;

    // A message header as the host sends it to the kit's plug-in.
    SPMessageData header(void* globals) const { return {self, globals, traffic.basic()}; }

    host::DialogManager& dialogs() { return host().dialogs(); }
    host::DialogUser& user() { return host().dialogUser(); }

    SPPluginRef self = nullptr;
    HostTraffic traffic;
};

// With every suite acquired, as inside a started plug-in. Everything is released when the test
// ends.
class KitFixture : public KitHostTest {
protected:
    void SetUp() override {
        sSPBasic = traffic.basic();
        suites = new Suites;
        ASSERT_NE(suites, nullptr);
        ASSERT_EQ(suites->Error(), 0);
    }
    void TearDown() override {
        delete suites;
        sSPBasic = nullptr;
    }

    Suites* suites = nullptr;
};

// The acquisition order the kit promises: the order of the suites in kit/Suites.h.
const std::vector<std::string>& suiteOrder();

} // namespace kittest
