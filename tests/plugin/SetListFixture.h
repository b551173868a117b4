// A started Marigold with its panel shown over one open document, and what the set tests look
// at and do: the sets as the panel shows them, the document's visible layers, the New, Edit
// and Rename dialogs answered as a person would, clicks on eyes, buttons and menu entries.
#pragma once

#include "DocumentEntries.h"
#include "MarigoldFixture.h"

#include "host/Documents.h"
#include "host/Host.h"
#include "host/adm/Answers.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class MgdPanel;

namespace fixtures {
class DocumentBuilder;
}

namespace marigold_test {

// A set dialog as the person sees it when it opens.
struct DialogView {
    std::string name;                                 // the dialog's name
    std::string toolTip;                              // of its confirming button
    std::string nameField;                            // the set name shown
    std::vector<std::pair<std::string, bool>> layers; // entries of the layer list, chosen or not
};

// One set as the panel shows it.
struct SetView {
    std::string name;
    bool eyeOn = false;
    bool eyeEnabled = false;
    std::vector<std::string> layers; // layer entry texts, in list order
    bool selected = false;
    bool expanded = false;
    bool hasChildList = false;

    bool operator==(const SetView&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SetView& set);

// What a person does in a set dialog. Unset fields keep what the dialog proposes.
struct DialogChoice {
    std::optional<std::u16string> name;
    std::optional<std::vector<int32_t>> layers; // positions in the dialog's layer list
    bool cancel = false;
};

// The last step of every dialog the plug-in opens: a click on its confirming or Cancel button.
host::ModalStep CloseDialog(bool cancel);

class SetListFixture : public MarigoldFixture {
protected:
    void TearDown() override;

    // Starts Marigold and shows its panel over a new document with these layers (index 0
    // first); the layers named in `hidden` start hidden.
    host::Document& startWithDocument(const std::vector<std::string>& layers,
                                      const std::vector<std::string>& hidden = {});
    // The same over the document the builder makes, these of its layers hidden.
    host::Document& startWithDocument(fixtures::DocumentBuilder& builder,
                                      const std::vector<std::string>& hidden);
    // Marigold over a plain document; then a document with these layers that holds these sets
    // as stored becomes current, and the panel reads them: a long list at once, where making
    // it set by set is not what a test is about.
    host::Document& startWithStoredSets(const std::vector<std::string>& layers,
                                        const std::vector<StoredSet>& stored);

    // The set list as the panel shows it, and the document's visible layers by title.
    std::vector<SetView> sets();
    std::vector<std::string> setNames();
    std::vector<std::string> visibleLayers();
    ADMItemRef listItem();
    MgdPanel& panelObject();

    // Gestures. Each dialog answer is queued before the gesture that opens the dialog.
    void answerNew(const DialogChoice& choice);
    void answerEdit(const DialogChoice& choice);
    void answerRename(const DialogChoice& choice);
    void newSet(const std::string& name, const std::vector<int32_t>& layers);
    // Sets without layers, one New dialog each, named as given.
    void newEmptySets(const std::vector<std::string>& names);
    void clickNew(const DialogChoice& choice = {});
    void clickButton(int32_t item);
    bool chooseCommand(int32_t command);
    bool clickEye(int set);
    void scrollToTop();
    // Selects exactly these sets (positions), as plain and toggling clicks would.
    void selectSets(const std::vector<int32_t>& sets);
    void selectEntries(const std::vector<std::vector<int32_t>>& paths);

    // The next set dialog that finds no queued answer is looked at as it opens, then answered
    // with `choice`; what it showed is returned by the next call of dialogSeen().
    void lookAtNextDialog(const DialogChoice& choice);
    std::optional<DialogView> dialogSeen();

    // The panel's picture items agree with its entries: one eye per set entry and one icon per
    // layer entry, each the item its entry's record names, shown exactly while its row lies
    // wholly inside the list (icons also only while their set is expanded) and then level
    // with its entry, and the item counters equal to the items.
    void expectItemsMatchEntries();

    std::vector<std::string> messages(); // texts of the message alerts, in order
    std::vector<std::string> errors();   // texts of the error alerts, in order
    int undoCalls();
    bool documentModified();

private:
    std::optional<DialogView> mSeen;
};

// The set tests that must hold whichever way a host hands the entry procedures of a hierarchy
// list to its child lists: the host of each run is made with the parameter's way.
class SetListUnderEachHost : public SetListFixture,
                             public ::testing::WithParamInterface<host::ChildListProcs> {
protected:
    void SetUp() override { options().childListProcs = GetParam(); }
};
std::string ChildListProcsName(const ::testing::TestParamInfo<host::ChildListProcs>& info);

} // namespace marigold_test
