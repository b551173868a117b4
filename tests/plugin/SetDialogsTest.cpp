// The New, Edit and Rename dialogs: what they show when they open, and what a confirmed or a
// cancelled dialog hands back to the panel.
#include "SetListFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

#include "host/Encoding.h"
#include "host/User.h"
#include "kit/HostMemory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;
using Shown = std::vector<std::pair<std::string, bool>>;

// Each row gives a way to open a dialog, the layers hidden before it opens, and the view the
// dialog is expected to show.
struct OpenRow {
    const char* name;
    Titles hidden; // of Ink, Paper, Notes
    // The open function receives the fixture, and the free functions below cast it back to the
    // test class to reach its helpers.
    std::function<void(SetListFixture&)> open;
    DialogView seen;
};

class SetDialogOpenTest : public SetListFixture, public ::testing::WithParamInterface<OpenRow> {
public:
    void clickNewButton() { clickButton(kMgdNewButtonItem); }
    void clickRenameButton() { clickButton(kMgdRenameButtonItem); }
    // The set holds only Paper (index 1), so Edit is expected to show Paper as the only chosen
    // layer.
    void makeSetOfPaperAndOpen(int32_t command) {
        newSet("Mine", {1});
        ASSERT_TRUE(chooseCommand(command));
    }
};

TEST_P(SetDialogOpenTest, ShowsTheNameAndTheDocumentsLayers) {
    const OpenRow& row = GetParam();
    startWithDocument({"Ink", "Paper", "Notes"}, row.hidden);
    // The third field cancels the dialog, as in the cancelled-dialog test below, so opening it
    // only records what it showed.
    lookAtNextDialog(DialogChoice{std::nullopt, std::nullopt, true});

    row.open(*this);

    const auto seen = dialogSeen();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->name, row.seen.name);
    // The tool tip is expected to repeat the dialog's name.
    EXPECT_EQ(seen->toolTip, row.seen.name);
    EXPECT_EQ(seen->nameField, row.seen.nameField);
    EXPECT_EQ(seen->layers, row.seen.layers);
}

void OpenNew(SetListFixture& test) {
    // This cast is valid because these functions run only from rows of SetDialogOpenTest.
    static_cast<SetDialogOpenTest&>(test).clickNewButton();
}
void OpenEdit(SetListFixture& test) {
    static_cast<SetDialogOpenTest&>(test).makeSetOfPaperAndOpen(kMenuSetEdit);
}
void OpenRename(SetListFixture& test) {
    static_cast<SetDialogOpenTest&>(test).makeSetOfPaperAndOpen(kMenuSetRename);
}

// New chooses exactly the visible layers and fills the name field with A_set. Edit and Rename fill
// in the set's name, and Rename lists no layers.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetDialogOpenTest,
    ::testing::Values(
        OpenRow{"NewChoosesTheVisibleLayers",
                {"Paper"},
                OpenNew,
                {"Create a new set", "", "A_set",
                 Shown{{"Ink", true}, {"Paper", false}, {"Notes", true}}}},
        OpenRow{"NewOnHiddenLayersChoosesNone",
                {"Ink", "Paper", "Notes"},
                OpenNew,
                {"Create a new set", "", "A_set",
                 Shown{{"Ink", false}, {"Paper", false}, {"Notes", false}}}},
        OpenRow{"EditChoosesTheSetsLayers",
                {},
                OpenEdit,
                {"Edit set", "", "Mine", Shown{{"Ink", false}, {"Paper", true}, {"Notes", false}}}},
        OpenRow{"RenameShowsTheName", {}, OpenRename, {"Rename set", "", "Mine", Shown{}}}),
    [](const auto& info) { return std::string(info.param.name); });

enum class NameDialog { New, Rename, Edit };

// Each row gives the dialog to use, the units typed, how many units the set's name keeps, and
// whether the too-long message appears.
struct NameLengthRow {
    const char* name;
    NameDialog dialog;
    std::size_t own; // units of the renamed or edited set's name, all 'n'; 0 names it "Mine"
    std::size_t units;
    std::size_t kept;
    bool told;
};

class SetNameLengthTest : public SetListFixture,
                          public ::testing::WithParamInterface<NameLengthRow> {};

// A longer name is cut to 255 units; the person is told it will not be used as typed. The cut
// comes before the name is compared with the set's own: a set named with the first 255 units
// of what was typed keeps its name.
TEST_P(SetNameLengthTest, NamesOfAt255UnitsAreTakenWhole) {
    const NameLengthRow& row = GetParam();
    startWithDocument({"Ink"});
    // The name is typed entirely as 'n', so the expected result is simply kept copies of 'n'.
    const std::u16string typed(row.units, u'n');
    if (row.dialog == NameDialog::New) {
        clickNew(DialogChoice{typed, std::vector<int32_t>{0}});
    } else {
        // With own at 255, the typed 256 units cut to 255 equal the set's own name. The rows check
        // that the message still appears in that case.
        newSet(row.own > 0 ? std::string(row.own, 'n') : "Mine", {0});
        if (row.dialog == NameDialog::Rename) {
            answerRename(DialogChoice{typed, std::nullopt});
            clickButton(kMgdRenameButtonItem);
        } else {
            answerEdit(DialogChoice{typed, std::nullopt});
            ASSERT_TRUE(chooseCommand(kMenuSetEdit));
        }
    }

    EXPECT_EQ(setNames(), Titles{std::string(row.kept, 'n')});
    EXPECT_EQ(messages(),
              row.told ? Titles{"The set name is too long and will not be used"} : Titles{});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SetNameLengthTest,
    ::testing::Values(NameLengthRow{"New255", NameDialog::New, 0, 255, 255, false},
                      NameLengthRow{"New256", NameDialog::New, 0, 256, 255, true},
                      NameLengthRow{"Rename255", NameDialog::Rename, 0, 255, 255, false},
                      NameLengthRow{"Rename256", NameDialog::Rename, 0, 256, 255, true},
                      NameLengthRow{"Rename256OverItsOwn255", NameDialog::Rename, 255, 256, 255,
                                    true},
                      NameLengthRow{"Edit256", NameDialog::Edit, 0, 256, 255, true},
                      NameLengthRow{"Edit256OverItsOwn255", NameDialog::Edit, 255, 256, 255, true}),
    [](const auto& info) { return std::string(info.param.name); });

using SetDialogResultTest = SetListFixture;

TEST_F(SetDialogResultTest, ACancelledDialogLeavesThePanelsFieldsAsItFoundThem) {
    startWithDocument({"Ink", "Paper"});
    newSet("Mine", {0});
    // The array pointer itself is kept, so the check after the cancel proves the panel still holds
    // the same array.
    const AILayerHandle* layersBefore = panelObject().mSetLayers;

    clickNew(DialogChoice{u"Typed", std::vector<int32_t>{1}, true});
    // After a cancelled New, the panel's name is the dialog's default A_set and not the typed
    // text.
    EXPECT_EQ(panelObject().mSetName.as_UTF8(), "A_set");
    EXPECT_EQ(panelObject().mSetLayers, layersBefore);

    answerRename(DialogChoice{u"Typed", std::nullopt, true});
    clickButton(kMgdRenameButtonItem);
    EXPECT_EQ(panelObject().mSetName.as_UTF8(), "Mine");
    EXPECT_EQ(setNames(), Titles{"Mine"});
}

TEST_F(SetDialogResultTest, ConfirmingWithNoLayerChosenHandsBackAnEmptyArray) {
    startWithDocument({"Ink", "Paper"});
    clickNew(DialogChoice{u"Nothing", std::vector<int32_t>{}});

    // Confirming with nothing chosen gives a non-null array whose first slot is already the null
    // terminator.
    ASSERT_NE(panelObject().mSetLayers, nullptr);
    EXPECT_EQ(panelObject().mSetLayers[0], nullptr);
    EXPECT_EQ(sets()[0].layers, Titles{});
}

// The refresh keeps gone layers out of every set, so the Edit dialog is run here on an array
// lent by hand that still names a layer the document no longer has.
TEST_F(SetDialogResultTest, ALentLayerNoLongerInTheDocumentIsNeitherShownNorHandedBack) {
    host::Document& document = startWithDocument({"Ink", "Paper", "Gone"});
    // The handles are taken before the deletion, because findLayer can no longer find Gone
    // afterwards.
    const AILayerHandle gone = document.findLayer("Gone")->handle;
    const AILayerHandle paper = document.findLayer("Paper")->handle;
    host().user().deleteLayer(host().user().layer("Gone"));
    // The array has three slots: the gone layer, Paper, and the null terminator. It comes from
    // HostAlloc, the same allocator the panel's old array is released with on the next line.
    auto* lent = static_cast<AILayerHandle*>(ai::HostAlloc(3 * sizeof(AILayerHandle)));
    ASSERT_NE(lent, nullptr);
    lent[0] = gone;
    lent[1] = paper;
    lent[2] = nullptr;
    ai::HostFree(panelObject().mSetLayers);
    panelObject().mSetLayers = lent;
    panelObject().mSetName = ai::UnicodeString("Mine");
    // An empty choice confirms the dialog as shown.
    lookAtNextDialog(DialogChoice{});

    // The Edit procedure is called directly, so the hand-lent array is what it reads instead of
    // one the refresh has already cleaned.
    EXPECT_EQ(MgdThePlugin()->DoModalPrefs_SetEdit(), 1);

    ASSERT_TRUE(dialogSeen().has_value());
    // Gone is left out of the list, and Paper is the only layer shown as chosen.
    EXPECT_EQ(dialogSeen()->layers, (Shown{{"Ink", false}, {"Paper", true}}));
    const AILayerHandle* chosen = panelObject().mSetLayers;
    ASSERT_NE(chosen, nullptr);
    // Only Paper and the terminator are handed back; the gone layer is dropped.
    EXPECT_EQ(chosen[0], paper);
    EXPECT_EQ(chosen[1], nullptr);
}

} // namespace
} // namespace marigold_test
