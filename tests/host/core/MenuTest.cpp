// Menus as a plug-in builds them and a user chooses them.
#include "RecordingPlugin.h"

#include "host/Alerts.h"
#include "host/Encoding.h"
#include "host/Menus.h"
#include "host/User.h"

using namespace coretest;

namespace {

// Loads the recording plug-in before acquiring the menu suite, because adding an item needs the
// plug-in reference it is registered under.
class MenuTest : public CoreTest {
protected:
    void SetUp() override {
        plugin = loadRecorder();
        menu = suite<AIMenuSuite>(host(), sdk::kAIMenuSuite);
    }
    // Always passes options 3, which the host keeps on the item. The data only points into text's
    // buffer, so text must outlive the call.
    ASErr add(const char* key, const char* group, const std::u16string& text,
              AIMenuItemHandle* item) {
        AIPlatformAddMenuItemDataUS data{group, reinterpret_cast<const ASUnicode*>(text.c_str())};
        return menu->AddMenuItemZString(plugin, key, &data, 3, item);
    }
    // Lists group names by index; each returned C string is copied into a std::string at once.
    std::vector<std::string> groupNames() {
        int32_t count = 0;
        EXPECT_EQ(menu->CountMenuGroups(&count), kNoErr);
        std::vector<std::string> names;
        for (int32_t i = 0; i < count; ++i) {
            AIMenuGroup group = nullptr;
            const char* name = nullptr;
            EXPECT_EQ(menu->GetNthMenuGroup(i, &group), kNoErr);
            EXPECT_EQ(menu->GetMenuGroupName(group, &name), kNoErr);
            names.emplace_back(name);
        }
        return names;
    }
    SPPluginRef plugin = nullptr;
    const AIMenuSuite* menu = nullptr;
};

TEST_F(MenuTest, TheHostGroupsAndAGroupAddedBeforeStartUpAreListed) {
    // The two host groups exist before anything is added.
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"About", "Tool Palettes"}));
    // addHostGroup answers true for a new name and false for one already present; the refused
    // duplicate must not add a second entry.
    EXPECT_TRUE(host().menus().addHostGroup("VeltaneWindowGroup", "Window"));
    EXPECT_FALSE(host().menus().addHostGroup("VeltaneWindowGroup", "Window"));
    EXPECT_EQ(groupNames(),
              (std::vector<std::string>{"About", "Tool Palettes", "VeltaneWindowGroup"}));
    AIMenuGroup group = nullptr;
    // With three groups, index 3 is one past the end and -1 is below the start; both are refused.
    EXPECT_EQ(menu->GetNthMenuGroup(3, &group), kBadParameterErr);
    EXPECT_EQ(menu->GetNthMenuGroup(-1, &group), kBadParameterErr);
}

TEST_F(MenuTest, ChoosingAnItemSendsGoWithItsHandleAndCheckMarksShow) {
    AIMenuItemHandle item = nullptr;
    // The item goes into the Tool Palettes group, which the user reaches under the Window menu by
    // the title given here.
    ASSERT_EQ(add("VeltaneWindowGroup", "Tool Palettes", u"Marigold", &item), kNoErr);
    AIMenuItemHandle chosen = nullptr;
    // Only menu messages record the chosen item, so any other message the plug-in gets is ignored.
    recorder().onMessage = [&](const char* caller, const char*, void* message) {
        if (std::string(caller) == sdk::kCallerAIMenu) {
            chosen = static_cast<AIMenuMessage*>(message)->menuItem;
        }
        return kNoErr;
    };
    EXPECT_EQ(host().user().chooseMenuItem("Window", "Marigold"), kNoErr);
    EXPECT_EQ(chosen, item);
    // The options that add passed, 3, are kept on the host's item record.
    EXPECT_EQ(host().menus().item(item)->options, 3);

    EXPECT_FALSE(host().user().menuItemChecked({"Window", "Marigold"}));
    EXPECT_EQ(menu->CheckItem(item, 1), kNoErr);
    EXPECT_TRUE(host().user().menuItemChecked({"Window", "Marigold"}));
    // describe marks a checked item with [x], matching what the user's view reports.
    EXPECT_NE(host().menus().describe().find("[x] Marigold"), std::string::npos);
    EXPECT_EQ(menu->CheckItem(item, 0), kNoErr);
    EXPECT_FALSE(host().user().menuItemChecked({"Window", "Marigold"}));
}

TEST_F(MenuTest, ASubmenuGroupIsSharedByNameAndItsItemsAreChosenByPath) {
    AIMenuItemHandle about = nullptr;
    ASSERT_EQ(add("About Marigold", "About", u"About Marigold", &about), kNoErr);
    AIMenuGroup group = nullptr;
    // Hangs a new named group off the About item as its submenu; later items join it by that name.
    ASSERT_EQ(menu->AddMenuGroupAsSubMenu("VeltaneAboutGroup", 0, about, &group), kNoErr);
    AIMenuGroup again = nullptr;
    // A group name already in use is refused, even for the same item.
    EXPECT_EQ(menu->AddMenuGroupAsSubMenu("VeltaneAboutGroup", 0, about, &again), kBadParameterErr);
    AIMenuItemHandle item = nullptr;
    ASSERT_EQ(add("Marigold...", "VeltaneAboutGroup", u"Marigold...", &item), kNoErr);

    AIMenuItemHandle chosen = nullptr;
    recorder().onMessage = [&](const char*, const char*, void* message) {
        chosen = static_cast<AIMenuMessage*>(message)->menuItem;
        return kNoErr;
    };
    // The path runs through the submenu item's title to the item inside its group.
    EXPECT_EQ(host().user().chooseMenuItem("About Marigold", "Marigold..."), kNoErr);
    EXPECT_EQ(chosen, item);
    EXPECT_EQ(host().menus().item(item)->group, "VeltaneAboutGroup");
    // describe prints each top-level menu, its groups in parentheses and items with their check
    // box, and puts > after an item that opens a submenu; an empty group such as Tool Palettes is
    // still listed.
    EXPECT_EQ(host().menus().describe(), "Illustrator\n"
                                         "  (About)\n"
                                         "    [ ] About Marigold >\n"
                                         "      (VeltaneAboutGroup)\n"
                                         "        [ ] Marigold...\n"
                                         "Window\n"
                                         "  (Tool Palettes)\n");
    // An item that opens a submenu is not a command.
    EXPECT_THROW(host().user().chooseMenuItem("About Marigold"), std::invalid_argument);
}

// label names the test instance, call makes the bad call with the fixture's menu suite and
// plug-in, and misuse is text that the single misuse entry must contain.
struct BadMenuCall {
    const char* label;
    std::function<ASErr(const AIMenuSuite*, SPPluginRef)> call;
    const char* misuse;
};

class BadMenuCalls : public MenuTest, public ::testing::WithParamInterface<BadMenuCall> {};

TEST_P(BadMenuCalls, AreRefusedAndNamed) {
    EXPECT_EQ(GetParam().call(menu, plugin), kBadParameterErr);
    // Exactly one entry, so the refusal is logged once and the fixture's setup logged nothing.
    ASSERT_EQ(host().misuse().entries().size(), 1u);
    EXPECT_NE(host().misuse().entries()[0].find(GetParam().misuse), std::string::npos)
        << host().misuse().entries()[0];
}

// Declared before the two records that point into its buffer, so within this file it is built
// first and lives for the whole run.
const std::u16string kText = u"Item";
const AIPlatformAddMenuItemDataUS kUnknownGroup{"No Such Group",
                                                reinterpret_cast<const ASUnicode*>(kText.c_str())};
const AIPlatformAddMenuItemDataUS kGoodGroup{"Tool Palettes",
                                             reinterpret_cast<const ASUnicode*>(kText.c_str())};

INSTANTIATE_TEST_SUITE_P(
    Calls, BadMenuCalls,
    ::testing::Values(
        BadMenuCall{"CheckUnknownItem",
                    [](const AIMenuSuite* m, SPPluginRef) {
                        // A handle the host never gave out.
                        return m->CheckItem(reinterpret_cast<AIMenuItemHandle>(0x5), 1);
                    },
                    "AIMenuSuite.CheckItem: unknown menu item"},
        BadMenuCall{"AddToUnknownGroup",
                    [](const AIMenuSuite* m, SPPluginRef p) {
                        AIMenuItemHandle item = nullptr;
                        // The group name matches no group, so nothing is added.
                        return m->AddMenuItemZString(p, "k", &kUnknownGroup, 0, &item);
                    },
                    "no menu group \"No Such Group\""},
        BadMenuCall{"AddForUnknownPlugin",
                    [](const AIMenuSuite* m, SPPluginRef) {
                        AIMenuItemHandle item = nullptr;
                        // A reference that was never registered, paired with an existing group so
                        // that only the plug-in is wrong.
                        return m->AddMenuItemZString(reinterpret_cast<SPPluginRef>(0x9), "k",
                                                     &kGoodGroup, 0, &item);
                    },
                    "unknown plug-in"},
        BadMenuCall{"SubmenuOfUnknownItem",
                    [](const AIMenuSuite* m, SPPluginRef) {
                        AIMenuGroup group = nullptr;
                        return m->AddMenuGroupAsSubMenu(
                            "G", 0, reinterpret_cast<AIMenuItemHandle>(0x5), &group);
                    },
                    "unknown menu item"}),
    [](const auto& info) { return std::string(info.param.label); });

// An unknown path throws std::invalid_argument instead of returning an error code, both for a
// missing item and for a missing top-level menu.
TEST_F(MenuTest, ChoosingAnUnknownItemIsAScriptError) {
    EXPECT_THROW(host().user().chooseMenuItem("Window", "Nothing"), std::invalid_argument);
    EXPECT_THROW(host().user().chooseMenuItem("Nowhere"), std::invalid_argument);
}

} // namespace
