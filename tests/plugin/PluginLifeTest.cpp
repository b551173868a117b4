// The plug-in object's life in the host: start-up with its menu items and notifiers, the
// application's start, shut-down and unload.
#include "MarigoldFixture.h"

#include "MgdResourceIds.h"

#include "host/Menus.h"
#include "sdk/ErrorCodes.h"
#include "sdk/SuiteNames.h"

#include <gtest/gtest.h>

#include <string>

namespace marigold_test {
namespace {

// The notifier types in the order the plug-in registers them under "MarigoldPlugin". The tests
// compare whole vectors, so a change in this order fails them. The fifth-failure test compares
// only the first four entries.
const std::vector<std::string> kNotifierTypes = {
    "AI Document Opened Notifier",         "AI Document Changed Notifier",
    "AI Document About To Close Notifier", "AI Document Write Preprocess Notifier",
    "AI Edit Layer List Changed Notifier", "AI Current Layer Notifier",
    "AI Layer Deletion Notifier",          "AI Layer Set Notifier",
    "AI Layer Options Notifier",           "AI All Plug-ins Started Notifier"};

// Every suite the shut-down tests expect to find released. Each is checked for zero acquisitions
// by name, so a suite the plug-in acquires but that is left out here goes unchecked.
const sdk::SuiteId kEverySuite[] = {
    sdk::kSPAccessSuite,        sdk::kSPPluginsSuite,        sdk::kAIContextSuite,
    sdk::kAINotifierSuite,      sdk::kAIMenuSuite,           sdk::kAIDocumentListSuite,
    sdk::kAIDocumentSuite,      sdk::kAIDictionarySuite,     sdk::kAILayerSuite,
    sdk::kAIArtSuite,           sdk::kAIPlacedSuite,         sdk::kAIRasterSuite,
    sdk::kAIActionManagerSuite, sdk::kAIUserSuite,           sdk::kAIFoldersSuite,
    sdk::kAIPreferenceSuite,    sdk::kAIFileFormatSuite,     sdk::kAIUndoSuite,
    sdk::kAIUnicodeStringSuite, sdk::kAIFilePathSuite,       sdk::kADMBasicSuite,
    sdk::kADMDialogSuite,       sdk::kADMItemSuite,          sdk::kADMListSuite,
    sdk::kADMEntrySuite,        sdk::kADMHierarchyListSuite, sdk::kADMListEntrySuite,
    sdk::kADMNotifierSuite,     sdk::kADMTrackerSuite,       sdk::kADMIconSuite,
    sdk::kADMDrawerSuite};

using PluginLifeTest = MarigoldFixture;

// A full start-up: the host sends Startup and then the application-started notifier.
TEST_F(PluginLifeTest, StartUpAddsBothMenuItemsAndTheTenNotifiersInOrder) {
    startMarigold();

    EXPECT_EQ(host().pluginName(plugin()), "Marigold");
    // The Window item is found by its menu path. The ASSERT ends the test before the field reads
    // below if the item is missing.
    const host::MenuItem* window = host().menus().find({"Window", "Marigold"});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->group, "Tool Palettes");
    EXPECT_EQ(window->key, "VeltaneWindowGroup");
    EXPECT_EQ(window->options, 3);
    EXPECT_NE(host().menus().find({"About Marigold", "Marigold..."}), nullptr);
    EXPECT_TRUE(host().menus().hasGroup("VeltaneAboutGroup"));
    EXPECT_EQ(registeredTypes("MarigoldPlugin"), kNotifierTypes);
    // The application-started notifier is not part of the "MarigoldPlugin" list, so it is checked
    // only through its handle.
    EXPECT_NE(registeredHandle("AI Application Started Notifier"), nullptr);
    EXPECT_NE(panel(), nullptr);
    EXPECT_FALSE(panelInfo().visible) << "the panel waits for the Window item";
}

// The host group is made before start-up, so the plug-in finds the group key already taken and
// adds no Window item of its own.
TEST_F(PluginLifeTest, AnExistingWindowGroupMeansNoWindowItemButStartUpGoesOn) {
    ASSERT_TRUE(host().menus().addHostGroup("VeltaneWindowGroup", "Window"));
    startMarigold();

    EXPECT_EQ(host().menus().find({"Window", "Marigold"}), nullptr);
    EXPECT_EQ(registeredTypes("MarigoldPlugin"), kNotifierTypes);
    EXPECT_NE(panel(), nullptr);
    // lastAnswer holds the answer to the last delivery of that notifier. Here it is 0 even though
    // the item it would check does not exist.
    EXPECT_EQ(lastAnswer("AI All Plug-ins Started Notifier"), 0)
        << "the check mark has no item to set and does nothing";
}

// The host counts registrations from 1. Registration 1 is the application-started notifier and
// registrations 2 to 5 are the first four types, so registration 6 is the fifth type, "AI Edit
// Layer List Changed Notifier".
TEST_F(PluginLifeTest, AFailingFifthNotifierEndsStartUpWithItsCode) {
    registerMarigold();
    const ASErr refused = FourCC("FAIL");
    // The first registration is the kit's application-started notifier.
    host().notifiers().failRegistrationAt(1 + 5, refused);

    // Start-up answers with exactly the code that the refused registration returned, unchanged.
    EXPECT_EQ(host().startup(), refused);
    EXPECT_EQ(registeredTypes("MarigoldPlugin"),
              std::vector<std::string>(kNotifierTypes.begin(), kNotifierTypes.begin() + 4));
    // The menu items were added before the notifiers, and the failure does not take them away.
    EXPECT_NE(host().menus().find({"Window", "Marigold"}), nullptr)
        << "what earlier steps added stays";
    // The host logs the start-up that failed, which is the case under test.
    EXPECT_EQ(takeMisuse(), std::vector<std::string>{"Startup: plug-in Marigold.aip answered " +
                                                     std::to_string(refused)});
}

// Startup is sent as a bare message and the application-started notifier never arrives, so no
// panel or holders exist when Shutdown comes.
TEST_F(PluginLifeTest, ShutDownWithoutApplicationStartReleasesEverySuite) {
    registerMarigold();
    ASSERT_EQ(host().sendMessage(plugin(), "SP Interface", "Startup"), 0);
    // This precondition shows that the dialog suite was acquired at Startup. The zero counts after
    // Shutdown therefore show a release rather than a suite that was never acquired.
    ASSERT_GT(host().suiteAcquisitions(sdk::kADMDialogSuite.name), 0);

    EXPECT_EQ(host().sendMessage(plugin(), "SP Interface", "Shutdown"), 0);
    for (const sdk::SuiteId& suite : kEverySuite) {
        EXPECT_EQ(host().suiteAcquisitions(suite.name), 0) << suite.name;
    }
    EXPECT_TRUE(host().dialogs().dialogs().empty());
    EXPECT_EQ(host().unload(plugin()), 0);
    // Unload must leave no live block, so the plug-in object itself is freed there and not at
    // Shutdown.
    EXPECT_EQ(host().liveBlocks(), 0u) << "the plug-in object went with the unload";
}

// host().shutdown() drives the whole shut-down after a full start, with the panel and holders
// present.
TEST_F(PluginLifeTest, ShutDownDeletesPanelAndHoldersAndUnloadTheObject) {
    startMarigold();
    ASSERT_NE(panel(), nullptr);

    EXPECT_EQ(host().shutdown(), 0);
    EXPECT_TRUE(host().dialogs().dialogs().empty());
    for (const sdk::SuiteId& suite : kEverySuite) {
        EXPECT_EQ(host().suiteAcquisitions(suite.name), 0) << suite.name;
    }
    EXPECT_EQ(host().liveBlocks(), 0u);
}

TEST_F(PluginLifeTest, ASecondApplicationStartDoesNothing) {
    startMarigold();
    const ADMDialogRef first = panel();
    // The live block count is taken after the first application start. Equal counts after the
    // second notify show that nothing new was allocated.
    const std::size_t blocks = host().liveBlocks();

    EXPECT_EQ(host().notify(plugin(), registeredHandle("AI Application Started Notifier"),
                            "AI Application Started Notifier"),
              0);

    EXPECT_EQ(host().dialogs().dialogs().size(), 1u) << "no second panel window";
    EXPECT_EQ(panel(), first);
    EXPECT_EQ(host().liveBlocks(), blocks) << "no second set of holders";
    EXPECT_EQ(host().shutdown(), 0);
    EXPECT_EQ(host().liveBlocks(), 0u);
}

// A host may keep the globals slot of an unloaded plug-in and send it on. The stand-in takes
// back the cleared slot, so the test sends such a message itself, as that host would.
TEST_F(PluginLifeTest, AMessageStillCarryingTheUnloadedObjectIsAnsweredParm) {
    registerMarigold();
    ASSERT_EQ(host().sendMessage(plugin(), "SP Interface", "Startup"), 0);
    ASSERT_EQ(host().sendMessage(plugin(), "SP Interface", "Shutdown"), 0);
    // The globals slot is read before unload, because the unload clears it.
    void* const unloaded = host().globalsOf(plugin());
    ASSERT_NE(unloaded, nullptr);
    ASSERT_EQ(host().unload(plugin()), 0);

    SPInterfaceMessage message{};
    // The message is built by hand so that the stale globals pointer reaches PluginMain without
    // the host replacing it.
    message.d = SPMessageData{plugin(), unloaded, host().basicSuite()};
    {
        host::PluginCallScope call(host());
        // The plug-in sees globals that no longer belong to a live object and answers
        // kBadParameterErr instead of starting again.
        EXPECT_EQ(PluginMain("SP Interface", "Startup", &message), kBadParameterErr);
    }
    // The globals field still holds the stale pointer, so no new object was written into the slot.
    EXPECT_EQ(message.d.globals, unloaded) << "no new object took its place";
    EXPECT_EQ(host().liveBlocks(), 0u);
}

TEST_F(PluginLifeTest, PanelWindowDestroyedByTheHostIsNotDeletedAgainAtShutDown) {
    startMarigold();
    {
        // The block limits the suite holder to the one Destroy call, which the host makes without
        // the plug-in's involvement.
        HostSuite<ADMDialogSuite> dialogs(host(), sdk::kADMDialogSuite);
        dialogs->Destroy(panel());
    }
    ASSERT_EQ(panel(), nullptr);

    // Choosing the Window item after the host destroyed the panel still answers 0, and the item
    // stays unchecked.
    EXPECT_EQ(host().user().chooseMenuItem("Window", "Marigold"), 0)
        << "the Window item has no panel left to show";
    EXPECT_FALSE(host().user().menuItemChecked({"Window", "Marigold"}));
    EXPECT_EQ(host().shutdown(), 0);
    EXPECT_EQ(host().liveBlocks(), 0u);
}

// Allocations when the application starts: the eight holders, then the panel.
struct FailedAllocationRow {
    const char* name;
    // The number of the allocation to fail, counted from 1. Numbers 1 to 8 are the holders and 9
    // is the panel.
    int failingAllocation;
};

class ApplicationStartAllocationTest : public MarigoldFixture,
                                       public ::testing::WithParamInterface<FailedAllocationRow> {};

TEST_P(ApplicationStartAllocationTest, IsAnsweredMinusOneWithoutAPanelAndCleansUp) {
    registerMarigold();
    ASSERT_EQ(host().sendMessage(plugin(), "SP Interface", "Startup"), 0);
    const AINotifierHandle started = registeredHandle("AI Application Started Notifier");
    // This is armed only after Startup, so the numbers count the allocations of the application
    // start.
    host().failAllocationAt(GetParam().failingAllocation);

    // Any failed allocation makes the notifier answer -1, and no panel is left behind.
    EXPECT_EQ(host().notify(plugin(), started, "AI Application Started Notifier"), -1);
    EXPECT_EQ(panel(), nullptr);
    // Setting 0 disarms the failure so that Shutdown can allocate normally. The zero live block
    // count below then shows that the objects made before the failure were freed.
    host().failAllocationAt(0);
    EXPECT_EQ(host().sendMessage(plugin(), "SP Interface", "Shutdown"), 0);
    EXPECT_EQ(host().unload(plugin()), 0);
    EXPECT_EQ(host().liveBlocks(), 0u) << "the objects made before the failure were deleted";
}

// Each row's name becomes its test name, for example Rows/ApplicationStartAllocationTest.Panel/…
INSTANTIATE_TEST_SUITE_P(Rows, ApplicationStartAllocationTest,
                         ::testing::Values(FailedAllocationRow{"FirstHolder", 1},
                                           FailedAllocationRow{"FifthHolder", 5},
                                           FailedAllocationRow{"LastHolder", 8},
                                           FailedAllocationRow{"Panel", 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bundle whose panel cannot be made, or whose panel set-up fails, reports it when the
// application starts.
struct BrokenPanelRow {
    const char* name;
    // The bundle paths to leave out of the written bundle.
    std::vector<std::string> removed;
    // Whether a panel dialog still exists after the failed start. A missing dialog resource means
    // no window; missing icons mean the window is made and then its set-up fails.
    bool windowMade;
    std::string told; // how the host's log begins that tells of the missing resource
};

class BrokenPanelTest : public MarigoldFixture,
                        public ::testing::WithParamInterface<BrokenPanelRow> {};

TEST_P(BrokenPanelTest, ApplicationStartAnswersAnError) {
    // Each test writes its own bundle under the fixture's temporary root and registers Marigold
    // from it.
    const std::filesystem::path bundle = tempRoot() / "Broken.aip";
    writeBundleWithout(bundle, GetParam().removed);
    registerMarigold(bundle);

    // The resources are first needed at the application start, so the failure shows up only in
    // that notifier's answer.
    EXPECT_EQ(host().startup(), 0) << "start-up itself needs no resources";
    const std::optional<ASErr> answer = lastAnswer("AI Application Started Notifier");
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(*answer, 0);
    EXPECT_EQ(panel() != nullptr, GetParam().windowMade);
    EXPECT_EQ(host().shutdown(), 0);
    EXPECT_EQ(host().liveBlocks(), 0u);
    // A window whose set-up failed is recorded by the host as a fault of the run, and the
    // missing resource is logged; here both are the case under test.
    host().dialogs().clearRunErrors();
    // Run errors are cleared first, so the misuse log holds only the missing-resource entry.
    const std::vector<std::string> misuse = takeMisuse();
    ASSERT_EQ(misuse.size(), 1u) << "only the missing resource";
    // rfind with position 0 tests whether the log line begins with the expected text, which leaves
    // the rest of the line free.
    EXPECT_EQ(misuse[0].rfind(GetParam().told, 0), 0u) << misuse[0];
}

// One row removes the panel dialog; the other removes both panel icons, the normal one and the
// alternate.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenPanelTest,
    ::testing::Values(BrokenPanelRow{"NoPanelDialog",
                                     {"/dialogs/" + std::to_string(kMgdPanelDialogID)},
                                     false,
                                     "ADM Dialog Suite Create: no dialog resource 17200"},
                      BrokenPanelRow{"NoPanelIcons",
                                     {"/icons/" + std::to_string(kMgdPanelIconID),
                                      "/icons/" + std::to_string(kMgdPanelIconAltID)},
                                     true,
                                     "ADM Icon Suite GetFromResource: no icon resource 17201"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
