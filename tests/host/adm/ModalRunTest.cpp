// Modal runs: what the simulated user's answer does, when the run ends and what it answers.
#include "AdmTest.h"

#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

namespace admtest {
namespace {

// Reads an item's text into a 256-unit buffer, asking for at most 255 units, and converts it to
// UTF-8; the std::u16string constructor stops at the first zero unit in the buffer.
std::string itemText(ADMItemRef item) {
    ASUnicode buffer[256];
    suites().item->GetTextW(item, buffer, 255);
    return utf8(std::u16string(reinterpret_cast<const char16_t*>(buffer)));
}

// The confirming button's procedure: the default notify first (which ends the run), then it
// goes on reading the dialog's items, as a plug-in's confirming button does.
void okNotify(ADMItemRef item, ADMNotifierRef notifier) {
    const Suites& s = suites();
    s.item->DefaultNotify(item, notifier);
    // Only a user-changed notification goes on to read the items; any other notifier type stops
    // after the default notify.
    if (!s.notifier->IsNotifierType(notifier, kADMUserChangedNotifier))
        return;
    ADMDialogRef dialog = s.item->GetDialog(item);
    // Builds the log line from item 6's text and item 7's integer value; the first case types
    // "Night" and "12", which gives "ok: name Night, copies 12, layers".
    std::string entry = "ok: name " + itemText(s.dialog->GetItem(dialog, 6)) + ", copies " +
                        std::to_string(s.item->GetIntValue(s.dialog->GetItem(dialog, 7))) +
                        ", layers";
    ADMListRef list = s.item->GetList(s.dialog->GetItem(dialog, 4));
    // Appends each selected entry of item 4's list in the order the list gives them; selecting 0
    // and 2 of Ink, Paper, Guides yields " Ink Guides", and with nothing selected the line ends at
    // "layers".
    for (int32_t i = 0; i < s.list->NumberOfSelectedEntries(list); ++i) {
        ASUnicode buffer[256];
        s.entry->GetTextW(s.list->IndexSelectedEntry(list, i), buffer, 255);
        entry += " " + utf8(std::u16string(reinterpret_cast<const char16_t*>(buffer)));
    }
    log().push_back(entry);
}

// Logs "draw" so that each case can check that drawing falls after init and before destroy.
void askDraw(ADMDialogRef, ADMDrawerRef) {
    log().push_back("draw");
}
// Logs "destroy"; in every case it comes before the "returned" line, so the dialog is gone before
// Modal gives back its result.
void askDestroy(ADMDialogRef) {
    log().push_back("destroy");
}

// Sets up the dialog the answers play against: the draw and destroy procedures, okNotify on item 1
// only, limits of 1 to 999 on item 7, and three entries appended to item 4's list, since an index
// of -1 puts each one at the end.
ASErr askInit(ADMDialogRef dialog) {
    const Suites& s = suites();
    log().push_back("init");
    s.dialog->SetDrawProc(dialog, askDraw);
    s.dialog->SetDestroyProc(dialog, askDestroy);
    s.item->SetNotifyProc(s.dialog->GetItem(dialog, 1), okNotify);
    ADMItemRef copies = s.dialog->GetItem(dialog, 7);
    s.item->SetMinIntValue(copies, 1);
    s.item->SetMaxIntValue(copies, 999);
    ADMListRef list = s.item->GetList(s.dialog->GetItem(dialog, 4));
    for (const char16_t* name : {u"Ink", u"Paper", u"Guides"}) {
        ADMEntryRef entry = s.list->InsertEntry(list, -1);
        s.entry->SetTextW(entry, reinterpret_cast<const ASUnicode*>(name));
    }
    return kNoErr;
}

// Runs the whole of askInit, so the procedures are installed, and then fails; the tests expect
// "destroy" to be logged but not "draw".
ASErr failingInit(ADMDialogRef dialog) {
    askInit(dialog);
    return kCantHappenErr;
}

class ModalRunTest : public AdmTest {
protected:
    // Logs "returned N" after Modal comes back, so in every expected log it is the last line,
    // after the dialog's own entries.
    int32_t runAsk(ADMDialogInitProc init = askInit) {
        const int32_t result = s().dialog->Modal(mPlugin, "Ask", 500, 0, init, nullptr, 0);
        log().push_back("returned " + std::to_string(result));
        return result;
    }
};

// One scenario: the steps queued as the answer, the result Modal should give, the expected log,
// and whether exactly one run error should be recorded.
struct AnswerCase {
    const char* name;
    std::vector<host::ModalStep> steps;
    int32_t result;
    std::vector<std::string> log;
    bool error;
};

TEST_F(ModalRunTest, TheAnswerIsPlayedUntilAnItemEndsTheRun) {
    using host::ModalStep;
    // Item 2 has no notify procedure, so clicking it logs no "ok" line and returns 2; steps that
    // never close the dialog, or that name an item it lacks, end the run with 0 and one run error.
    const std::vector<AnswerCase> cases = {
        {"confirming reads the items after its default notify ended the run",
         {ModalStep::type(6, "Night"), ModalStep::select(4, {0, 2}), ModalStep::type(7, "12"),
          ModalStep::click(1)},
         1,
         {"init", "draw", "ok: name Night, copies 12, layers Ink Guides", "destroy", "returned 1"},
         false},
        {"an integer field keeps to its limits",
         {ModalStep::type(7, "5000"), ModalStep::click(1)},
         1,
         {"init", "draw", "ok: name start, copies 999, layers", "destroy", "returned 1"},
         false},
        {"a cancel button ends the run with its own ID and no procedure",
         {ModalStep::type(6, "Night"), ModalStep::click(2)},
         2,
         {"init", "draw", "destroy", "returned 2"},
         false},
        {"steps after the end are not played",
         {ModalStep::click(2), ModalStep::click(1)},
         2,
         {"init", "draw", "destroy", "returned 2"},
         false},
        {"steps that never close the dialog",
         {ModalStep::type(6, "Night")},
         0,
         {"init", "draw", "destroy", "returned 0"},
         true},
        {"a step on an item the dialog does not have",
         {ModalStep::click(99), ModalStep::click(1)},
         0,
         {"init", "draw", "destroy", "returned 0"},
         true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and run errors are cleared for each case, so each one compares only its own run;
        // runs() keeps growing, so back() is the run just made.
        log().clear();
        dm().clearRunErrors();
        user().queueModalAnswer(c.steps);
        EXPECT_EQ(runAsk(), c.result);
        EXPECT_EQ(log(), c.log);
        EXPECT_EQ(dm().runErrors().size(), c.error ? 1u : 0u);
        // This is checked after every case, including the failing ones.
        EXPECT_TRUE(dm().dialogs().empty()) << "the dialog outlived its run";
        ASSERT_FALSE(dm().runs().empty());
        EXPECT_EQ(dm().runs().back().result, c.result);
        EXPECT_EQ(dm().runs().back().dialogName, "Ask");
    }
}

// Setting a limit leaves a value inside it alone; only a value outside is brought in.
ASErr limitsInit(ADMDialogRef dialog) {
    const Suites& s = suites();
    ADMItemRef copies = s.dialog->GetItem(dialog, 7);
    const auto note = [&](const char* what) {
        log().push_back(std::string(what) + ": " + std::to_string(s.item->GetIntValue(copies)) +
                        " \"" + itemText(copies) + "\"");
    };
    // Records the layout's starting value before any limit is set; the test expects 3.
    note("from the layout");
    s.item->SetPrecision(copies, 0);
    s.item->SetMinIntValue(copies, 1);
    s.item->SetMaxIntValue(copies, 999);
    note("within 1 to 999");
    // Raising the minimum to 5 moves the value 3 up to 5.
    s.item->SetMinIntValue(copies, 5);
    note("below a minimum of 5");
    s.item->SetMaxIntValue(copies, 8);
    // With a maximum of 8, setting 20 keeps 8; each note shows both the integer and the text, so
    // the test also checks that the two agree.
    s.item->SetIntValue(copies, 20);
    note("set past a maximum of 8");
    return kNoErr;
}

TEST_F(ModalRunTest, AnIntegerFieldsLimitsChangeOnlyAValueOutsideThem) {
    // The click on item 2 is there only to end the run; limitsInit installs no draw or destroy
    // procedure, so the log holds only the notes and "returned 2".
    user().queueModalAnswer({host::ModalStep::click(2)});
    EXPECT_EQ(runAsk(limitsInit), 2);
    EXPECT_EQ(log(),
              (std::vector<std::string>{"from the layout: 3 \"3\"", "within 1 to 999: 3 \"3\"",
                                        "below a minimum of 5: 5 \"5\"",
                                        "set past a maximum of 8: 8 \"8\"", "returned 2"}));
}

TEST_F(ModalRunTest, AFailedInitShowsNothingAndLeavesTheAnswerQueued) {
    user().queueModalAnswer({host::ModalStep::click(1)});
    EXPECT_EQ(runAsk(failingInit), 0);
    EXPECT_EQ(log(), (std::vector<std::string>{"init", "destroy", "returned 0"}));
    ASSERT_EQ(dm().runErrors().size(), 1u);
    EXPECT_NE(dm().runErrors()[0].find("init procedure answered"), std::string::npos)
        << dm().runErrors()[0];
    // The click queued for this run is still waiting, because init failed before any step was
    // played.
    EXPECT_EQ(dm().pendingModalAnswers(), 1u);
    EXPECT_TRUE(dm().dialogs().empty());
}

TEST_F(ModalRunTest, ARunWithoutAnAnswerIsRecordedAndAnswersZero) {
    EXPECT_EQ(runAsk(), 0);
    ASSERT_EQ(dm().runErrors().size(), 1u);
    EXPECT_NE(dm().runErrors()[0].find("\"Ask\""), std::string::npos) << dm().runErrors()[0];
    EXPECT_NE(dm().runErrors()[0].find("no answer"), std::string::npos) << dm().runErrors()[0];
    ASSERT_EQ(dm().runs().size(), 1u);
    // The run is still recorded, marked as not answered.
    EXPECT_FALSE(dm().runs()[0].answered);
    EXPECT_EQ(log(), (std::vector<std::string>{"init", "destroy", "returned 0"}));
}

TEST_F(ModalRunTest, AnAnswerForAnotherDialogIsNotPlayed) {
    // The answer names another dialog, so the run gets no steps; the error names the dialog the
    // answer was meant for.
    user().queueModalAnswer(host::ModalAnswer{"Print settings", {host::ModalStep::click(1)}});
    EXPECT_EQ(runAsk(), 0);
    ASSERT_EQ(dm().runErrors().size(), 1u);
    EXPECT_NE(dm().runErrors()[0].find("Print settings"), std::string::npos);
    EXPECT_EQ(log(), (std::vector<std::string>{"init", "destroy", "returned 0"}));
}

TEST_F(ModalRunTest, AQuestionForThePersonIsAskedWhenNoAnswerIsQueued) {
    std::vector<std::string> asked;
    // The source is asked only because the queue is empty; it gets the running dialog and returns
    // steps that click item 2.
    dm().setModalAnswerSource([&](ADMDialogRef dialog) -> std::optional<host::ModalAnswer> {
        asked.push_back(dm().dialogInfo(dialog)->name);
        return host::ModalAnswer{"", {host::ModalStep::click(2)}};
    });
    EXPECT_EQ(runAsk(), 2);
    EXPECT_EQ(asked, (std::vector<std::string>{"Ask"}));
    EXPECT_TRUE(dm().runErrors().empty());
}

// A modal run started from inside another takes the next answer, and each returns its own
// closing item.
void nestedNotify(ADMItemRef item, ADMNotifierRef notifier) {
    const Suites& s = suites();
    s.item->DefaultNotify(item, notifier);
    // Opens a second "Ask" run after the default notify, for the plug-in that owns the clicked
    // item's dialog.
    const int32_t inner = s.dialog->Modal(s.dialog->GetPluginRef(s.item->GetDialog(item)), "Ask",
                                          500, 0, askInit, nullptr, 0);
    log().push_back("inner returned " + std::to_string(inner));
}

ASErr outerInit(ADMDialogRef dialog) {
    // The outer dialog installs no draw or destroy procedure, so the "init", "draw" and "destroy"
    // lines in the log all come from the inner run's askInit.
    suites().item->SetNotifyProc(suites().dialog->GetItem(dialog, 1), nestedNotify);
    return kNoErr;
}

TEST_F(ModalRunTest, ARunInsideARunTakesTheNextAnswer) {
    // Answers are taken in queue order: click(1) goes to the outer run and click(2) to the inner
    // one.
    user().queueModalAnswer({host::ModalStep::click(1)});
    user().queueModalAnswer({host::ModalStep::click(2)});
    EXPECT_EQ(runAsk(outerInit), 1);
    EXPECT_EQ(log(), (std::vector<std::string>{"init", "draw", "destroy", "inner returned 2",
                                               "returned 1"}));
    EXPECT_TRUE(dm().runErrors().empty());
}

// A press that opens a modal dialog: the pointer belongs to the dialog while it runs, and the
// press is the button's again once the run is over.
ASBoolean modalOnPress(ADMItemRef button, ADMTrackerRef tracker) {
    const Suites& s = suites();
    const int32_t action = s.tracker->GetAction(tracker);
    log().push_back("button " + std::to_string(action));
    // Only the down action opens the run; every action, including the one after the run, still
    // goes to DefaultTrack.
    if (action == kADMButtonDownAction) {
        const int32_t result = s.dialog->Modal(s.dialog->GetPluginRef(s.item->GetDialog(button)),
                                               "Ask", 500, 0, askInit, nullptr, 0);
        log().push_back("returned " + std::to_string(result));
    }
    return s.item->DefaultTrack(button, tracker);
}

TEST_F(ModalRunTest, APressThatOpensARunHasThePointerBackAfterIt) {
    const ADMDialogRef panel = makePanel();
    s().item->SetTrackProc(s().dialog->GetItem(panel, 1), modalOnPress);
    user().queueModalAnswer({host::ModalStep::click(2)});
    ASSERT_TRUE(user().clickItem(panel, 1));
    // All of the run's entries fall between the two tracker calls, so the press is tracked again
    // once Modal returns.
    EXPECT_EQ(log(), (std::vector<std::string>{"button 2", "init", "draw", "destroy", "returned 2",
                                               "button -2"}));
    EXPECT_TRUE(dm().runErrors().empty());
}

} // namespace
} // namespace admtest
