// The shared About submenu: made by the first plug-in that asks, joined by the others.
#include "kit/AboutMenu.h"
#include "KitFixture.h"
#include "sdk/ErrorCodes.h"

namespace kittest {
namespace {

const auto kSelf = reinterpret_cast<SPPluginRef>(0xAB0);

class AboutMenuTest : public KitFixture {
protected:
    ASErr addAboutItem(AIMenuItemHandle* item) {
        SPInterfaceMessage message{host.header(kSelf, nullptr)};
        return SDKAboutPluginsHelper::AddAboutPluginsMenuItem(&message, "VeltaneAboutGroup",
                                                              ai::UnicodeString("About Marigold"),
                                                              "Marigold...", item);
    }
};

TEST_F(AboutMenuTest, FirstPluginMakesTheSubmenuThenAddsItsItem) {
    AIMenuItemHandle item = nullptr;
    ASSERT_EQ(addAboutItem(&item), 0);

    ASSERT_EQ(host.menuItems.size(), 2u);
    EXPECT_EQ(host.menuItems[0].group, "About");
    EXPECT_EQ(host.menuItems[0].text, u"About Marigold");
    EXPECT_EQ(host.submenuParents.at("VeltaneAboutGroup"), 0u) << "the group opens from it";
    EXPECT_EQ(host.menuItems[1].group, "VeltaneAboutGroup");
    EXPECT_EQ(host.menuItems[1].text, u"Marigold...");
    EXPECT_EQ(item, FakeHost::itemHandle(1));
}

TEST_F(AboutMenuTest, ExistingGroupIsJoined) {
    host.addMenuGroup("Window Utilities");
    host.addMenuGroup("VeltaneAboutGroup");
    AIMenuItemHandle item = nullptr;
    ASSERT_EQ(addAboutItem(&item), 0);

    ASSERT_EQ(host.menuItems.size(), 1u);
    EXPECT_EQ(host.menuItems[0].group, "VeltaneAboutGroup");
    EXPECT_EQ(host.menuItems[0].text, u"Marigold...");
    EXPECT_TRUE(host.submenuParents.empty());
    EXPECT_EQ(item, FakeHost::itemHandle(0));
}

TEST_F(AboutMenuTest, FirstHostFailureIsAnswered) {
    for (const char* operation :
         {"CountMenuGroups", "AddMenuItemZString", "AddMenuGroupAsSubMenu"}) {
        SCOPED_TRACE(operation);
        host.menuItems.clear();
        host.failMenuCall(operation, kCantHappenErr);
        AIMenuItemHandle item = nullptr;
        EXPECT_EQ(addAboutItem(&item), kCantHappenErr);
        EXPECT_EQ(item, nullptr);
        EXPECT_EQ(host.menuItems.size(),
                  std::string(operation) == "AddMenuGroupAsSubMenu" ? 1u : 0u)
            << "nothing after the failure is added";
    }
}

} // namespace
} // namespace kittest
