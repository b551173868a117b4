// The shared About submenu: made by the first plug-in that asks, joined by the others.
#include "kit/AboutMenu.h"
#include "KitHost.h"
#include "host/Menus.h"
#include "sdk/ErrorCodes.h"

namespace kittest {
namespace {

// Each test calls the About helper against the fake host's menus and counts what it added.
class AboutMenuTest : public KitFixture {
protected:
    // Every call uses the same group name, submenu text and item text, with a message built on a
    // header without a plug-in.
    ASErr addAboutItem(AIMenuItemHandle* item) {
        SPInterfaceMessage message{header(nullptr)};
        return SDKAboutPluginsHelper::AddAboutPluginsMenuItem(&message, "VeltaneAboutGroup",
                                                              ai::UnicodeString("About Marigold"),
                                                              "Marigold...", item);
    }

    // The items the host holds in the named group, in the order they were added.
    std::vector<const host::MenuItem*> itemsIn(const char* group) {
        return host().menus().itemsIn(group);
    }

    // Every item in the host's menus.
    std::size_t itemCount() {
        // Summed over every group, so the difference between two counts is what a call added
        // anywhere.
        std::size_t count = 0;
        for (std::size_t i = 0; i < host().menus().groupCount(); ++i) {
            count += itemsIn(host().menus().groupAt(i)->name.c_str()).size();
        }
        return count;
    }
};

TEST_F(AboutMenuTest, FirstPluginMakesTheSubmenuThenAddsItsItem) {
    const std::size_t before = itemCount();
    AIMenuItemHandle item = nullptr;
    ASSERT_EQ(addAboutItem(&item), 0);

    // Two items: the About submenu's entry, which opens the group, and the plug-in's own item in
    // it.
    ASSERT_EQ(itemCount(), before + 2);
    ASSERT_EQ(itemsIn("About").size(), 1u);
    EXPECT_EQ(itemsIn("About")[0]->text, "About Marigold");
    EXPECT_EQ(itemsIn("About")[0]->submenu, "VeltaneAboutGroup") << "the group opens from it";
    ASSERT_EQ(itemsIn("VeltaneAboutGroup").size(), 1u);
    EXPECT_EQ(itemsIn("VeltaneAboutGroup")[0]->text, "Marigold...");
    EXPECT_EQ(item, itemsIn("VeltaneAboutGroup")[0]->handle);
}

TEST_F(AboutMenuTest, ExistingGroupIsJoined) {
    // Both groups exist before the call, the About group second, so it is found by name among
    // several.
    host().menus().addHostGroup("Window Utilities", "Window");
    host().menus().addHostGroup("VeltaneAboutGroup", "Illustrator");
    const std::size_t before = itemCount();
    AIMenuItemHandle item = nullptr;
    ASSERT_EQ(addAboutItem(&item), 0);

    // Only the plug-in's item is added.
    ASSERT_EQ(itemCount(), before + 1);
    ASSERT_EQ(itemsIn("VeltaneAboutGroup").size(), 1u);
    EXPECT_EQ(itemsIn("VeltaneAboutGroup")[0]->text, "Marigold...");
    EXPECT_TRUE(itemsIn("About").empty()) << "no submenu is made";
    EXPECT_EQ(item, itemsIn("VeltaneAboutGroup")[0]->handle);
}

TEST_F(AboutMenuTest, FirstHostFailureIsAnswered) {
    // Each pass fails a different operation at its first call.
    for (const char* operation :
         {"CountMenuGroups", "AddMenuItemZString", "AddMenuGroupAsSubMenu"}) {
        SCOPED_TRACE(operation);
        // Items added by an earlier pass stay, so each pass counts from its own starting point.
        const std::size_t before = itemCount();
        // The named operation answers kCantHappenErr at its first call.
        host().failOperationAt(std::string("AIMenuSuite.") + operation, 1, kCantHappenErr);
        AIMenuItemHandle item = nullptr;
        EXPECT_EQ(addAboutItem(&item), kCantHappenErr);
        EXPECT_EQ(item, nullptr);
        // A failure at AddMenuGroupAsSubMenu comes after the submenu's entry is added, so 1 item;
        // the other two operations fail before anything is added, so 0.
        EXPECT_EQ(itemCount() - before, std::string(operation) == "AddMenuGroupAsSubMenu" ? 1u : 0u)
            << "nothing after the failure is added";
    }
}

} // namespace
} // namespace kittest
