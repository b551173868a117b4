// The panel window as the host shows it: its set-up, its pictures by host version, its layout
// and its tracker.
#include "MarigoldFixture.h"
#include "SetListFixture.h"
#include "ShownPictures.h"

#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/adm/Inspection.h"
#include "kit/Error.h"
#include "sdk/ADMSuites.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

namespace marigold_test {
namespace {

using PanelWindowTest = MarigoldFixture;

TEST_F(PanelWindowTest, ButtonsShowTheirThreePicturesAndToolTips) {
    startMarigold();
    struct Row {
        int32_t item;
        int32_t picture;
        const char* toolTip;
        bool tracked;
    };
    // Each button's three pictures are consecutive ids from its normal one, e.g. New's are 17101,
    // 17102 and 17103; only Export and Print have a tracker of their own.
    const Row rows[] = {
        {kMgdNewButtonItem, 17101, "Create new set", false},
        {kMgdExportButtonItem, 17104, "Export", true},
        {kMgdRenameButtonItem, 17107, "Rename set", false},
        {kMgdPrintButtonItem, 17110, "Print", true},
        {kMgdUndoButtonItem, 17113, "Undo", false},
        {kMgdRedoButtonItem, 17116, "Redo", false},
        {kMgdDeleteButtonItem, 17119, "Delete", false},
    };
    for (const Row& row : rows) {
        const host::ItemInfo button = panelItem(row.item);
        EXPECT_EQ(button.picture, row.picture) << row.item;
        EXPECT_EQ(button.selectedPicture, row.picture + 1) << row.item;
        EXPECT_EQ(button.disabledPicture, row.picture + 2) << row.item;
        EXPECT_EQ(host::toUtf8(button.toolTip), row.toolTip) << row.item;
        EXPECT_TRUE(button.hasNotifyProc) << row.item;
        EXPECT_EQ(button.hasTrackProc, row.tracked) << row.item;
    }
}

TEST_F(PanelWindowTest, WindowCarriesItsLimitsIconsMenuAndCreatedItems) {
    startMarigold();
    const host::DialogInfo window = panelInfo();
    EXPECT_EQ(window.style, 5);
    EXPECT_EQ(window.minWidth, kMgdPanelMinWidth);
    EXPECT_EQ(window.minHeight, kMgdPanelMinHeight);
    EXPECT_EQ(window.maxWidth, 30000);
    EXPECT_EQ(window.maxHeight, 30000);
    EXPECT_EQ(window.verticalIncrement, kMgdEntryHeight);
    EXPECT_EQ(window.icons[0], 17201);
    EXPECT_EQ(window.icons[1], 17202);

    const host::ItemInfo filler = panelItem(kMgdFillerItem);
    EXPECT_EQ(filler.kind, host::ItemKind::PictureStatic);
    EXPECT_EQ(filler.bounds, (ADMRect{52, 0, 552, 17}));
    const host::ItemInfo indicator = panelItem(kMgdDragIndicatorItem);
    EXPECT_EQ(indicator.kind, host::ItemKind::Frame);
    // The drag indicator frame exists from the start but is hidden.
    EXPECT_FALSE(indicator.visible);
    EXPECT_EQ(panelItem(kMgdSetListItem).style, 3);
    EXPECT_TRUE(panelItem(kMgdHelpIconItem).hasNotifyProc);
    EXPECT_TRUE(panelItem(kMgdHeadLogoItem).hasNotifyProc);

    std::vector<int32_t> ids;
    std::vector<bool> separators;
    for (const host::EntryInfo& entry :
         host().dialogs().listEntries(host().dialogs().findItem(panel(), kADMPanelMenuItemID))) {
        ids.push_back(entry.id);
        separators.push_back(entry.separator);
    }
    // Thirteen menu entries numbered 1 to 13, with separators at the sixth and eleventh.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(separators, (std::vector<bool>{false, false, false, false, false, true, false, false,
                                             false, false, true, false, false}));
}

// The host version comes from the name of the preferences folder; the CS3 pictures differ.
struct VersionRow {
    const char* name;
    host::HostVersion version;
    const char* settingsRootName; // the folder holding "Adobe Illustrator <version> Settings"
    int32_t expectedVersion;
};

class HostVersionTest : public MarigoldFixture, public ::testing::WithParamInterface<VersionRow> {};

TEST_P(HostVersionTest, DecidesTheVersionAndThePictures) {
    const VersionRow& row = GetParam();
    options().version = row.version;
    // The settings root is a folder under the test's temporary root named by the row; the rows
    // whose names end in Text give it a name holding a version other than the one the host
    // reports.
    options().settingsRoot = tempRoot() / row.settingsRootName;
    startMarigold();

    // Reads the version the panel stored, reached from its window through GetThisPointer.
    EXPECT_EQ(MgdPanel::GetThisPointer(panel())->mHostVersion, row.expectedVersion);
    // Only CS3 changes the filler, head and strip pictures; CS4 and CS5 share theirs.
    const bool cs3 = row.expectedVersion == kMgdHostVersionCS3;
    EXPECT_EQ(panelItem(kMgdFillerItem).picture, cs3 ? kFillerCS3Picture : kFillerPicture);
    EXPECT_EQ(panelItem(kMgdHeadPictureItem).picture, cs3 ? 17153 : 17155);
    EXPECT_EQ(panelItem(kMgdBottomStripItem).picture, cs3 ? 17154 : 17156);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HostVersionTest,
    ::testing::Values(VersionRow{"CS3", host::HostVersion::CS3, "Settings", kMgdHostVersionCS3},
                      VersionRow{"CS4", host::HostVersion::CS4, "Settings", kMgdHostVersionCS4},
                      VersionRow{"CS5", host::HostVersion::CS5, "Settings", kMgdHostVersionCS5},
                      VersionRow{"CS4InsideCS5Text", host::HostVersion::CS4,
                                 "Adobe Illustrator CS5 Settings", kMgdHostVersionCS4},
                      VersionRow{"CS5InsideCS4Text", host::HostVersion::CS5,
                                 "Adobe Illustrator CS4 Settings", kMgdHostVersionCS4},
                      VersionRow{"CS3InsideCS5Text", host::HostVersion::CS3,
                                 "Adobe Illustrator CS5 Settings", kMgdHostVersionCS5}),
    [](const auto& info) { return std::string(info.param.name); });

// A window size and the bounds, as {top, left, bottom, right}, that the list and the bottom strip
// must have after a resize to it.
struct LayoutRow {
    const char* name;
    int32_t width;
    int32_t height;
    ADMRect list;
    ADMRect strip;
};

class PanelLayoutTest : public SetListFixture, public ::testing::WithParamInterface<LayoutRow> {};

// The list's rows are as wide as the list, so that a press anywhere along a row is a press on
// it and starts no drag.
TEST_P(PanelLayoutTest, ListAndBottomStripFollowTheWindowAndNothingElseMoves) {
    startWithDocument({"Ink"});
    newSet("Wide", {0});
    const LayoutRow& row = GetParam();
    // Captured before the resize, so the test can show that the buttons and logo stay where they
    // were.
    const ADMRect newButton = panelItem(kMgdNewButtonItem).bounds;
    const ADMRect logo = panelItem(kMgdHeadLogoItem).bounds;

    ASSERT_TRUE(host().dialogUser().resize(panel(), row.width, row.height));
    EXPECT_EQ(panelItem(kMgdSetListItem).bounds, row.list);
    EXPECT_EQ(panelItem(kMgdBottomStripItem).bounds, row.strip);
    EXPECT_EQ(panelItem(kMgdNewButtonItem).bounds, newButton);
    EXPECT_EQ(panelItem(kMgdHeadLogoItem).bounds, logo);
    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].bounds.left, 0);
    // The set's one row spans the whole list from 0, e.g. 322 - 17 = 305 wide in the larger
    // window.
    EXPECT_EQ(entries[0].bounds.right, row.list.right - row.list.left);
}

// In both rows the list starts at {52, 17}, its right is the width plus 2 and its bottom is the
// strip's top; the strip is 12 high, ends at the height and stops 18 short of the width, e.g.
// width 320 and height 396 give list right 322, strip right 302 and strip top 384.
INSTANTIATE_TEST_SUITE_P(
    Rows, PanelLayoutTest,
    ::testing::Values(LayoutRow{"Minimum",
                                kMgdPanelMinWidth,
                                kMgdPanelMinHeight,
                                {52, 17, 184, 208},
                                {184, 0, 196, 188}},
                      LayoutRow{"Larger", 320, 396, {52, 17, 384, 322}, {384, 0, 396, 302}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelWindowTest, FirstLayoutFitsTheResourceSize) {
    startMarigold();
    const host::DialogInfo window = panelInfo();
    // The first layout follows the same rule as the resize rows: the list reaches two past the
    // window's width and stops 12 above its bottom, where the strip begins.
    EXPECT_EQ(panelItem(kMgdSetListItem).bounds.right, window.width + 2);
    EXPECT_EQ(panelItem(kMgdSetListItem).bounds.bottom, window.height - 12);
    EXPECT_EQ(
        panelItem(kMgdBottomStripItem).bounds,
        (ADMRect{static_cast<int16_t>(window.height - 12), 0, static_cast<int16_t>(window.height),
                 static_cast<int16_t>(window.width - 18)}));
}

// Eye items stand over the list; the window's tracker redraws them only within the list's
// vertical extent. The test makes eye items of its own, standing over the list as a set's do.
class PanelTrackerTest : public MarigoldFixture {
protected:
    void SetUp() override {
        startMarigold();
        host().dialogUser().show(panel(), true);
        // Shown and set to the minimum size, so the list spans rows 52 to 184.
        ASSERT_TRUE(host().dialogUser().resize(panel(), kMgdPanelMinWidth,
                                               kMgdPanelMinHeight)); // list {52, 17, 184, 208}
        HostSuite<ADMDialogSuite> dialogs(host(), sdk::kADMDialogSuite);
        const ADMRect eyes[] = {
            {40, 0, 60, 17},   // partly above the list
            {100, 0, 120, 17}, // inside it
            {176, 0, 196, 17}, // partly below it
            {10, 0, 30, 17},   // wholly above
            {190, 0, 210, 17}, // wholly below
        };
        int32_t id = kMgdFirstEyeItem;
        for (const ADMRect& bounds : eyes) {
            ASSERT_NE(dialogs->CreateItem(panel(), id++, kADMPictureStaticType, &bounds, nullptr,
                                          nullptr, 0),
                      nullptr);
        }
        // Set by hand so that the panel treats the five items made here as its eye items.
        MgdPanel::GetThisPointer(panel())->mEyeItemCount = 5;
        // Cleared so that only redraws caused by the press are seen.
        host().dialogs().clearRedraws(panel());
    }

    // Every rectangle of every redraw of one item, in the order recorded.
    std::vector<ADMRect> redrawnRects(int32_t itemID) {
        std::vector<ADMRect> rects;
        for (const host::Redraw& redraw : panelItem(itemID).redraws) {
            rects.insert(rects.end(), redraw.rects.begin(), redraw.rects.end());
        }
        return rects;
    }
};

TEST_F(PanelTrackerTest, APressRedrawsEyesWithinTheListAndTheFixedItems) {
    host().dialogUser().press(panel(), ADMPoint{120, 100});

    // An eye spanning rows 40 to 60 is clipped to the list's top at 52, giving 52 - 40 = 12 to 20
    // in its own coordinates; likewise 176 to 196 is cut at 184, giving 0 to 8.
    EXPECT_EQ(redrawnRects(kMgdFirstEyeItem), (std::vector<ADMRect>{{12, 0, 20, 17}}));
    EXPECT_EQ(redrawnRects(kMgdFirstEyeItem + 1), (std::vector<ADMRect>{{0, 0, 20, 17}}));
    EXPECT_EQ(redrawnRects(kMgdFirstEyeItem + 2), (std::vector<ADMRect>{{0, 0, 8, 17}}));
    EXPECT_TRUE(redrawnRects(kMgdFirstEyeItem + 3).empty());
    EXPECT_TRUE(redrawnRects(kMgdFirstEyeItem + 4).empty());
    for (const int32_t fixed : {kMgdNewButtonItem, kMgdPrintButtonItem, kMgdHelpIconItem,
                                kMgdHeadPictureItem, kMgdBottomStripItem}) {
        // Only checks that each fixed item was redrawn, not which part.
        EXPECT_FALSE(redrawnRects(fixed).empty()) << fixed;
    }
    host().dialogUser().release(panel(), ADMPoint{120, 100});
}

TEST_F(PanelTrackerTest, AReleaseOnlyRunsTheDefaultTracking) {
    host().dialogUser().press(panel(), ADMPoint{120, 100});
    // Redraws from the press are cleared, so anything left afterwards comes from the release
    // alone.
    host().dialogs().clearRedraws(panel());

    host().dialogUser().release(panel(), ADMPoint{120, 100});
    for (const int32_t id :
         {kMgdFirstEyeItem, kMgdFirstEyeItem + 1, kMgdFirstEyeItem + 2, kMgdNewButtonItem,
          kMgdPrintButtonItem, kMgdHelpIconItem, kMgdHeadPictureItem, kMgdBottomStripItem}) {
        EXPECT_TRUE(redrawnRects(id).empty()) << id;
    }
}

TEST_F(PanelWindowTest, AWindowWhoseListCarriesNoPanelIsRefusedWithCant) {
    startMarigold();
    HostSuite<ADMDialogSuite> dialogs(host(), sdk::kADMDialogSuite);
    // Made with the panel's dialog id but not by the panel, so there is no panel behind its list.
    const ADMDialogRef stranger =
        dialogs->Create(plugin(), "Stranger", kMgdPanelDialogID, 5, nullptr, nullptr, 0);
    ASSERT_NE(stranger, nullptr);

    try {
        // The lookup throws an error carrying kCantHappenErr rather than returning null.
        MgdPanel::GetThisPointer(stranger);
        ADD_FAILURE() << "no panel, yet one was found";
    } catch (const ai::Error& error) {
        EXPECT_EQ(error.code(), kCantHappenErr);
    }
    // The panel's tracker on that window finds no panel; nothing escapes into the host.
    dialogs->SetTrackProc(stranger, &MgdPanel::PanelTrackerProc);
    dialogs->Show(stranger, 1);
    host().dialogs().clearRedraws(stranger);
    host().dialogUser().press(stranger, ADMPoint{120, 100});
    host().dialogUser().release(stranger, ADMPoint{120, 100});
    // The New button's record shows no redraw after the press and release.
    EXPECT_TRUE(host()
                    .dialogs()
                    .itemInfo(host().dialogs().findItem(stranger, kMgdNewButtonItem))
                    ->redraws.empty());
    dialogs->Destroy(stranger);
}

} // namespace
} // namespace marigold_test
