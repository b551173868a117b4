// Print of sets: one job per chosen set and pass with exactly the set's layers visible, the
// document saved before and opened again from its file after a complete run, and every answer
// of the save, the print action and the close.
#include "PrintFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/Host.h"
#include "host/Preferences.h"
#include "host/User.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Names = std::vector<std::string>;
using Jobs = std::vector<JobView>;

constexpr ASErr kSaveNotDone = 129;

class PrintTest : public PrintFixture {
protected:
    // The sets A (Ink, Notes) and B (Paper) over Ink, Paper, Notes and Guides, Guides hidden.
    void startWithTwoSets() {
        startWithFiledDocument({"Ink", "Paper", "Notes", "Guides"}, {"Guides"});
        newSet("A", {0, 2});
        newSet("B", {1});
    }

    // DoPrint as the panel menu runs it, for its result, which no person sees.
    ASErr doPrint(long command) {
        host::PluginCallScope call(host());
        return MgdPanel::DoPrint(IADMItem(listItem()), command);
    }

    AIDocumentHandle currentHandle() { return host().user().currentDocument().handle; }
};

TEST_F(PrintTest, TwoCopiesPrintTheSetsPassByPassAndTheDocumentComesBackAsSaved) {
    startWithTwoSets();
    host().user().setLocked(host().user().layer("Notes"), true);
    const auto saved = layerStates();
    const AIDocumentHandle before = currentHandle();

    ASSERT_TRUE(print(kMenuPrintAllSets, PrintChoice{{}, {}, "2", false}));

    const JobView a{"[Default]", {"Ink", "Notes"}};
    const JobView b{"[Default]", {"Paper"}};
    EXPECT_EQ(jobs(), (Jobs{a, b, a, b}));
    EXPECT_TRUE(std::filesystem::exists(documentFile()));
    ASSERT_EQ(host().documents().count(), 1u);
    EXPECT_NE(currentHandle(), before) << "the document was closed and opened again";
    EXPECT_EQ(host().user().currentDocument().filePath, documentFile().string());
    EXPECT_EQ(layerStates(), saved);
    EXPECT_FALSE(documentModified());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(copiesPreference(), 2);
    EXPECT_EQ(presetPreference(), std::nullopt) << "the preset was left as it was read";
}

TEST_F(PrintTest, SelectedSetsPrintInListOrderWithTheChosenPreset) {
    startWithFiledDocument({"Ink", "Paper", "Notes"});
    newSet("A", {0});
    newSet("B", {1});
    newSet("C", {2});
    selectSets({2, 0});
    writePresets({"Draft", "Proof"});

    ASSERT_TRUE(print(kMenuPrintSelectedSets, PrintChoice{1, {}, {}, false}));

    EXPECT_EQ(jobs(), (Jobs{{"Proof", {"Ink"}}, {"Proof", {"Notes"}}}));
    EXPECT_EQ(presetPreference(), "Proof");
    EXPECT_EQ(copiesPreference(), std::nullopt) << "the copies were left as they were read";
}

TEST_F(PrintTest, ConfirmingWhatThePreferencesSayWritesNoPreference) {
    startWithFiledDocument({"Ink", "Paper"});
    newSet("A", {0});
    writePresets({"Draft", "Proof"});
    host().preferences().setText("Marigold", "PrintPresetName", u"Proof");
    host().preferences().setInteger("Marigold", "PrintNumber", 3);
    std::filesystem::remove(host().preferences().file());

    ASSERT_TRUE(print(kMenuPrintAllSets));

    EXPECT_EQ(jobs().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(host().preferences().file()));
}

TEST_F(PrintTest, ASetWithoutLayersPrintsNoJob) {
    startWithFiledDocument({"Ink", "Paper"});
    newSet("Empty", {});
    newSet("B", {1});

    ASSERT_TRUE(print(kMenuPrintAllSets));

    EXPECT_EQ(jobs(), (Jobs{{"[Default]", {"Paper"}}}));
}

TEST_F(PrintTest, ACancelledDialogLeavesTheDocumentAndThePreferencesAlone) {
    startWithTwoSets();
    const AIDocumentHandle before = currentHandle();

    ASSERT_TRUE(print(kMenuPrintAllSets, PrintChoice{1, {}, "5", true}));

    EXPECT_TRUE(jobs().empty());
    EXPECT_FALSE(std::filesystem::exists(documentFile())) << "nothing is saved";
    EXPECT_EQ(currentHandle(), before);
    EXPECT_EQ(visibleLayers(), (Names{"Ink", "Paper", "Notes"}));
    EXPECT_EQ(presetPreference(), std::nullopt);
    EXPECT_EQ(copiesPreference(), std::nullopt);
    EXPECT_EQ(panelObject().mPrintPresetName.as_UTF8(), "[Default]");
    EXPECT_EQ(panelObject().mPrintCopies, 1);
}

struct ButtonRow {
    const char* name;
    int32_t popupRow;
    Jobs printed;
};

void PrintTo(const ButtonRow& row, std::ostream* out) {
    *out << row.name;
}

class PrintButtonTest : public PrintTest, public ::testing::WithParamInterface<ButtonRow> {};

// The Print button runs the row its popup left: 1 the selected sets, 2 every set.
TEST_P(PrintButtonTest, RunsTheRowThePopupLeft) {
    const ButtonRow& row = GetParam();
    startWithTwoSets();
    if (!row.printed.empty()) {
        answerPrintSettings({});
    }
    panelObject().mPopupResult = row.popupRow;

    clickButton(kMgdPrintButtonItem);

    EXPECT_EQ(jobs(), row.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintButtonTest,
    ::testing::Values(
        ButtonRow{"NoRow", 0, {}}, ButtonRow{"SelectedSets", 1, {{"[Default]", {"Paper"}}}},
        ButtonRow{"AllSets", 2, {{"[Default]", {"Ink", "Notes"}}, {"[Default]", {"Paper"}}}},
        ButtonRow{"NoSuchRow", 3, {}}),
    [](const ::testing::TestParamInfo<ButtonRow>& info) { return info.param.name; });

TEST_F(PrintTest, SelectedSetsWithNoSetSelectedPrintNothingYetSaveCloseAndReopen) {
    startWithTwoSets();
    ASSERT_TRUE(host().dialogUser().clickEntry(panel(), kMgdSetListItem, {1}, kADMModKeyModifier));
    ASSERT_TRUE(sets()[1].selected == false && sets()[0].selected == false);
    const auto saved = layerStates();
    const AIDocumentHandle before = currentHandle();
    answerPrintSettings({});
    panelObject().mPopupResult = 1;

    clickButton(kMgdPrintButtonItem);

    EXPECT_TRUE(jobs().empty());
    EXPECT_TRUE(std::filesystem::exists(documentFile()));
    EXPECT_NE(currentHandle(), before);
    EXPECT_EQ(layerStates(), saved);
}

struct ActionAnswerRow {
    const char* name;
    ASErr answer;
    ASErr result;
    Names shown;
};

void PrintTo(const ActionAnswerRow& row, std::ostream* out) {
    *out << row.name;
}

class PrintActionAnswerTest : public PrintTest,
                              public ::testing::WithParamInterface<ActionAnswerRow> {};

// The first job answers; the document stays open showing the set whose job it was.
TEST_P(PrintActionAnswerTest, EndsTheRunWithTheDocumentOpen) {
    const ActionAnswerRow& row = GetParam();
    startWithTwoSets();
    const AIDocumentHandle before = currentHandle();
    host().user().queueActionAnswer("ai11_print_plugin", row.answer);
    answerPrintSettings({});

    EXPECT_EQ(doPrint(kMenuPrintAllSets), row.result);

    EXPECT_TRUE(jobs().empty());
    EXPECT_EQ(currentHandle(), before);
    EXPECT_EQ(visibleLayers(), (Names{"Ink", "Notes"}));
    EXPECT_TRUE(std::filesystem::exists(documentFile())) << "saved before the first job";
    EXPECT_EQ(messages(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintActionAnswerTest,
    ::testing::Values(ActionAnswerRow{"Cancelled", kCanceledErr, kNoErr, {}},
                      ActionAnswerRow{"ParameterError",
                                      kBadParameterErr,
                                      kBadParameterErr,
                                      {"There was a printing error. (parameter error)"}},
                      ActionAnswerRow{"OtherError",
                                      kCantHappenErr,
                                      kCantHappenErr,
                                      {"There was a printing error."}}),
    [](const ::testing::TestParamInfo<ActionAnswerRow>& info) { return info.param.name; });

TEST_F(PrintTest, ASaveThatDoesNotTakePlaceEndsThePrintQuietly) {
    startWithDocument({"Ink", "Paper"});
    newSet("A", {0});
    host().user().queueSaveAnswer(host::PromptAnswer{kCanceledErr, {}});
    answerPrintSettings({});

    EXPECT_EQ(doPrint(kMenuPrintAllSets), kNoErr);

    EXPECT_TRUE(jobs().empty());
    EXPECT_TRUE(host().user().currentDocument().filePath.empty());
    EXPECT_EQ(visibleLayers(), (Names{"Ink", "Paper"}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(PrintTest, AFailedSaveIsAnsweredWithNothingPrinted) {
    std::ofstream(tempRoot() / "blocker") << "a file where a folder would be";
    fixtures::DocumentBuilder()
        .layers({"Ink", "Paper"})
        .filePath((tempRoot() / "blocker" / "Poster.ai").string())
        .openIn(host());
    startMarigold();
    host().dialogUser().show(panel(), true);
    newSet("A", {0});
    answerPrintSettings({});

    EXPECT_EQ(doPrint(kMenuPrintAllSets), kCantHappenErr);

    EXPECT_TRUE(jobs().empty());
    EXPECT_EQ(visibleLayers(), (Names{"Ink", "Paper"}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(PrintTest, AFailedCloseLeavesTheDocumentOpenWithTheLastSetShown) {
    startWithTwoSets();
    host().user().setVisible(host().user().layer("Guides"), true);
    const AIDocumentHandle before = currentHandle();
    host().user().queueActionAnswer("adobe_closeDocument", kCantHappenErr);
    answerPrintSettings({});

    EXPECT_EQ(doPrint(kMenuPrintAllSets), kCantHappenErr);

    EXPECT_EQ(jobs().size(), 2u);
    EXPECT_EQ(currentHandle(), before);
    EXPECT_EQ(visibleLayers(), (Names{"Paper"})) << "the last set's layers";
    EXPECT_EQ(messages(), (Names{"There was a printing error."}));
}

// A fault of the host while a set's layers are shown ends the run as a failed job would.
TEST_F(PrintTest, AHostFaultWhileASetIsShownEndsTheRunAsFailed) {
    startWithTwoSets();
    const AIDocumentHandle before = currentHandle();
    answerPrintSettings({});
    // Set A asks for the four layers; the second layer of set B is refused.
    host().failOperationAt("AILayerSuite.GetNthLayer", 6, kCantHappenErr);

    EXPECT_EQ(doPrint(kMenuPrintAllSets), kCantHappenErr);

    EXPECT_EQ(jobs(), (Jobs{{"[Default]", {"Ink", "Notes"}}}));
    EXPECT_EQ(currentHandle(), before);
    EXPECT_EQ(messages(), (Names{"There was a printing error."}));
}

struct ColourRow {
    const char* name;
    int16_t model;
};

void PrintTo(const ColourRow& row, std::ostream* out) {
    *out << row.name;
}

class PrintColourModelTest : public PrintTest, public ::testing::WithParamInterface<ColourRow> {};

// The file is opened again with the colour model the document had; one the plug-in does not
// know is left to the file.
TEST_P(PrintColourModelTest, IsKeptByTheReopenedDocument) {
    const ColourRow& row = GetParam();
    fixtures::DocumentBuilder("Poster.ai")
        .layers({"Ink", "Paper"})
        .colorModel(row.model)
        .filePath(documentFile().string())
        .openIn(host());
    startMarigold();
    host().dialogUser().show(panel(), true);
    newSet("A", {0});
    const AIDocumentHandle before = currentHandle();

    ASSERT_TRUE(print(kMenuPrintAllSets));

    EXPECT_NE(currentHandle(), before);
    EXPECT_EQ(host().user().currentDocument().colorModel, row.model);
}

INSTANTIATE_TEST_SUITE_P(Print, PrintColourModelTest,
                         ::testing::Values(ColourRow{"Zero", 0}, ColourRow{"One", 1},
                                           ColourRow{"Two", 2}, ColourRow{"Unknown", 7}),
                         [](const ::testing::TestParamInfo<ColourRow>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace marigold_test
