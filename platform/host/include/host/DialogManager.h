// The host's dialog manager (ADM): floating dialogs, modal dialogs and popups built from a
// plug-in bundle's resources (Contents/Resources/resources.json), their items, plain lists,
// hierarchy lists, notifiers, trackers, icons and drawers. The plug-in reaches it through the
// ADM suites; tests and hostsim look at it through the snapshots below and act on it through
// DialogUser.
//
// Behaviour the plug-in may rely on, decided here once:
// - Handles are never reused within a host's life; a stale or unknown one gets the neutral
//   answer (NULL, 0, false) and the misuse is logged by operation name.
// - Every call into a plug-in procedure runs inside a PluginCallScope.
// - Items made later lie on top of earlier ones for the pointer; GetItem answers the first
//   item made with an ID (IDs may repeat).
// - Hierarchy lists are drawn as a dialog manager draws at idle. A change to a list (entries
//   added, removed, moved, expanded or collapsed, the list scrolled or resized, an entry in
//   view selected or given a text) invalidates it; it is drawn once when the outermost plug-in
//   call that changed it returns, or once the user's gesture that changed it is over, and a
//   change made outside both (a test acting on the suites itself) once that suite call
//   returns. Within a plug-in call a list is drawn only when the plug-in asks for its item to
//   be redrawn at once (ADM Item Suite Update). Dialogs hidden or shown are drawn alike.
// - A drawing runs, for every row inside the visible area, the draw procedure of the row's
//   own list. A child list starts without entry procedures, so the entry draw procedure set on
//   a list runs for its child entries only when it is installed on their list too; with
//   HostOptions::childListProcs set to ChildListProcs::Parents a child list takes its parent
//   list's procedures when it is made instead. Rows of a list without one get the default
//   drawing. The entry tracker procedure runs for presses on top-level entries; child entries
//   get the default tracking.
// - Answers a plug-in asks for often take constant time: the n-th selected entry (from a
//   selection kept as it changes), an entry's index, an item or entry by its handle.
// - Default tracking of a hierarchy entry: a plain press selects only that entry; with
//   kADMShiftKeyModifier (0x20) it selects the range from the last plain press to it, in
//   display order; with kADMModKeyModifier (0x80) it toggles the entry alone. A list whose
//   resource does not allow several selected entries treats both as a plain press. A press on
//   the expansion triangle (the first kTriangleWidth points of the row after the level's
//   indent of kLevelIndent points per level) of an entry with a child list toggles its
//   expansion and leaves the selection alone. Changes reach the list item's notify procedure
//   as "ADM User Changed Notifier".
// - An item's default notify (its notification when it has no notify procedure, or the item
//   suite's DefaultNotify) hands the notification on to the dialog's notify procedure, with
//   the notifier still naming the item.
// - A release over the pressed, enabled, clickable item whose tracking (its tracker, or the
//   default) answered true sends "ADM User Changed Notifier" to it. Clickable: buttons,
//   picture buttons, and picture statics that have a notify procedure.
// - Modal runs end when EndModal is called (a "button" item's default notify calls it with
//   its own ID); the end takes effect once the procedure running returns.
// - A dialog whose init procedure fails in a modal or popup run is never shown: the run
//   answers 0, takes no queued answer (the person never saw the dialog), and the failure is
//   recorded in runErrors().
#pragma once

#include "host/adm/Answers.h"
#include "host/adm/Inspection.h"
#include "sdk/Types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Host;

namespace adm {
class Desktop;
} // namespace adm

class DialogManager {
public:
    static constexpr int32_t kTriangleWidth = 16;
    static constexpr int32_t kLevelIndent = 16;

    // Made by Host's constructor and owned by the Host. Destroying it frees every dialog left
    // without calling any plug-in procedure (the plug-ins may be gone by then).
    explicit DialogManager(Host& host);
    ~DialogManager();
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    // Dialogs alive now, in the order they were made.
    std::vector<ADMDialogRef> dialogs() const;
    std::vector<ADMDialogRef> floatingDialogs() const;
    // The most recently made live dialog with that name, NULL when none.
    ADMDialogRef findDialog(std::string_view name) const;
    bool isAlive(ADMDialogRef dialog) const;
    std::optional<DialogInfo> dialogInfo(ADMDialogRef dialog) const;

    // The host destroys a dialog on its own, as when it quits: the destroy procedure runs,
    // then the dialog and its items are freed. A running modal dialog or popup ends with 0
    // instead, and is destroyed as its run returns.
    void destroyDialog(ADMDialogRef dialog);

    // Items of a dialog in the order they were made (-5 of a floating dialog first).
    std::vector<ADMItemRef> items(ADMDialogRef dialog) const;
    // The nth item made with that ID (0 = the first), NULL when none.
    ADMItemRef findItem(ADMDialogRef dialog, int32_t itemID, int nth = 0) const;
    std::optional<ItemInfo> itemInfo(ADMItemRef item) const;
    // Forgets the redraws recorded so far for every item of the dialog.
    void clearRedraws(ADMDialogRef dialog);

    // Entries of a plain list item (list box, popup list, panel menu), in list order.
    std::vector<EntryInfo> listEntries(ADMItemRef item) const;
    // Top-level entries of a hierarchy list item, each with its children.
    std::vector<TreeEntryInfo> hierarchyEntries(ADMItemRef item) const;
    // Where the list's visible area begins, in points from the top of its first row.
    int32_t scrollOffset(ADMItemRef hierarchyListItem) const;

    // Geometry for gestures: the middle of an item, in its dialog's coordinates; the row of a
    // hierarchy entry in its dialog's coordinates (empty while a collapsed parent hides it or
    // when it is not in a list).
    std::optional<ADMPoint> itemCenter(ADMItemRef item) const;
    std::optional<ADMRect> entryRectInDialog(ADMListEntryRef entry) const;
    // A hierarchy entry by its positions, one per level from the top ({2, 0}: the first child
    // of the third entry); NULL when there is none.
    ADMListEntryRef entryAt(ADMItemRef hierarchyListItem, const std::vector<int32_t>& path) const;

    // A plain-text picture of a dialog: name, size, visibility, every item with its kind,
    // bounds, picture, text, tool tip and state, the panel menu, and hierarchy lists as an
    // indented tree with selection and expansion marks.
    std::string describe(ADMDialogRef dialog) const;

    // The label of a picture resource of the plug-in, empty when it has none.
    std::string pictureLabel(SPPluginRef plugin, int32_t pictureID) const;

    // The screen, in screen coordinates (GetScreenDimensions answers it).
    void setScreenArea(ADMRect area);
    ADMRect screenArea() const;
    // The pointer shape last set through ADM Basic Suite SetCurrentCursor.
    int32_t currentCursor() const;

    // Queued answers of the simulated user (DialogUser queues them).
    void queueModalAnswer(ModalAnswer answer);
    void queuePopupAnswer(PopupAnswer answer);
    std::size_t pendingModalAnswers() const;
    std::size_t pendingPopupAnswers() const;
    void clearAnswers();
    // Asked when a modal run finds no queued answer (hostsim asks the person here). Without
    // one, or when it answers nothing, the run is recorded as an error and answers 0.
    using ModalAnswerSource = std::function<std::optional<ModalAnswer>(ADMDialogRef dialog)>;
    void setModalAnswerSource(ModalAnswerSource source);

    // Runs the host could not play as asked, init failures of modal and popup dialogs, and
    // popups that found no pressed item: each a sentence naming the dialog.
    const std::vector<std::string>& runErrors() const;
    void clearRunErrors();
    // Modal and popup runs that ended, oldest first.
    const std::vector<RunRecord>& runs() const;
    // Notifications handed to items, oldest first, whether a gesture of the user or a plug-in
    // (ADM Item Suite SendNotify) sent them.
    const std::vector<ItemNotification>& itemNotifications() const;

    // The dialogs and all around them, shared by the dialog manager's own sources; not for
    // tests.
    adm::Desktop& desktop();
    const adm::Desktop& desktop() const;

private:
    std::unique_ptr<adm::Desktop> mDesktop;
};

} // namespace host
