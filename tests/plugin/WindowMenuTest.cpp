// The Window item "Marigold": it shows and hides the panel, and its check mark follows.
#include "MarigoldFixture.h"

#include "host/User.h"

#include <gtest/gtest.h>

namespace marigold_test {
namespace {

using WindowMenuTest = MarigoldFixture;

// The panel starts hidden with the item unchecked; each choice returns 0 and flips the panel's
// visibility and the check mark together.
TEST_F(WindowMenuTest, ChoosingTheItemTwiceShowsThenHidesThePanel) {
    startMarigold();
    ASSERT_FALSE(host().user().menuItemChecked({"Window", "Marigold"}));

    EXPECT_EQ(host().user().chooseMenuItem("Window", "Marigold"), 0);
    EXPECT_TRUE(panelInfo().visible);
    EXPECT_TRUE(host().user().menuItemChecked({"Window", "Marigold"}));

    EXPECT_EQ(host().user().chooseMenuItem("Window", "Marigold"), 0);
    EXPECT_FALSE(panelInfo().visible);
    EXPECT_FALSE(host().user().menuItemChecked({"Window", "Marigold"}));
}

// Startup is driven message by message so the user can show the panel between the
// application-started and all-plug-ins-started notifications; each notification goes to the handle
// the plug-in registered for it.
TEST_F(WindowMenuTest, TheCheckMarkFollowsAPanelShownBeforeAllPlugInsStarted) {
    registerMarigold();
    ASSERT_EQ(host().sendMessage(plugin(), "SP Interface", "Startup"), 0);
    const char* started = "AI Application Started Notifier";
    ASSERT_EQ(host().notify(plugin(), registeredHandle(started), started), 0);
    // The panel is shown directly, not through the menu, so the item has not been chosen when the
    // later notifier arrives and must still end up checked.
    host().dialogUser().show(panel(), true);

    const char* allStarted = "AI All Plug-ins Started Notifier";
    EXPECT_EQ(host().notify(plugin(), registeredHandle(allStarted), allStarted), 0);
    EXPECT_TRUE(host().user().menuItemChecked({"Window", "Marigold"}));
}

} // namespace
} // namespace marigold_test
