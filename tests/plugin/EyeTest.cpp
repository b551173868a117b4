// The eye: what a set's eye shows after the list is brought in line with the document, and
// what a click on it does to the document's layers.
#include "SetListFixture.h"

#include "MgdPanel.h"

#include "host/Notifiers.h"
#include "host/User.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

struct SetMade {
    std::string name;
    std::vector<int32_t> layers; // positions in the document
};

std::vector<bool> Eyes(const std::vector<SetView>& sets) {
    std::vector<bool> eyes;
    for (const SetView& set : sets) {
        eyes.push_back(set.eyeOn);
    }
    return eyes;
}

struct EyeRuleRow {
    const char* name;
    Titles hidden; // of the layers Ink, Paper, Notes
    std::vector<SetMade> sets;
    std::vector<bool> eyes;
};

class EyeRuleTest : public SetListFixture, public ::testing::WithParamInterface<EyeRuleRow> {};

// Every New brings the whole list in line with the document.
TEST_P(EyeRuleTest, IsOnWhenExactlyTheSetsLayersShow) {
    const EyeRuleRow& row = GetParam();
    startWithDocument({"Ink", "Paper", "Notes"}, row.hidden);
    for (const SetMade& set : row.sets) {
        newSet(set.name, set.layers);
    }

    EXPECT_EQ(Eyes(sets()), row.eyes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EyeRuleTest,
    ::testing::Values(
        EyeRuleRow{
            "NoVisibleLayer", {"Ink", "Paper", "Notes"}, {{"A", {0}}, {"B", {}}}, {false, false}},
        EyeRuleRow{
            "VisibleLayerOutsideEverySet", {"Paper"}, {{"A", {0}}, {"B", {1}}}, {false, false}},
        EyeRuleRow{
            "ExactlyOneSetsLayers", {"Paper", "Notes"}, {{"A", {0}}, {"B", {0, 1}}}, {true, false}},
        EyeRuleRow{"HiddenLayersOutsideTheSetPlayNoPart", {"Notes"}, {{"A", {0, 1}}}, {true}},
        EyeRuleRow{"SameLayersBothOn", {"Notes"}, {{"A", {0, 1}}, {"B", {0, 1}}}, {true, true}},
        EyeRuleRow{"AHiddenLayerOfTheSet", {"Paper", "Notes"}, {{"A", {0, 1}}}, {false}}),
    [](const auto& info) { return std::string(info.param.name); });

using EyeClickTest = SetListFixture;

TEST_F(EyeClickTest, OnShowsExactlyTheSetsLayersAndOffHidesThem) {
    startWithDocument({"Ink", "Paper", "Notes"}, {"Notes"});
    newSet("Mine", {0, 2});
    const int undoBefore = undoCalls();
    host().user().currentDocument().modified = false;

    ASSERT_TRUE(clickEye(0));
    EXPECT_EQ(visibleLayers(), (Titles{"Ink", "Notes"}));
    EXPECT_TRUE(sets()[0].eyeOn);
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    EXPECT_TRUE(documentModified());

    // Paper, hidden by the click on, stays hidden.
    ASSERT_TRUE(clickEye(0));
    EXPECT_EQ(visibleLayers(), Titles{});
    EXPECT_FALSE(sets()[0].eyeOn);
    EXPECT_EQ(undoCalls(), undoBefore + 2);
    expectItemsMatchEntries();
}

// The click switches only its own eye; the others follow at the refresh the host's layer
// notification brings once the click has returned.
TEST_F(EyeClickTest, SetsWithTheSameLayersAreBothOnAfterTheRefreshAndBothOffAfterEither) {
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0});
    newSet("Second", {0});
    newSet("Other", {1});
    ASSERT_EQ(Eyes(sets()), (std::vector<bool>{false, false, false}));

    ASSERT_TRUE(clickEye(0));
    EXPECT_EQ(visibleLayers(), Titles{"Ink"});
    EXPECT_EQ(Eyes(sets()), (std::vector<bool>{true, true, false}));

    ASSERT_TRUE(clickEye(1));
    EXPECT_EQ(visibleLayers(), Titles{});
    EXPECT_EQ(Eyes(sets()), (std::vector<bool>{false, false, false}));
}

TEST_F(EyeClickTest, ADisabledEyeOfASetWithoutLayersDoesNothing) {
    startWithDocument({"Ink", "Paper"}, {"Paper"});
    newSet("Empty", {});
    const int undoBefore = undoCalls();

    clickEye(0);

    EXPECT_FALSE(sets()[0].eyeOn);
    EXPECT_EQ(visibleLayers(), Titles{"Ink"});
    EXPECT_EQ(undoCalls(), undoBefore);
}

// With the host announcing layer changes at once, every refresh during the click finds the
// panel busy and says so, and the other eyes stay as they were.
TEST_F(EyeClickTest, WhileTheClickChangesLayersTheRefreshIsRefused) {
    startWithDocument({"Ink", "Paper", "Notes"});
    newSet("First", {0});
    newSet("Second", {0});
    host().notifiers().setSynchronousLayerNotifiers(true);

    ASSERT_TRUE(clickEye(0));

    EXPECT_EQ(visibleLayers(), Titles{"Ink"});
    EXPECT_EQ(errors(), (Titles{"Error: mEventBusy is true!", "Error: mEventBusy is true!"}));
    EXPECT_EQ(Eyes(sets()), (std::vector<bool>{true, false}));
    EXPECT_EQ(panelObject().mEventBusy, 0);

    // The busy flag is down again: the next change the user makes refreshes the list.
    host().user().setLocked(host().user().layer("Notes"), true);
    EXPECT_EQ(Eyes(sets()), (std::vector<bool>{true, true}));
    EXPECT_EQ(errors().size(), 2u);
}

// Only a set whose eye is on keeps a layer: B holds Ink too, but B is off.
TEST_F(EyeClickTest, OffHidesALayerThatOnlyASetWhoseEyeIsOffHolds) {
    startWithDocument({"Ink", "Paper"});
    newSet("A", {0});
    newSet("B", {0, 1});
    ASSERT_TRUE(clickEye(0));
    ASSERT_EQ(visibleLayers(), Titles{"Ink"});
    ASSERT_EQ(Eyes(sets()), (std::vector<bool>{true, false}));

    ASSERT_TRUE(clickEye(0));

    EXPECT_EQ(visibleLayers(), Titles{});
    EXPECT_EQ(Eyes(sets()), (std::vector<bool>{false, false}));
}

// The refresh keeps what it saw of each layer: a layer the user hid in the host is one the eye
// shows again.
TEST_F(EyeClickTest, OnShowsALayerTheUserHidInTheHost) {
    startWithDocument({"Ink", "Paper", "Notes"}, {"Notes"});
    newSet("Mine", {0, 1});
    ASSERT_TRUE(sets()[0].eyeOn);

    host().user().setVisible(host().user().layer("Paper"), false);
    ASSERT_FALSE(sets()[0].eyeOn);
    ASSERT_TRUE(clickEye(0));

    EXPECT_EQ(visibleLayers(), (Titles{"Ink", "Paper"}));
    EXPECT_TRUE(sets()[0].eyeOn);
}

// Two sets shown at once with different layers happen only while the refresh cannot run: here
// every refresh during the clicks is refused, so both eyes keep what their clicks set.
TEST_F(EyeClickTest, OffKeepsALayerThatAnotherShownSetHolds) {
    startWithDocument({"Ink", "Paper", "Notes"});
    newSet("InkPaper", {0, 1});
    newSet("PaperNotes", {1, 2});
    host().notifiers().setSynchronousLayerNotifiers(true);
    ASSERT_TRUE(clickEye(0));
    ASSERT_EQ(visibleLayers(), (Titles{"Ink", "Paper"}));
    // Notes stays hidden: the refused refresh left its cached visibility at 1.
    ASSERT_TRUE(clickEye(1));
    ASSERT_EQ(visibleLayers(), Titles{"Paper"});
    ASSERT_EQ(Eyes(sets()), (std::vector<bool>{true, true}));

    ASSERT_TRUE(clickEye(0));

    // Paper stays for PaperNotes, whose layers are not InkPaper's.
    EXPECT_EQ(visibleLayers(), Titles{"Paper"});
    EXPECT_EQ(Eyes(sets()), (std::vector<bool>{false, true}));
}

// A read of the host refused once, in the click or in the refresh after it: the eye ends as
// the layers show. A click refused changes neither its eye nor the layers.
struct RefusedReadRow {
    const char* name;
    const char* refused; // the host operation, as the misuse log names it
    int nth;             // which call of it from the click on
    bool on;             // the click switches the eye on, else off
    bool eyeOn;          // after the click
    Titles visible;      // after the click
};

void PrintTo(const RefusedReadRow& row, std::ostream* out) {
    *out << row.name;
}

class EyeRefusedReadTest : public SetListFixture,
                           public ::testing::WithParamInterface<RefusedReadRow> {};

// Mine holds Ink. Switched on from Ink and Paper shown; switched off from Ink alone shown.
TEST_P(EyeRefusedReadTest, LeavesTheEyeAsTheLayersShow) {
    const RefusedReadRow& row = GetParam();
    startWithDocument({"Ink", "Paper", "Notes"},
                      row.on ? Titles{"Notes"} : Titles{"Paper", "Notes"});
    newSet("Mine", {0});
    ASSERT_EQ(sets()[0].eyeOn, !row.on);

    host().failOperationAt(row.refused, row.nth, kCantHappenErr);
    clickEye(0);

    EXPECT_EQ(visibleLayers(), row.visible);
    EXPECT_EQ(sets()[0].eyeOn, row.eyeOn);
    // The eye works again once the host answers.
    if (row.eyeOn != row.on) {
        ASSERT_TRUE(clickEye(0));
        EXPECT_EQ(sets()[0].eyeOn, row.on);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EyeRefusedReadTest,
    ::testing::Values(
        RefusedReadRow{"OnLayerCount", "AILayerSuite.CountLayers", 1, true, false,
                       Titles{"Ink", "Paper"}},
        RefusedReadRow{"OnSecondLayer", "AILayerSuite.GetNthLayer", 2, true, false,
                       Titles{"Ink", "Paper"}},
        RefusedReadRow{"OnVisibility", "AILayerSuite.GetLayerVisible", 1, true, false,
                       Titles{"Ink", "Paper"}},
        RefusedReadRow{"OnRefreshCount", "AILayerSuite.CountLayers", 2, true, true, Titles{"Ink"}},
        RefusedReadRow{"OffRefreshCount", "AILayerSuite.CountLayers", 1, false, false, Titles{}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
