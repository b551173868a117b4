// The real bundle, as an installation holds it: the host finds Marigold.aip in its filters
// folder, loads the library inside with dlopen and starts it.
#include "MarigoldFixture.h"

#include "host/DialogUser.h"
#include "host/Menus.h"
#include "host/User.h"

#include <gtest/gtest.h>

namespace marigold_test {
namespace {

using BundleTest = fixtures::HostFixture;

TEST_F(BundleTest, TheInstalledBundleStartsAndShowsItsPanel) {
    const std::filesystem::path installed = host().filtersFolder() / "Marigold.aip";
    std::filesystem::copy(MGD_BUNDLE_DIR, installed, std::filesystem::copy_options::recursive);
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

} // namespace
} // namespace marigold_test
