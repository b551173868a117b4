// Print of sets: one job per chosen set and pass with exactly the set's layers visible, the
// document saved before and opened again from its file after a complete run, and every answer
// of the save, the print action and the close.
#include "PrintFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/Host.h"
#include "host/Notifiers.h"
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

constexpr ASErr kNoSuchFile = -43;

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
    const auto shown = sets();
    ASSERT_TRUE(panelItem(kMgdUndoButtonItem).enabled);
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
    EXPECT_EQ(sets(), shown) << "the sets come back from the document's file";
    EXPECT_FALSE(panelItem(kMgdUndoButtonItem).enabled) << "a reopened document starts a history";
    EXPECT_FALSE(documentModified());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(copiesPreference(), 2);
    EXPECT_EQ(presetPreference(), std::nullopt) << "the preset was left as it was read";
}

// While the printed document is closed another one is current and the panel shows its sets;
// the reopened document is current again with its own.
TEST_F(PrintTest, AnotherOpenDocumentIsShownMeanwhileAndStaysOpen) {
    fixtures::DocumentBuilder("Other.ai").layers({"Sky"}).openIn(host());
    startWithFiledDocument({"Ink", "Paper"});
    newSet("A", {0});
    host().user().switchTo(*host().documents().findByName("Other.ai"));
    newSet("Sky only", {0});
    host().user().switchTo(*host().documents().findByName("Poster.ai"));
    ASSERT_EQ(setNames(), (Names{"A"}));

    ASSERT_TRUE(print(kMenuPrintAllSets));

    EXPECT_EQ(jobs(), (Jobs{{"[Default]", {"Ink"}}}));
    EXPECT_EQ(host().documents().count(), 2u);
    EXPECT_EQ(host().user().currentDocument().name, "Poster.ai");
    EXPECT_EQ(setNames(), (Names{"A"}));
    host().user().switchTo(*host().documents().findByName("Other.ai"));
    EXPECT_EQ(setNames(), (Names{"Sky only"}));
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

struct UnchangedRow {
    const char* name;
    Names presets;
    std::u16string storedName;
    int32_t storedCopies;
    std::size_t jobs;
};

void PrintTo(const UnchangedRow& row, std::ostream* out) {
    *out << row.name;
}

class UnchangedPreferencesTest : public PrintTest,
                                 public ::testing::WithParamInterface<UnchangedRow> {};

// What the dialog confirms is compared with the preferences as the print read them, an empty
// name being the default preset and fewer than one copy being one.
TEST_P(UnchangedPreferencesTest, AreNotWritten) {
    const UnchangedRow& row = GetParam();
    startWithFiledDocument({"Ink", "Paper"});
    newSet("A", {0});
    writePresets(row.presets);
    host().preferences().setText("Marigold", "PrintPresetName", row.storedName);
    host().preferences().setInteger("Marigold", "PrintNumber", row.storedCopies);
    std::filesystem::remove(host().preferences().file());

    ASSERT_TRUE(print(kMenuPrintAllSets));

    EXPECT_EQ(jobs().size(), row.jobs);
    EXPECT_FALSE(std::filesystem::exists(host().preferences().file()));
}

INSTANTIATE_TEST_SUITE_P(
    Print, UnchangedPreferencesTest,
    ::testing::Values(UnchangedRow{"AsStored", {"Draft", "Proof"}, u"Proof", 3, 3},
                      UnchangedRow{"AsCorrected", {}, u"", 0, 1}),
    [](const ::testing::TestParamInfo<UnchangedRow>& info) { return info.param.name; });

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
    int16_t releasedAt; // how far down the popup's picture the button is let go
    Jobs printed;
};

void PrintTo(const ButtonRow& row, std::ostream* out) {
    *out << row.name;
}

class PrintButtonTest : public PrintTest, public ::testing::WithParamInterface<ButtonRow> {};

// The Print button runs the row chosen in its popup, whose rows are 19 points high from 7 down:
// 1 the selected sets, 2 every set; letting go off the rows prints nothing.
TEST_P(PrintButtonTest, RunsTheRowChosenInItsPopup) {
    const ButtonRow& row = GetParam();
    startWithTwoSets();
    if (!row.printed.empty()) {
        answerPrintSettings({});
    }
    host().dialogUser().queuePopupAnswer(host::PopupAnswer{
        "Print submenu",
        {host::PopupStep::releaseOver(kMgdPopupPictureItem, ADMPoint{row.releasedAt, 100})}});

    clickButton(kMgdPrintButtonItem);

    EXPECT_EQ(jobs(), row.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintButtonTest,
    ::testing::Values(
        ButtonRow{"NoRow", 3, {}}, ButtonRow{"SelectedSets", 16, {{"[Default]", {"Paper"}}}},
        ButtonRow{"AllSets", 35, {{"[Default]", {"Ink", "Notes"}}, {"[Default]", {"Paper"}}}},
        ButtonRow{"BelowTheRows", 46, {}}),
    [](const ::testing::TestParamInfo<ButtonRow>& info) { return info.param.name; });

TEST_F(PrintTest, SelectedSetsWithNoSetSelectedPrintNothingYetSaveCloseAndReopen) {
    startWithTwoSets();
    ASSERT_TRUE(host().dialogUser().clickEntry(panel(), kMgdSetListItem, {1}, kADMModKeyModifier));
    ASSERT_TRUE(sets()[1].selected == false && sets()[0].selected == false);
    const auto saved = layerStates();
    const AIDocumentHandle before = currentHandle();
    answerPrintSettings({});

    // The Print button's popup offers no selected sets now; the command itself is run.
    doPrint(kMenuPrintSelectedSets);

    EXPECT_TRUE(jobs().empty());
    EXPECT_TRUE(std::filesystem::exists(documentFile()));
    EXPECT_NE(currentHandle(), before);
    EXPECT_EQ(layerStates(), saved);
    EXPECT_EQ(setNames(), (Names{"A", "B"}));
}

struct ActionAnswerRow {
    const char* name;
    int jobsFirst; // jobs printed before the answered one
    ASErr answer;
    ASErr result;
    Names shown;
};

void PrintTo(const ActionAnswerRow& row, std::ostream* out) {
    *out << row.name;
}

class PrintActionAnswerTest : public PrintTest,
                              public ::testing::WithParamInterface<ActionAnswerRow> {};

// The jobs before the answered one are printed; the document stays open showing the set whose
// job it was.
TEST_P(PrintActionAnswerTest, EndsTheRunWithTheDocumentOpen) {
    const ActionAnswerRow& row = GetParam();
    startWithTwoSets();
    const AIDocumentHandle before = currentHandle();
    host().user().queueActionAnswer("ai11_print_plugin", row.answer, row.jobsFirst);
    answerPrintSettings({});

    EXPECT_EQ(doPrint(kMenuPrintAllSets), row.result);

    const Jobs all = {{"[Default]", {"Ink", "Notes"}}, {"[Default]", {"Paper"}}};
    EXPECT_EQ(jobs(), Jobs(all.begin(), all.begin() + row.jobsFirst));
    EXPECT_EQ(currentHandle(), before);
    EXPECT_EQ(visibleLayers(), all[row.jobsFirst].layers);
    EXPECT_TRUE(std::filesystem::exists(documentFile())) << "saved before the first job";
    EXPECT_EQ(messages(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintActionAnswerTest,
    ::testing::Values(ActionAnswerRow{"FirstCancelled", 0, kCanceledErr, kNoErr, {}},
                      ActionAnswerRow{"SecondCancelled", 1, kCanceledErr, kNoErr, {}},
                      ActionAnswerRow{"FirstParameterError",
                                      0,
                                      kBadParameterErr,
                                      kBadParameterErr,
                                      {"There was a printing error. (parameter error)"}},
                      ActionAnswerRow{"SecondParameterError",
                                      1,
                                      kBadParameterErr,
                                      kBadParameterErr,
                                      {"There was a printing error. (parameter error)"}},
                      ActionAnswerRow{"SecondOtherError",
                                      1,
                                      kCantHappenErr,
                                      kCantHappenErr,
                                      {"There was a printing error."}}),
    [](const ::testing::TestParamInfo<ActionAnswerRow>& info) { return info.param.name; });

struct PreferenceFaultRow {
    const char* name;
    const char* operation;
    bool dialogShown;
};

void PrintTo(const PreferenceFaultRow& row, std::ostream* out) {
    *out << row.name;
}

class PreferenceFaultTest : public PrintTest,
                            public ::testing::WithParamInterface<PreferenceFaultRow> {};

// A preference the host cannot read or write ends the print with the host's code, the document
// untouched.
TEST_P(PreferenceFaultTest, EndsThePrintBeforeTheDocumentIsSaved) {
    const PreferenceFaultRow& row = GetParam();
    startWithTwoSets();
    if (row.dialogShown) {
        answerPrintSettings(PrintChoice{{}, u"Proof", "2", false});
    }
    host().failOperationAt(row.operation, 1, kCantHappenErr);

    EXPECT_EQ(doPrint(kMenuPrintAllSets), kCantHappenErr);

    EXPECT_TRUE(jobs().empty());
    EXPECT_FALSE(std::filesystem::exists(documentFile())) << "nothing is saved";
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Print, PreferenceFaultTest,
    ::testing::Values(
        PreferenceFaultRow{"PresetRead", "AIPreferenceSuite.GetUnicodeStringPreference", false},
        PreferenceFaultRow{"CopiesRead", "AIPreferenceSuite.GetIntegerPreference", false},
        PreferenceFaultRow{"PresetWrite", "AIPreferenceSuite.PutUnicodeStringPreference", true},
        PreferenceFaultRow{"CopiesWrite", "AIPreferenceSuite.PutIntegerPreference", true}),
    [](const ::testing::TestParamInfo<PreferenceFaultRow>& info) { return info.param.name; });

// The reopening is the last step: when it fails the document stays closed, and its file holds
// what was saved before the jobs.
TEST_F(PrintTest, AFailedReopenLeavesTheDocumentClosedAndItsFileAsSaved) {
    startWithTwoSets();
    answerPrintSettings({});
    host().failOperationAt("AIDocumentListSuite.Open", 1, kNoSuchFile);

    EXPECT_EQ(doPrint(kMenuPrintAllSets), kNoSuchFile);

    EXPECT_EQ(jobs().size(), 2u);
    EXPECT_EQ(host().documents().count(), 0u);
    EXPECT_TRUE(messages().empty());
    host().user().openDocument(documentFile());
    EXPECT_EQ(visibleLayers(), (Names{"Ink", "Paper", "Notes"}));
}

// Every change of the sets marks the document changed, and the refreshes the layer changes of
// the jobs bring do so too when the host tells them at once: the close that ends the run must
// still find the document marked unchanged, or the host would ask whether to save it.
TEST_F(PrintTest, TheDocumentIsMarkedUnchangedBeforeItIsClosed) {
    startWithTwoSets();
    host().notifiers().setSynchronousLayerNotifiers(true);
    const AIDocumentHandle before = currentHandle();

    ASSERT_TRUE(print(kMenuPrintAllSets));

    EXPECT_EQ(jobs().size(), 2u);
    EXPECT_NE(currentHandle(), before);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(host().user().unansweredPrompts().empty());
}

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
