/*
 * Starts Marigold with its panel shown over a built document, reads the panel's set list back as
 * SetView values, and drives the New, Edit and Rename dialogs and the panel's buttons, eyes, menu
 * and list as a person would. A dialog is answered with modal steps built by AnswerFor: type the
 * name, select layers, then click confirm or Cancel. Each answer must be queued before the gesture
 * that opens the dialog, and TearDown fails the test if one was never used. lookAtNextDialog
 * instead installs an answer source that records what the next dialog shows before answering it.
 * Each list entry's MgdPanelEntryData record names its picture item, which sets() reads for the
 * eye and expectItemsMatchEntries checks against the panel's item counters.
 */
#include "SetListFixture.h"
#include "ShownPictures.h"

#include "MgdPanel.h"
#include "MgdPanelListRecords.h"
#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/Alerts.h"
#include "host/DialogUser.h"
#include "host/Encoding.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <set>

namespace marigold_test {

namespace {

// Both eye pictures count, so a set's eye is tallied the same whether it is on or off.
bool IsEyePicture(int32_t picture) {
    return picture == kEyeOffPicture || picture == kEyeOnPicture;
}

// Either layer icon picture counts as a layer entry's icon.
bool IsIconPicture(int32_t picture) {
    return picture == kLayerIconPicture || picture == kLayerIconCS3Picture;
}

// Steps follow a person's order: type the name, pick layers, close. An unset name or layer choice
// adds no step, so the dialog's proposal stands. With hasLayers false, as for Rename, no layer
// step is added even when choice.layers is set.
host::ModalAnswer AnswerFor(const std::string& dialog, int32_t nameField, bool hasLayers,
                            const DialogChoice& choice) {
    host::ModalAnswer answer{dialog, {}};
    if (choice.name) {
        answer.steps.push_back(host::ModalStep::type(nameField, *choice.name));
    }
    if (hasLayers && choice.layers) {
        answer.steps.push_back(host::ModalStep::select(kMgdSetLayerListItem, *choice.layers));
    }
    // The closing click is always the last step, even when nothing else was chosen.
    answer.steps.push_back(CloseDialog(choice.cancel));
    return answer;
}

} // namespace

// Cancel clicks the Cancel item; anything else clicks the confirming item.
host::ModalStep CloseDialog(bool cancel) {
    return host::ModalStep::click(cancel ? kMgdCancelItem : kMgdConfirmItem);
}

// Failure output for gtest. Flags are printed only when they differ from a plain set, e.g.
// {"Print" eye on [Ink, Paper]} or {"Empty" eye off disabled selected no-child-list []}.
std::ostream& operator<<(std::ostream& out, const SetView& set) {
    out << "{\"" << set.name << "\" eye " << (set.eyeOn ? "on" : "off")
        << (set.eyeEnabled ? "" : " disabled") << (set.selected ? " selected" : "")
        << (set.expanded ? " expanded" : "") << (set.hasChildList ? "" : " no-child-list") << " [";
    // Separator before every layer but the first.
    for (std::size_t n = 0; n < set.layers.size(); ++n) {
        out << (n ? ", " : "") << set.layers[n];
    }
    return out << "]}";
}

// Checked before the base class tears down, and only when a host was made; a test that failed
// before starting one skips the check.
void SetListFixture::TearDown() {
    if (hasHost()) {
        EXPECT_EQ(host().dialogs().pendingModalAnswers(), 0u) << "a queued answer was not used";
    }
    MarigoldFixture::TearDown();
}

// Test-name suffix for each parameter: Parents gives "ChildListsTakeTheParents", any other value
// "ChildListsStartWithout".
std::string ChildListProcsName(const ::testing::TestParamInfo<host::ChildListProcs>& info) {
    return info.param == host::ChildListProcs::Parents ? "ChildListsTakeTheParents"
                                                       : "ChildListsStartWithout";
}

// Puts the layer titles in a fresh builder and goes through the builder overload, so both start
// the same way.
host::Document& SetListFixture::startWithDocument(const std::vector<std::string>& layers,
                                                  const std::vector<std::string>& hidden) {
    fixtures::DocumentBuilder builder;
    builder.layers(layers);
    return startWithDocument(builder, hidden);
}

// Hidden marks go on the builder before the document opens, and the document is open before
// Marigold starts, so the plug-in starts with it current. The panel is shown last.
host::Document& SetListFixture::startWithDocument(fixtures::DocumentBuilder& builder,
                                                  const std::vector<std::string>& hidden) {
    for (const auto& title : hidden) {
        builder.hidden(title);
    }
    host::Document& document = builder.openIn(host());
    startMarigold();
    host().dialogUser().show(panel(), true);
    return document;
}

// The returned document is the second one, "Stored", opened after Marigold is running over
// "Plain"; the first document stays open behind it.
host::Document& SetListFixture::startWithStoredSets(const std::vector<std::string>& layers,
                                                    const std::vector<StoredSet>& stored) {
    startWithDocument({"Plain"});
    fixtures::DocumentBuilder builder("Stored");
    builder.layers(layers);
    AddEntries(builder, StoreSets(stored));
    return builder.openIn(host());
}

// Looked up anew on each call rather than kept.
ADMItemRef SetListFixture::listItem() {
    return host().dialogs().findItem(panel(), kMgdSetListItem);
}

// The panel object behind the dialog, through which tests read its item counters.
MgdPanel& SetListFixture::panelObject() {
    return *MgdPanel::GetThisPointer(panel());
}

// Walks only the top-level entries. Eye state comes from the item its record names. An entry
// without a record, or whose item has no info, keeps eyeOn and eyeEnabled false.
std::vector<SetView> SetListFixture::sets() {
    std::vector<SetView> views;
    for (const host::TreeEntryInfo& entry : host().dialogs().hierarchyEntries(listItem())) {
        SetView view;
        view.name = host::toUtf8(entry.text);
        view.selected = entry.selected;
        view.expanded = entry.expanded;
        view.hasChildList = entry.hasChildList;
        if (const auto* data = static_cast<const MgdPanelEntryData*>(entry.userData)) {
            if (const auto eye = host().dialogs().itemInfo(data->item)) {
                // Only the on picture counts as on; any other picture reads as off.
                view.eyeOn = eye->picture == kEyeOnPicture;
                view.eyeEnabled = eye->enabled;
            }
        }
        // Layer texts come from the child entries in list order; expansion state is recorded
        // separately.
        for (const host::TreeEntryInfo& layer : entry.children) {
            view.layers.push_back(host::toUtf8(layer.text));
        }
        views.push_back(view);
    }
    return views;
}

// Top-level entry texts only, in list order, without reading any item.
std::vector<std::string> SetListFixture::setNames() {
    std::vector<std::string> names;
    for (const host::TreeEntryInfo& entry : host().dialogs().hierarchyEntries(listItem())) {
        names.push_back(host::toUtf8(entry.text));
    }
    return names;
}

// Titles in the document's own layer order, only those marked visible.
std::vector<std::string> SetListFixture::visibleLayers() {
    std::vector<std::string> titles;
    for (const auto& layer : host().user().currentDocument().layers) {
        if (layer->visible) {
            titles.push_back(layer->titleUtf8());
        }
    }
    return titles;
}

// The New dialog has a name field and a layer list, so both choices can become steps.
void SetListFixture::answerNew(const DialogChoice& choice) {
    host().dialogUser().queueModalAnswer(
        AnswerFor("Create a new set", kMgdSetNameItem, true, choice));
}

void SetListFixture::answerEdit(const DialogChoice& choice) {
    host().dialogUser().queueModalAnswer(AnswerFor("Edit set", kMgdSetNameItem, true, choice));
}

// Rename has its own name field, and its answer never includes a layer step.
void SetListFixture::answerRename(const DialogChoice& choice) {
    host().dialogUser().queueModalAnswer(
        AnswerFor("Rename set", kMgdRenameNameItem, false, choice));
}

// Layers are always given, so an empty vector chooses no layer instead of keeping what the dialog
// proposes.
void SetListFixture::newSet(const std::string& name, const std::vector<int32_t>& layers) {
    clickNew(DialogChoice{host::encoding::fromUtf8(name), layers});
}

void SetListFixture::lookAtNextDialog(const DialogChoice& choice) {
    // Cleared first so that dialogSeen() cannot return a view from an earlier dialog.
    mSeen.reset();
    // The lambda keeps its own copy of choice and a mutable used flag, so it answers only the
    // first dialog that reaches it and returns nullopt for every later one.
    host().dialogs().setModalAnswerSource([this, choice, used = false](ADMDialogRef dialog) mutable
                                          -> std::optional<host::ModalAnswer> {
        if (used) {
            return std::nullopt;
        }
        used = true;
        host::DialogManager& dialogs = host().dialogs();
        DialogView view;
        view.name = dialogs.dialogInfo(dialog)->name;
        view.toolTip =
            host::toUtf8(dialogs.itemInfo(dialogs.findItem(dialog, kMgdConfirmItem))->toolTip);
        // Rename is told apart only by the dialog's name, which decides both the name field read
        // and whether a layer list exists.
        const bool renaming = view.name == "Rename set";
        view.nameField = host::toUtf8(
            dialogs
                .itemInfo(dialogs.findItem(dialog, renaming ? kMgdRenameNameItem : kMgdSetNameItem))
                ->text);
        // Layer entries are read with their selection, so a test can see which layers the dialog
        // proposed.
        if (!renaming) {
            for (const host::EntryInfo& entry :
                 dialogs.listEntries(dialogs.findItem(dialog, kMgdSetLayerListItem))) {
                view.layers.emplace_back(host::toUtf8(entry.text), entry.selected);
            }
        }
        // Stored before the answer is returned, so the view is available once the opening gesture
        // returns.
        mSeen = view;
        return AnswerFor(view.name, renaming ? kMgdRenameNameItem : kMgdSetNameItem, !renaming,
                         choice);
    });
}

std::optional<DialogView> SetListFixture::dialogSeen() {
    return mSeen;
}

// One New dialog per name, in order; a repeated name goes through the plug-in's unique-name rule
// like a typed one.
void SetListFixture::newEmptySets(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        newSet(name, {});
    }
}

// The answer is queued before the click, as every dialog-opening gesture requires.
void SetListFixture::clickNew(const DialogChoice& choice) {
    answerNew(choice);
    clickButton(kMgdNewButtonItem);
}

// A person clicks a button in its middle.
void SetListFixture::clickButton(int32_t item) {
    const auto button = host().dialogs().itemInfo(host().dialogs().findItem(panel(), item));
    // A failed ASSERT returns from this function, so no press happens on an item that was not
    // found.
    ASSERT_TRUE(button.has_value()) << "item " << item;
    // Each coordinate is the midpoint of its pair of bounds, cut to int16_t; a top of 100 and a
    // bottom of 120 give 110.
    const ADMPoint point{static_cast<int16_t>((button->bounds.top + button->bounds.bottom) / 2),
                         static_cast<int16_t>((button->bounds.left + button->bounds.right) / 2)};
    // A press and a release at the same point make one click.
    host().dialogUser().press(panel(), point);
    host().dialogUser().release(panel(), point);
}

// Returns false when the menu does not offer the command, which tests check with EXPECT_FALSE.
bool SetListFixture::chooseCommand(int32_t command) {
    return host().dialogUser().choosePanelMenuEntry(panel(), command);
}

// A position outside the list, or an entry without a record, returns false without clicking
// anything; otherwise the result is that of the eye item's click.
bool SetListFixture::clickEye(int set) {
    const auto entries = host().dialogs().hierarchyEntries(listItem());
    if (set < 0 || set >= static_cast<int>(entries.size())) {
        return false;
    }
    const auto* data = static_cast<const MgdPanelEntryData*>(entries[set].userData);
    return data != nullptr && host().dialogUser().clickItem(data->item);
}

void SetListFixture::scrollToTop() {
    // A scroll far larger than any list reaches the top whatever the list's length.
    host().dialogUser().scrollList(panel(), kMgdSetListItem, -1000000);
}

void SetListFixture::selectSets(const std::vector<int32_t>& sets) {
    std::vector<std::vector<int32_t>> paths;
    // Each set position becomes a one-level path, which selectEntries clicks as a top-level entry.
    for (int32_t set : sets) {
        paths.push_back({set});
    }
    selectEntries(paths);
}

void SetListFixture::selectEntries(const std::vector<std::vector<int32_t>>& paths) {
    for (std::size_t n = 0; n < paths.size(); ++n) {
        // The first click is plain and replaces any earlier selection; each later one carries the
        // modifier and adds its entry. An empty list clicks nothing and leaves the selection as it
        // was.
        ASSERT_TRUE(host().dialogUser().clickEntry(panel(), kMgdSetListItem, paths[n],
                                                   n == 0 ? 0 : kADMModKeyModifier))
            << "entry " << n;
    }
}

void SetListFixture::expectItemsMatchEntries() {
    host::DialogManager& dialogs = host().dialogs();
    int eyes = 0;
    int icons = 0;
    // Counts every eye and icon picture among all the panel's items, including items no entry
    // names.
    for (ADMItemRef item : dialogs.items(panel())) {
        const auto info = dialogs.itemInfo(item);
        eyes += IsEyePicture(info->picture) ? 1 : 0;
        icons += IsIconPicture(info->picture) ? 1 : 0;
    }
    int setEntries = 0;
    int layerEntries = 0;
    // Each item named by a record goes here once; a second insert means two entries share one
    // item.
    std::set<ADMItemRef> named;
    // An ASSERT inside the lambda returns only from it, so the walk goes on to the next entry
    // after a failure.
    const auto check = [&](const host::TreeEntryInfo& entry, bool isSet, bool shown) {
        const auto* data = static_cast<const MgdPanelEntryData*>(entry.userData);
        ASSERT_NE(data, nullptr) << host::toUtf8(entry.text) << " has no record";
        const auto item = dialogs.itemInfo(data->item);
        ASSERT_TRUE(item.has_value()) << host::toUtf8(entry.text) << " names no live item";
        EXPECT_TRUE(named.insert(data->item).second) << "two entries name one item";
        EXPECT_EQ(isSet, IsEyePicture(item->picture)) << host::toUtf8(entry.text);
        // A set entry's record has no layer; a layer entry's record always has one.
        EXPECT_EQ(data->layer == nullptr, isSet) << host::toUtf8(entry.text);
        // Only an entry whose row lies wholly inside the list shows its item; anywhere else
        // the item would stand over the buttons or below the list and take their clicks.
        EXPECT_EQ(item->visible, shown && entry.inView) << host::toUtf8(entry.text);
        // A shown item is level with its entry: for an entry top of 40 its top is 40 +
        // kMgdListTop, and it is always 20 high.
        if (item->visible) {
            EXPECT_EQ(item->bounds.top, entry.bounds.top + kMgdListTop) << host::toUtf8(entry.text);
            EXPECT_EQ(item->bounds.bottom - item->bounds.top, 20) << host::toUtf8(entry.text);
        }
    };
    for (const host::TreeEntryInfo& set : dialogs.hierarchyEntries(listItem())) {
        ++setEntries;
        // Set entries are always eligible to show; a layer entry is eligible only while its set is
        // expanded.
        check(set, true, true);
        for (const host::TreeEntryInfo& layer : set.children) {
            ++layerEntries;
            check(layer, false, set.expanded);
        }
    }
    // Totals are compared only after the walk, so a picture item that no entry names makes them
    // differ.
    EXPECT_EQ(eyes, setEntries);
    EXPECT_EQ(icons, layerEntries);
    // The panel's own counters must agree with the items actually present.
    EXPECT_EQ(panelObject().mEyeItemCount, eyes);
    EXPECT_EQ(panelObject().mLayerItemCount, icons);
}

// Alerts keep their order; error alerts are left out.
std::vector<std::string> SetListFixture::messages() {
    std::vector<std::string> texts;
    for (const auto& alert : host().alerts().all()) {
        if (alert.kind == host::Alert::Kind::Message) {
            texts.push_back(alert.text);
        }
    }
    return texts;
}

// Same filter as messages(), keeping only error alerts.
std::vector<std::string> SetListFixture::errors() {
    std::vector<std::string> texts;
    for (const auto& alert : host().alerts().all()) {
        if (alert.kind == host::Alert::Kind::Error) {
            texts.push_back(alert.text);
        }
    }
    return texts;
}

// A running count; tests compare it with a value taken before the gesture.
int SetListFixture::undoCalls() {
    return host().undo().calls;
}

// Read from whichever document is current, which after startWithStoredSets is the stored one.
bool SetListFixture::documentModified() {
    return host().user().currentDocument().modified;
}

} // namespace marigold_test
