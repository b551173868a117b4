// The Export and Print buttons as a person uses them: the press opens the button's popup beside
// it, the pointer moves over the popup's rows with the button held, and the release over a row
// chooses it. What is seen is the popup's place and its picture after each move; what is chosen
// goes to the panel, and the button is then told of the user's change.
#include "SetListFixture.h"

#include "MgdPanel.h"
#include "MgdPrintPopup.h"
#include "MgdResourceIds.h"

#include "host/Alerts.h"
#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "host/User.h"
#include "kit/Error.h"
#include "sdk/ADMSuites.h"
#include "sdk/ErrorCodes.h"
#include "sdk/SuiteNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace marigold_test {
namespace {

constexpr const char* kExportPopup = "Export submenu";
constexpr const char* kPrintPopup = "Print submenu";

// Points in the popup's picture, 100 points in from its left: the middle of a row, and a point
// above the first row.
constexpr int16_t kAcross = 100;
ADMPoint RowMiddle(int row) {
    return ADMPoint{static_cast<int16_t>(7 + 19 * (row - 1) + 9), kAcross};
}
constexpr ADMPoint kAboveTheRows{3, kAcross};

// What the person saw of one popup and what came of it.
struct PopupRun {
    bool opened = false;
    int32_t answered = 0; // what the host's popup run answered
    std::string name;
    int32_t resourceID = 0;
    ADMPoint origin{};             // the popup's top-left corner on the screen
    std::vector<int32_t> pictures; // the picture item as the popup opened, then after each step
};

struct Button {
    int32_t item;
    const char* popup;
    int32_t MgdPanel::*result;
};
const Button kExport{kMgdExportButtonItem, kExportPopup, &MgdPanel::mExportPopupResult};
const Button kPrint{kMgdPrintButtonItem, kPrintPopup, &MgdPanel::mPopupResult};

class PopupButtonsTest : public SetListFixture {
protected:
    // The fixture fails the test on any misuse of the host: among other things, the hand
    // coming up after a popup ended must reach no popup that is gone.
    void TearDown() override {
        if (hasHost()) {
            EXPECT_EQ(host().dialogs().pendingPopupAnswers(), 0u) << "a popup never opened";
        }
        SetListFixture::TearDown();
    }

    // Ink and Paper, and the set "Both" holding them, selected as it was made.
    void startWithSet(host::HostVersion version = host::HostVersion::CS5) {
        options().version = version;
        startWithDocument({"Ink", "Paper"});
        newSet("Both", {0, 1});
        // A chosen row goes on to its command, which asks for a folder or opens the print
        // settings; the person cancels them.
        host().user().setPromptAnswerSource([](std::string_view, std::string_view) {
            return std::optional<host::PromptAnswer>(host::PromptAnswer{kCanceledErr, {}});
        });
        host().dialogs().setModalAnswerSource([](ADMDialogRef) {
            return std::optional<host::ModalAnswer>(
                host::ModalAnswer{"Print settings", {host::ModalStep::click(kMgdCancelItem)}});
        });
    }

    // Presses the button in its middle; the popup that opens gets `steps`, then the button is
    // released where it was pressed, as a person's hand comes up.
    PopupRun press(const Button& button, const std::vector<host::PopupStep>& steps) {
        const std::size_t runsBefore = host().dialogs().runs().size();
        host().dialogUser().queuePopupAnswer(host::PopupAnswer{button.popup, steps});
        clickButton(button.item);
        PopupRun run;
        // The command of a chosen row may run dialogs of its own after the popup.
        const auto& runs = host().dialogs().runs();
        const auto popup = std::find_if(
            runs.begin() + static_cast<std::ptrdiff_t>(runsBefore), runs.end(),
            [](const host::RunRecord& r) { return r.mode == host::DialogMode::Popup; });
        if (popup == runs.end()) {
            return run;
        }
        const host::RunRecord& record = *popup;
        run.opened = !record.seen.empty();
        run.answered = record.result;
        run.name = record.dialogName;
        run.resourceID = record.resourceID;
        if (run.opened) {
            run.origin = record.seen.front().dialog.position;
        }
        for (const host::DialogSnapshot& seen : record.seen) {
            const host::ItemProperties* picture = seen.item(kMgdPopupPictureItem);
            run.pictures.push_back(picture != nullptr ? picture->picture : -1);
        }
        return run;
    }

    // Hovers over no row, then each row in turn, then off the rows again, and lets go there.
    PopupRun hoverEveryRow(const Button& button, int rows) {
        std::vector<host::PopupStep> steps{
            host::PopupStep::moveOver(kMgdPopupPictureItem, kAboveTheRows)};
        for (int row = 1; row <= rows; ++row) {
            steps.push_back(host::PopupStep::moveOver(kMgdPopupPictureItem, RowMiddle(row)));
        }
        steps.push_back(host::PopupStep::moveOver(kMgdPopupPictureItem, kAboveTheRows));
        steps.push_back(host::PopupStep::releaseOver(kMgdPopupPictureItem, kAboveTheRows));
        return press(button, steps);
    }

    // The user's changes the panel's item `item` has been told of so far.
    int userChangesTo(int32_t item) {
        int count = 0;
        for (const host::ItemNotification& notification : host().dialogs().itemNotifications()) {
            count += notification.dialog == panel() && notification.itemID == item &&
                             notification.type == kADMUserChangedNotifier
                         ? 1
                         : 0;
        }
        return count;
    }

    // Command-clicking the selected set leaves no set selected.
    void deselectTheSet() {
        ASSERT_TRUE(
            host().dialogUser().clickEntry(panel(), kMgdSetListItem, {0}, kADMModKeyModifier));
    }
};

// Each popup is its own: its name, its resource, and a first picture for no row.
TEST_F(PopupButtonsTest, EachButtonOpensItsOwnPopupBesideIt) {
    startWithSet();
    const PopupRun exportRun =
        press(kExport, {host::PopupStep::releaseOver(kMgdPopupPictureItem, kAboveTheRows)});
    ASSERT_TRUE(exportRun.opened);
    EXPECT_EQ(exportRun.name, kExportPopup);
    EXPECT_EQ(exportRun.resourceID, kMgdExportPopupDialogID);
    EXPECT_EQ(exportRun.pictures.front(), 17180);
    const PopupRun printRun =
        press(kPrint, {host::PopupStep::releaseOver(kMgdPopupPictureItem, kAboveTheRows)});
    ASSERT_TRUE(printRun.opened);
    EXPECT_EQ(printRun.name, kPrintPopup);
    EXPECT_EQ(printRun.resourceID, kMgdPrintPopupDialogID);
    EXPECT_EQ(printRun.pictures.front(), 17160);
}

struct ReleaseRow {
    const char* name;
    const Button* button;
    ADMPoint point; // in the popup's picture
    int32_t chosen;
};

// Rows 19 points high from 7 down, both lines included; a line two rows share is the upper
// row's. The picture is 413 wide for export and 223 for print.
const ReleaseRow kReleaseRows[] = {
    {"export row 1", &kExport, RowMiddle(1), 1},
    {"export row 2", &kExport, RowMiddle(2), 2},
    {"export row 3", &kExport, RowMiddle(3), 3},
    {"export row 4", &kExport, RowMiddle(4), 4},
    {"export top line of row 1", &kExport, {7, kAcross}, 1},
    {"export line of rows 1 and 2", &kExport, {26, kAcross}, 1},
    {"export line of rows 3 and 4", &kExport, {64, kAcross}, 3},
    {"export bottom line of row 4", &kExport, {83, kAcross}, 4},
    {"export above row 1", &kExport, {6, kAcross}, 0},
    {"export below row 4", &kExport, {84, kAcross}, 0},
    {"export left edge", &kExport, {16, 0}, 1},
    {"export right edge", &kExport, {16, 413}, 1},
    {"export beside on the left", &kExport, {16, -1}, 0},
    {"export beside on the right", &kExport, {16, 414}, 0},
    {"print row 1", &kPrint, RowMiddle(1), 1},
    {"print row 2", &kPrint, RowMiddle(2), 2},
    {"print line of rows 1 and 2", &kPrint, {26, kAcross}, 1},
    {"print bottom line of row 2", &kPrint, {45, kAcross}, 2},
    {"print below row 2", &kPrint, {46, kAcross}, 0},
    {"print above row 1", &kPrint, {6, kAcross}, 0},
    {"print right edge", &kPrint, {16, 223}, 1},
    {"print beside on the right", &kPrint, {16, 224}, 0},
};

TEST_F(PopupButtonsTest, TheReleaseChoosesTheRowUnderIt) {
    startWithSet();
    for (const ReleaseRow& row : kReleaseRows) {
        SCOPED_TRACE(row.name);
        const int changesBefore = userChangesTo(row.button->item);
        const PopupRun run =
            press(*row.button, {host::PopupStep::moveOver(kMgdPopupPictureItem, row.point),
                                host::PopupStep::releaseOver(kMgdPopupPictureItem, row.point)});
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.answered, row.chosen >= 1 ? 1 : 0) << "the item that ended the popup";
        EXPECT_EQ(panelObject().*row.button->result, row.chosen);
        EXPECT_EQ(userChangesTo(row.button->item) - changesBefore, row.chosen >= 1 ? 1 : 0)
            << "the button is told only of a chosen row";
    }

    // Back on the button itself, the release is no click of the button either.
    for (const Button* button : {&kExport, &kPrint}) {
        SCOPED_TRACE(button->popup);
        const int changesBefore = userChangesTo(button->item);
        const PopupRun run = press(*button, {host::PopupStep::releaseAt(ADMPoint{10, 11})});
        EXPECT_EQ(run.answered, 0);
        EXPECT_EQ(panelObject().*button->result, 0);
        EXPECT_EQ(userChangesTo(button->item), changesBefore);
    }
}

struct PictureRow {
    const char* name;
    host::HostVersion version;
    const Button* button;
    bool restricted;
    // As the popup opens, over no row, then over each row from the top.
    std::vector<int32_t> pictures;
};

const PictureRow kPictureRows[] = {
    {"print CS3", host::HostVersion::CS3, &kPrint, false, {17160, 17160, 17161, 17162}},
    {"print CS4", host::HostVersion::CS4, &kPrint, false, {17160, 17160, 17170, 17171}},
    {"print CS5", host::HostVersion::CS5, &kPrint, false, {17160, 17160, 17170, 17171}},
    {"print restricted CS3", host::HostVersion::CS3, &kPrint, true, {17163, 17163, 17163, 17164}},
    {"print restricted CS4", host::HostVersion::CS4, &kPrint, true, {17163, 17163, 17163, 17172}},
    {"print restricted CS5", host::HostVersion::CS5, &kPrint, true, {17163, 17163, 17163, 17172}},
    {"export CS3",
     host::HostVersion::CS3,
     &kExport,
     false,
     {17180, 17180, 17181, 17182, 17183, 17184}},
    {"export CS4",
     host::HostVersion::CS4,
     &kExport,
     false,
     {17180, 17180, 17191, 17192, 17193, 17194}},
    {"export CS5",
     host::HostVersion::CS5,
     &kExport,
     false,
     {17180, 17180, 17191, 17192, 17193, 17194}},
    {"export restricted CS3",
     host::HostVersion::CS3,
     &kExport,
     true,
     {17185, 17185, 17185, 17185, 17186, 17187}},
    {"export restricted CS4",
     host::HostVersion::CS4,
     &kExport,
     true,
     {17185, 17185, 17185, 17185, 17196, 17197}},
    {"export restricted CS5",
     host::HostVersion::CS5,
     &kExport,
     true,
     {17185, 17185, 17185, 17185, 17196, 17197}},
};

void PrintTo(const PictureRow& row, std::ostream* out) {
    *out << row.name;
}

class PopupPictureTest : public PopupButtonsTest,
                         public ::testing::WithParamInterface<PictureRow> {};

// The picture follows the row under the pointer, by mode and host version, and goes back to
// the no-row picture off the rows; the release changes it no more.
TEST_P(PopupPictureTest, FollowsTheRowUnderThePointer) {
    const PictureRow& row = GetParam();
    startWithSet(row.version);
    if (row.restricted) {
        deselectTheSet();
    }
    const int rows = static_cast<int>(row.pictures.size()) - 2;
    const PopupRun run = hoverEveryRow(*row.button, rows);
    std::vector<int32_t> expected = row.pictures;
    expected.push_back(row.pictures.front());
    expected.push_back(row.pictures.front());
    EXPECT_EQ(run.pictures, expected);
    EXPECT_EQ(panelObject().*row.button->result, 0);
}

INSTANTIATE_TEST_SUITE_P(ByModeAndVersion, PopupPictureTest, ::testing::ValuesIn(kPictureRows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = c == ' ' ? '_' : c;
                             }
                             return name;
                         });

// Restricted, only the all-sets rows can be chosen: print row 2, export rows 3 and 4.
TEST_F(PopupButtonsTest, RestrictedOnlyTheAllSetsRowsCanBeChosen) {
    startWithSet();
    deselectTheSet();
    const struct {
        const Button* button;
        int row;
        int32_t chosen;
    } releases[] = {{&kPrint, 1, 0},  {&kPrint, 2, 2},  {&kExport, 1, 0},
                    {&kExport, 2, 0}, {&kExport, 3, 3}, {&kExport, 4, 4}};
    for (const auto& release : releases) {
        SCOPED_TRACE(std::string(release.button->popup) + " row " + std::to_string(release.row));
        const int changesBefore = userChangesTo(release.button->item);
        const PopupRun run =
            press(*release.button,
                  {host::PopupStep::releaseOver(kMgdPopupPictureItem, RowMiddle(release.row))});
        EXPECT_EQ(run.answered, release.chosen >= 1 ? 1 : 0);
        EXPECT_EQ(panelObject().*release.button->result, release.chosen);
        EXPECT_EQ(userChangesTo(release.button->item) - changesBefore, release.chosen >= 1 ? 1 : 0);
    }
}

// The popup opens restricted exactly when the selected sets hold no layer: the print popup
// shows its restricted picture then, else its normal one.
TEST_F(PopupButtonsTest, ItOpensRestrictedWhenNoSelectedSetHoldsALayer) {
    startWithSet();
    const auto openingPicture = [this] {
        const PopupRun run =
            press(kPrint, {host::PopupStep::releaseOver(kMgdPopupPictureItem, kAboveTheRows)});
        return run.pictures.empty() ? -1 : run.pictures.front();
    };
    EXPECT_EQ(openingPicture(), 17160) << "one selected set with layers";
    deselectTheSet();
    EXPECT_EQ(openingPicture(), 17163) << "no selected set";
    newSet("Empty", {});
    ASSERT_EQ(setNames(), (std::vector<std::string>{"Both", "Empty"}));
    ASSERT_TRUE(sets()[1].selected);
    EXPECT_EQ(openingPicture(), 17163) << "only a selected set without layers";
    selectSets({0, 1});
    EXPECT_EQ(openingPicture(), 17160) << "a set with layers among the selected";
}

struct PlaceRow {
    const char* name;
    const Button* button;
    int16_t screenRight;
    ADMPoint origin;
};

// The panel stands at h 100, v 100: the Export button spans h 130 to 152 on the screen and the
// Print button 182 to 204, both from v 130. The popup opens right of its button unless that
// would pass the screen area's right edge; then its right edge meets the button's left.
const PlaceRow kPlaceRows[] = {
    {"export, a wide screen", &kExport, 1920, {130, 152}},
    {"export, right edge just wide enough", &kExport, 152 + 413, {130, 152}},
    {"export, right edge one short", &kExport, 152 + 413 - 1, {130, 130 - 413}},
    {"print, a wide screen", &kPrint, 1920, {130, 204}},
    {"print, right edge just wide enough", &kPrint, 204 + 223, {130, 204}},
    {"print, right edge one short", &kPrint, 204 + 223 - 1, {130, 182 - 223}},
    {"print, right edge at the button", &kPrint, 204, {130, 182 - 223}},
};

TEST_F(PopupButtonsTest, ItOpensBesideTheButtonWithinTheScreensRightEdge) {
    startWithSet();
    ASSERT_EQ(panelInfo().position.h, 100);
    ASSERT_EQ(panelInfo().position.v, 100);
    for (const PlaceRow& row : kPlaceRows) {
        SCOPED_TRACE(row.name);
        host().dialogs().setScreenArea(ADMRect{0, 0, 1080, row.screenRight});
        // The rows go with the popup wherever it opens.
        const PopupRun run =
            press(*row.button, {host::PopupStep::releaseOver(kMgdPopupPictureItem, RowMiddle(2))});
        EXPECT_EQ(run.origin.v, row.origin.v);
        EXPECT_EQ(run.origin.h, row.origin.h);
        EXPECT_EQ(panelObject().*row.button->result, 2);
    }
}

// Without a document the buttons are disabled; should the host still track a press on one,
// no popup opens and the press is not taken for a click.
TEST_F(PopupButtonsTest, WithoutADocumentNoPopupOpens) {
    host::Document& document = startWithDocument({"Ink"});
    newSet("Mine", {0});
    host().user().close(document);
    HostSuite<ADMItemSuite> items(host(), sdk::kADMItemSuite);
    ASSERT_TRUE(items);
    for (const Button* button : {&kExport, &kPrint}) {
        SCOPED_TRACE(button->popup);
        items->Enable(host().dialogs().findItem(panel(), button->item), true);
        const std::size_t runsBefore = host().dialogs().runs().size();
        const int changesBefore = userChangesTo(button->item);
        const PopupRun run =
            press(*button, {host::PopupStep::releaseOver(kMgdPopupPictureItem, RowMiddle(1))});
        EXPECT_FALSE(run.opened);
        EXPECT_EQ(host().dialogs().runs().size(), runsBefore);
        EXPECT_EQ(userChangesTo(button->item), changesBefore);
        EXPECT_EQ(panelObject().*button->result, 0);
        host().dialogs().clearAnswers();
    }
}

// A popup that the host ends without the person's release chooses nothing, whatever was chosen
// the time before.
TEST_F(PopupButtonsTest, APopupEndedWithoutAReleaseChoosesNothing) {
    startWithSet();
    press(kExport, {host::PopupStep::releaseOver(kMgdPopupPictureItem, RowMiddle(3))});
    ASSERT_EQ(panelObject().mExportPopupResult, 3);
    const int changesBefore = userChangesTo(kMgdExportButtonItem);

    // The person moves over row 2; the host ends the popup before the hand comes up.
    const PopupRun run =
        press(kExport, {host::PopupStep::moveOver(kMgdPopupPictureItem, RowMiddle(2))});
    host().dialogs().clearRunErrors();

    EXPECT_TRUE(run.opened);
    EXPECT_EQ(run.answered, 0);
    EXPECT_EQ(panelObject().mExportPopupResult, 0);
    EXPECT_EQ(userChangesTo(kMgdExportButtonItem), changesBefore);
}

// The moves and the release reach a popup only once it has opened; before, its holder refuses.
TEST_F(PopupButtonsTest, APopupThatNeverOpenedRefusesMovesAndTheRelease) {
    startWithSet();
    MgdPrintPopup holder;
    EXPECT_EQ(holder.MouseMovedDownDialog(), kCantHappenErr) << "without a panel";
    holder.SetDialogPreferences(&panelObject());
    const auto codeOf = [](auto&& operation) {
        try {
            operation();
        } catch (const ai::Error& error) {
            return error.code();
        }
        return ASErr{kNoErr};
    };
    EXPECT_EQ(codeOf([&] { holder.MouseMovedDownDialog(); }), kCantHappenErr);
    EXPECT_EQ(codeOf([&] { holder.CloseModalDialog(); }), kCantHappenErr);
}

} // namespace
} // namespace marigold_test
