// The real bundle, as an installation holds it: the host finds Marigold.aip in its filters
// folder, loads the library inside with dlopen and starts it. Only this library carries the
// plug-in's global allocation operators, so only here does everything the plug-in allocates
// live in the host's memory.
#include "MarigoldFixture.h"

#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/Menus.h"
#include "host/User.h"
#include "host/adm/Answers.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

#include <set>

namespace marigold_test {
namespace {

class BundleTest : public fixtures::HostFixture {
protected:
    // Lays the built bundle into the filters folder once; every host made later loads it.
    void installBundle() {
        std::filesystem::copy(MGD_BUNDLE_DIR, host().filtersFolder() / "Marigold.aip",
                              std::filesystem::copy_options::recursive);
    }

    // A document, the plug-in started with its panel shown, and one set made through the New
    // dialog; answers the host's live blocks then. Shut down, every block is back.
    std::size_t blocksWithASet(bool bundle) {
        if (bundle) {
            host().loadFiltersFolder();
        } else {
            loadMarigoldInProcess();
        }
        fixtures::DocumentBuilder().layers({"Ink", "Paper"}).openIn(host());
        EXPECT_EQ(host().startup(), 0);
        const ADMDialogRef panel = host().dialogs().findDialog("Marigold");
        EXPECT_NE(panel, nullptr);
        host().dialogUser().show(panel, true);
        host().dialogUser().queueModalAnswer(host::ModalAnswer{
            "Create a new set",
            {host::ModalStep::type(kMgdSetNameItem, "A set named past any short-string buffer"),
             host::ModalStep::click(kMgdConfirmItem)}});
        EXPECT_TRUE(host().dialogUser().clickItem(panel, kMgdNewButtonItem));
        EXPECT_EQ(host().dialogs().pendingModalAnswers(), 0u);
        const std::size_t blocks = host().liveBlocks();
        EXPECT_EQ(host().shutdown(), 0);
        EXPECT_EQ(host().liveBlocks(), 0u);
        destroyHost();
        return blocks;
    }
};

TEST_F(BundleTest, TheInstalledBundleStartsAndShowsItsPanel) {
    installBundle();
    host().loadFiltersFolder();
    ASSERT_EQ(host().plugins().size(), 1u);

    ASSERT_EQ(host().startup(), 0);
    EXPECT_EQ(host().pluginName(host().plugins()[0]), "Marigold");
    EXPECT_EQ(host().user().chooseMenuItem("Window", "Marigold"), 0);
    const ADMDialogRef panel = host().dialogs().findDialog("Marigold");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(host().dialogs().dialogInfo(panel)->visible);
    EXPECT_TRUE(host().user().menuItemChecked({"Window", "Marigold"}));
    EXPECT_EQ(host().shutdown(), 0);
    EXPECT_TRUE(host().dialogs().dialogs().empty());
}

// Linked into this test, the plug-in's strings and vectors use the test's own heap; the bundle
// holds them in the host's blocks, and gives every one back at shut-down.
TEST_F(BundleTest, ThePluginsStringsLiveInTheHostsMemory) {
    const std::size_t inProcess = blocksWithASet(false);
    installBundle();
    const std::size_t bundle = blocksWithASet(true);

    EXPECT_GT(inProcess, 0u) << "the plug-in object, suites, holders, panel and set records";
    EXPECT_GT(bundle, inProcess);
}

// Whichever block of the start-up the host refuses, the plug-in answers with a code (the host's
// out-of-memory code where it could get no memory, the panel's -1 when it could not be made)
// and never lets an exception into the host; shut down, it leaves no block behind.
TEST_F(BundleTest, ARefusedBlockIsAnsweredWithACodeAndNothingIsLeft) {
    installBundle();
    std::set<ASErr> startupAnswers;
    for (int refused = 1;; ++refused) {
        SCOPED_TRACE("refused block " + std::to_string(refused));
        ASSERT_LT(refused, 5000) << "the start-up takes more blocks than expected";
        host().loadFiltersFolder();
        host().failAllocationAt(refused);
        ASErr startup = 0;
        ASSERT_NO_THROW(startup = host().startup());
        startupAnswers.insert(startup);
        EXPECT_TRUE(startup == 0 || startup == kOutOfMemoryErr) << startup;
        for (const auto& delivery : host().notifiers().deliveries()) {
            if (delivery.type == "AI Application Started Notifier") {
                EXPECT_TRUE(delivery.answer == 0 || delivery.answer == -1 ||
                            delivery.answer == kOutOfMemoryErr)
                    << delivery.answer;
            }
        }
        // When the start-up took fewer blocks, the refusal is still to come: one of as many
        // further blocks is refused.
        bool reached = true;
        std::vector<void*> probes;
        for (int n = 0; n < refused && reached; ++n) {
            void* probe = nullptr;
            reached = host().basicSuite()->AllocateBlock(1, &probe) == 0;
            probes.push_back(probe);
        }
        for (void* probe : probes) {
            host().basicSuite()->FreeBlock(probe);
        }
        host().failAllocationAt(0);
        ASSERT_NO_THROW(host().shutdown());
        EXPECT_EQ(host().liveBlocks(), 0u);
        destroyHost();
        if (!reached) {
            break;
        }
    }
    EXPECT_TRUE(startupAnswers.count(kOutOfMemoryErr)) << "no refusal reached the start-up";
}

} // namespace
} // namespace marigold_test
