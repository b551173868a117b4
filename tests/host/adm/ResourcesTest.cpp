// A bundle's resources: read once per plug-in; a fault in them is logged by the operation
// that met it, and no dialog is made from them.
#include "AdmTest.h"

#include "host/Alerts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace admtest {
namespace {

// The shared AdmTest fixture is used as it stands; each test makes its own plug-ins.
class ResourcesTest : public AdmTest {};

TEST_F(ResourcesTest, AFaultyBundleMakesNoDialogAndSaysWhy) {
    struct Row {
        const char* name;
        const char* resources; // null: no resources file at all
        int32_t dialogID;
        const char* logged;
    };
    // Each row carries a single fault. BadNumber has no dialog 7 at all, yet the message expected
    // is the fault met while reading the pictures, not a missing dialog. MissingDialog reads
    // cleanly and then asks for 8 when only 7 exists.
    const std::vector<Row> rows = {
        {"NoFile", nullptr, 1, "no resources file"},
        {"BadJson", "{ \"dialogs\": { ", 1, "not valid JSON"},
        {"UnknownKind",
         R"({"dialogs": {"7": {"name": "D", "items": [{"id": 3, "kind": "buton"}]}}})", 7,
         "dialog 7 item 3: unknown kind \"buton\""},
        {"NoID", R"({"dialogs": {"7": {"name": "D", "items": [{"kind": "button"}]}}})", 7,
         "dialog 7 item at position 0: an item needs an \"id\""},
        {"BadBounds",
         R"({"dialogs": {"7": {"items": [{"id": 1, "kind": "frame", "bounds": [0, 0, 5]}]}}})", 7,
         "dialog 7 item 1: \"bounds\" is not [top, left, bottom, right]"},
        {"BadNumber", R"({"pictures": {"seven": {"label": "x"}}})", 7,
         "picture \"seven\": not a resource number"},
        {"MissingDialog", R"({"dialogs": {"7": {"name": "D"}}})", 8, "no dialog resource 8"},
        {"NegativeSize", R"({"dialogs": {"7": {"name": "D", "width": 50, "height": -1}}})", 7,
         "dialog 7: a negative size (50 x -1)"},
        {"TwoItemsOfOneID",
         R"({"dialogs": {"7": {"name": "D", "items": [{"id": 3, "kind": "button"},
                                                      {"id": 4, "kind": "frame"},
                                                      {"id": 3, "kind": "textStatic"}]}}})",
         7, "dialog 7: two items with ID 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both logs are cleared for each row, so the counts below belong to that row alone.
        host().misuse().clear();
        dm().clearRunErrors();
        // Each row has its own plug-in name and so its own bundle; since resources are read once
        // per plug-in, sharing a name would reuse an earlier row's resources.
        const SPPluginRef plugin = makePlugin(row.name, row.resources);
        EXPECT_EQ(s().dialog->Create(plugin, "D", row.dialogID, 0, nullptr, nullptr, 0), nullptr);
        EXPECT_EQ(s().dialog->Modal(plugin, "D", row.dialogID, 0, nullptr, nullptr, 0), 0);
        // Create and Modal each log the fault, under their own operation names, so the fault is
        // reported on every use and not only the first.
        ASSERT_EQ(host().misuse().entries().size(), 2u);
        for (const std::string& entry : host().misuse().entries())
            EXPECT_NE(entry.find(row.logged), std::string::npos) << entry;
        EXPECT_NE(host().misuse().entries()[0].find("ADM Dialog Suite Create"), std::string::npos);
        EXPECT_NE(host().misuse().entries()[1].find("ADM Dialog Suite Modal"), std::string::npos);
        // Modal still records one run error although it made no dialog, and no dialog is left
        // behind.
        EXPECT_EQ(dm().runErrors().size(), 1u) << "the modal run that could not be made";
        EXPECT_TRUE(dm().dialogs().empty());
    }
}

TEST_F(ResourcesTest, ResourcesAreReadOnceAndKeysAbsentTakeTheirDefaults) {
    const char* first = R"({"dialogs": {"7": {"name": "Plain", "width": 50, "height": 40,
                             "items": [{"id": 2, "kind": "listBox"}]}}})";
    const SPPluginRef plugin = makePlugin("Once", first);
    // An empty name makes the dialog take the name from its resource.
    ADMDialogRef dialog = s().dialog->Create(plugin, "", 7, 0, nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dm().dialogInfo(dialog)->name, "Plain") << "the resource's name when none is given";
    const auto item = dm().itemInfo(s().dialog->GetItem(dialog, 2));
    // The item gives no picture, text, multiSelect or bounds, so these take their defaults: 0,
    // empty text, single selection and zero bounds.
    EXPECT_EQ(item->picture, 0);
    EXPECT_TRUE(item->text.empty());
    EXPECT_FALSE(item->multiSelect);
    EXPECT_EQ(item->bounds.bottom, 0);

    // Overwrites the bundle's resources with "{}", which has no dialog 7. Create still succeeds
    // and nothing is logged, so the first read is what remains in use.
    std::ofstream(tempRoot() / "Once.aip" / "Contents" / "Resources" / "resources.json") << "{}";
    EXPECT_NE(s().dialog->Create(plugin, "", 7, 0, nullptr, nullptr, 0), nullptr);
    EXPECT_TRUE(host().misuse().entries().empty());
}

TEST_F(ResourcesTest, MissingMenusAndIconsAreLogged) {
    ADMDialogRef panel = makePanel();
    ADMListRef menu = s().item->GetList(s().dialog->GetItem(panel, kADMPanelMenuItemID));
    // Menu 999 does not exist, so the menu stays empty and one misuse entry is logged; the icon
    // lookup then logs the second.
    s().list->SetMenuID(menu, mPlugin, 999, nullptr);
    EXPECT_EQ(s().list->NumberOfEntries(menu), 0);
    EXPECT_EQ(s().icon->GetFromResource(mPlugin, nullptr, 999, 0), nullptr);
    ASSERT_EQ(host().misuse().entries().size(), 2u);
    EXPECT_NE(host().misuse().entries()[0].find("no menu resource 999"), std::string::npos);
    EXPECT_NE(host().misuse().entries()[1].find("no icon resource 999"), std::string::npos);
}

} // namespace
} // namespace admtest
