// The maker's web site and help page: the help icon opens the help page at once, the head logo
// asks first, the About dialog's link opens the web site. The addresses come from the bundle's
// settings.
#include "MarigoldFixture.h"

#include "MgdAboutDialog.h"
#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/User.h"
#include "host/adm/Answers.h"
#include "sdk/ADMSuites.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

namespace marigold_test {
namespace {

// The addresses as the built bundle's settings give them.
std::string setting(const char* key) {
    const nlohmann::json resources = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(MGD_BUNDLE_DIR) / "Contents/Resources/resources.json"));
    return resources.at("settings").at(key).get<std::string>();
}

class MakerPagesTest : public MarigoldFixture {
protected:
    void SetUp() override {
        startMarigold();
        host().dialogUser().show(panel(), true);
    }

    OpenedAddresses opened;
};

TEST_F(MakerPagesTest, HelpIconOpensTheHelpPageWithoutAsking) {
    ASSERT_TRUE(host().dialogUser().clickItem(panel(), kMgdHelpIconItem));

    EXPECT_EQ(opened.all(), std::vector<std::string>{setting("helpURL")});
    EXPECT_TRUE(host().dialogs().runs().empty()) << "no confirmation was asked for";
}

// The logo opens the web site only when the confirmation closes with its confirming item.
struct ConfirmationRow {
    const char* name;
    int32_t closingItem;
    bool opens;
};

class HeadLogoTest : public MakerPagesTest,
                     public ::testing::WithParamInterface<ConfirmationRow> {};

TEST_P(HeadLogoTest, OpensTheWebSiteOnlyWhenConfirmed) {
    host().dialogUser().queueModalAnswer(host::ModalAnswer{
        "Web Access Confirmation", {host::ModalStep::click(GetParam().closingItem)}});

    ASSERT_TRUE(host().dialogUser().clickItem(panel(), kMgdHeadLogoItem));
    ASSERT_EQ(host().dialogs().runs().size(), 1u);
    EXPECT_EQ(host().dialogs().runs()[0].result, GetParam().closingItem);
    EXPECT_EQ(opened.all(), GetParam().opens ? std::vector<std::string>{setting("webSiteURL")}
                                             : std::vector<std::string>{});
    EXPECT_TRUE(host().dialogs().runErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, HeadLogoTest,
                         ::testing::Values(ConfirmationRow{"Confirmed", kMgdConfirmItem, true},
                                           ConfirmationRow{"Cancelled", kMgdCancelItem, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What each modal dialog shows while it runs, read when the simulated user turns to it.
struct DialogTextRow {
    const char* name;
    const char* dialog;
    int32_t item;
    bool toolTip; // the item's tool tip rather than its text
    const char* expected;
    int32_t closingItem; // an item that closes the dialog without opening a page
};

class ModalDialogTextTest : public MakerPagesTest,
                            public ::testing::WithParamInterface<DialogTextRow> {};

TEST_P(ModalDialogTextTest, ShowsItsText) {
    const DialogTextRow& row = GetParam();
    std::string shown;
    host().dialogs().setModalAnswerSource([&](ADMDialogRef dialog) {
        const auto item = host().dialogs().itemInfo(host().dialogs().findItem(dialog, row.item));
        shown = item ? host::toUtf8(row.toolTip ? item->toolTip : item->text) : "(no item)";
        return std::optional<host::ModalAnswer>(
            host::ModalAnswer{row.dialog, {host::ModalStep::click(row.closingItem)}});
    });

    if (std::string(row.dialog) == "About Marigold") {
        host().user().chooseMenuItem("About Marigold", "Marigold...");
    } else {
        host().dialogUser().clickItem(panel(), kMgdHeadLogoItem);
    }
    EXPECT_EQ(shown, row.expected);
    EXPECT_TRUE(opened.all().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ModalDialogTextTest,
    ::testing::Values(DialogTextRow{"AboutVersion", "About Marigold", kMgdAboutVersionItem, false,
                                    "Marigold Plugin Ver. 1.04", kMgdConfirmItem},
                      DialogTextRow{"WebQuestion", "Web Access Confirmation", kMgdWebQuestionItem,
                                    false, "Visit the Marigold website?", kMgdCancelItem},
                      DialogTextRow{"WebConfirmTip", "Web Access Confirmation", kMgdConfirmItem,
                                    true, "Visit the Marigold website?", kMgdCancelItem}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MakerPagesTest, AboutLinkOpensTheWebSite) {
    host().dialogUser().queueModalAnswer(host::ModalAnswer{
        "About Marigold",
        {host::ModalStep::click(kMgdAboutWebSiteItem), host::ModalStep::click(kMgdConfirmItem)}});

    EXPECT_EQ(host().user().chooseMenuItem("About Marigold", "Marigold..."), 0);
    EXPECT_EQ(opened.all(), std::vector<std::string>{setting("webSiteURL")});
    ASSERT_EQ(host().dialogs().runs().size(), 1u);
    EXPECT_EQ(host().dialogs().runs()[0].result, kMgdConfirmItem);
}

// Only a user's change on the link or the help icon opens a page; the host's other
// notifications to them open nothing.
struct NotificationRow {
    const char* name;
    const char* type;
    bool opens;
};

class LinkNotificationTest : public MakerPagesTest,
                             public ::testing::WithParamInterface<NotificationRow> {};

TEST_P(LinkNotificationTest, OpensOnlyOnAUserChange) {
    HostSuite<ADMDialogSuite> dialogs(host(), sdk::kADMDialogSuite);
    HostSuite<ADMItemSuite> items(host(), sdk::kADMItemSuite);
    // The About dialog's link, on a window of its resource that stays open for the test.
    const ADMDialogRef about =
        dialogs->Create(plugin(), "About Marigold", kMgdAboutDialogID, 0, nullptr, nullptr, 0);
    ASSERT_NE(about, nullptr);
    const ADMItemRef link = dialogs->GetItem(about, kMgdAboutWebSiteItem);
    items->SetNotifyProc(link, &MgdAboutDialog::TxtUrlNotifyProc);

    items->SendNotify(link, GetParam().type);
    items->SendNotify(dialogs->GetItem(panel(), kMgdHelpIconItem), GetParam().type);
    const std::vector<std::string> expected =
        GetParam().opens ? std::vector<std::string>{setting("webSiteURL"), setting("helpURL")}
                         : std::vector<std::string>{};
    EXPECT_EQ(opened.all(), expected);
    dialogs->Destroy(about);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LinkNotificationTest,
    ::testing::Values(NotificationRow{"UserChanged", kADMUserChangedNotifier, true},
                      NotificationRow{"IntermediateChanged", kADMIntermediateChangedNotifier,
                                      false},
                      NotificationRow{"BoundsChanged", kADMBoundsChangedNotifier, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MakerPagesTest, ALogoNotificationOtherThanAUserChangeAsksNothing) {
    HostSuite<ADMDialogSuite> dialogs(host(), sdk::kADMDialogSuite);
    HostSuite<ADMItemSuite> items(host(), sdk::kADMItemSuite);
    items->SendNotify(dialogs->GetItem(panel(), kMgdHeadLogoItem), kADMIntermediateChangedNotifier);

    EXPECT_TRUE(host().dialogs().runs().empty());
    EXPECT_TRUE(opened.all().empty());
}

// A bundle whose settings lack an address: the click shows an error and opens nothing.
struct MissingSettingRow {
    const char* name;
    std::vector<std::string> removed;
    int32_t clickedItem;
    const char* alert;
};

class MissingSettingTest : public MarigoldFixture,
                           public ::testing::WithParamInterface<MissingSettingRow> {};

TEST_P(MissingSettingTest, ShowsAnErrorAndOpensNothing) {
    const MissingSettingRow& row = GetParam();
    const std::filesystem::path bundle = tempRoot() / "Marigold.aip";
    writeBundleWithout(bundle, row.removed);
    registerMarigold(bundle);
    startApp();
    OpenedAddresses opened;
    host().dialogUser().show(panel(), true);
    const bool asks = row.clickedItem == kMgdHeadLogoItem; // the logo asks before it opens anything
    for (int run = 0; asks && run < 2; ++run) {
        host().dialogUser().queueModalAnswer(host::ModalAnswer{
            "Web Access Confirmation", {host::ModalStep::click(kMgdConfirmItem)}});
    }

    // Twice: the settings are read once, and a missing one stays missing.
    host().dialogUser().clickItem(panel(), row.clickedItem);
    host().dialogUser().clickItem(panel(), row.clickedItem);
    EXPECT_TRUE(opened.all().empty());
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{row.alert, row.alert}));
    EXPECT_EQ(host().dialogs().pendingModalAnswers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MissingSettingTest,
    ::testing::Values(
        MissingSettingRow{"NoHelpAddress",
                          {"/settings/helpURL"},
                          kMgdHelpIconItem,
                          "Error: the setting helpURL is missing from the plug-in's resources"},
        MissingSettingRow{"NoSettingsAtAll",
                          {"/settings"},
                          kMgdHeadLogoItem,
                          "Error: the setting webSiteURL is missing from the plug-in's resources"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
