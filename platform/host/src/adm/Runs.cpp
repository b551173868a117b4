// Modal and popup runs: the dialog is built and initialised, then the simulated user's
// queued answer is played step by step until an item ends the run. The run answers only
// after the procedure that ended it has returned, and the dialog is destroyed (its destroy
// procedure run) before the run answers.
#include "adm/Desktop.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace host::adm {

namespace {

// Gives the code in decimal and, when all four bytes are printable ASCII, adds them as characters.
// For example, 0x41424344 prints as "1094861636 ('ABCD')", while 1 prints as just "1" because its
// bytes are control characters.
std::string codeText(ASErr code) {
    std::string text = std::to_string(code);
    char four[5] = {static_cast<char>((code >> 24) & 0xff), static_cast<char>((code >> 16) & 0xff),
                    static_cast<char>((code >> 8) & 0xff), static_cast<char>(code & 0xff), 0};
    bool printable = true;
    for (int i = 0; i < 4; ++i)
        printable = printable && four[i] >= 0x20 && four[i] < 0x7f;
    if (printable)
        text += " ('" + std::string(four) + "')";
    return text;
}

// Integer midpoint, clamped to 16 bits. For example, top 10 and bottom 31 give v 20.
ADMPoint center(const ADMRect& r) {
    return ADMPoint{clamp16((r.top + r.bottom) / 2), clamp16((r.left + r.right) / 2)};
}

// Where a run ended: the item that ended it, if the dialog is still there to say.
struct Ending {
    bool ended = false;
    int32_t item = 0;
};

// A dialog that has been destroyed reads as not ended, with item 0.
Ending endingOf(Desktop& desktop, uintptr_t handle) {
    const Dialog* dialog = desktop.find<Dialog>(reinterpret_cast<void*>(handle));
    if (!dialog)
        return {};
    return Ending{dialog->endRequested, dialog->endItem};
}

} // namespace

// Only text edits, int edits and popup lists accept typing, and only while the item is visible and
// enabled and its dialog is visible. The text is set before the notifier runs, so the plug-in's
// notifier sees the new text.
bool Desktop::typeInto(Item& item, std::u16string text) {
    if (item.kind != ItemKind::TextEdit && item.kind != ItemKind::IntEdit &&
        item.kind != ItemKind::PopupList)
        return false;
    if (!item.visible || !item.enabled || !item.dialog->visible)
        return false;
    setText(item, std::move(text));
    sendItemNotify(item.handle, kADMUserChangedNotifier);
    return true;
}

// Every position is checked before any selection changes, so a refused step leaves the old
// selection as it was. A list of more than one position needs multiSelect.
bool Desktop::selectPositions(Item& item, const std::vector<int32_t>& positions) {
    if (!item.list || item.kind == ItemKind::PanelMenu || !item.visible || !item.enabled ||
        !item.dialog->visible)
        return false;
    List& list = *item.list;
    if (positions.size() > 1 && !item.multiSelect)
        return false;
    for (int32_t position : positions) {
        if (position < 0 || position >= static_cast<int32_t>(list.entries.size()))
            return false;
        if (!list.entries[position]->enabled)
            return false;
    }
    for (auto& entry : list.entries)
        entry->selected = false;
    // Positions are selected from last to first, so the first position listed is the last one
    // handed to selectEntry.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at)
        selectEntry(*list.entries[*at], true);
    sendItemNotify(item.handle, kADMUserChangedNotifier);
    return true;
}

// Presses and releases at the item's center, in dialog coordinates. enabled is read first because
// the procedures the click runs may change or destroy the item. A visible but disabled item still
// receives both pointer events, yet the step counts as refused.
bool Desktop::clickItem(Item& item, int32_t modifiers) {
    if (!item.visible || item.kind == ItemKind::PanelMenu || !item.dialog->visible)
        return false;
    const bool enabled = item.enabled;
    // The dialog handle is copied for the same reason, so neither pointer call touches the item
    // afterwards.
    const uintptr_t dialog = item.dialog->handle;
    const ADMPoint point = center(item.bounds);
    pointer(dialog, kADMButtonDownAction, point, modifiers);
    pointer(dialog, kADMButtonUpAction, point, modifiers);
    return enabled;
}

// The first entry with the given ID decides the outcome: a disabled entry or a separator refuses.
// active is set before the notifier runs, so the notifier sees the chosen entry.
bool Desktop::choosePanelMenuEntry(Dialog& dialog, int32_t entryID) {
    Item* menu = itemOf(dialog, kADMPanelMenuItemID);
    if (!menu || !menu->list || !dialog.visible)
        return false;
    for (auto& entry : menu->list->entries) {
        if (entry->id != entryID)
            continue;
        if (!entry->enabled || entry->separator)
            return false;
        menu->list->active = entry->handle;
        sendItemNotify(menu->handle, kADMUserChangedNotifier);
        return true;
    }
    return false;
}

bool Desktop::resize(Dialog& dialog, int32_t width, int32_t height) {
    // A max below the min counts as the min. The height then snaps down onto a multiple of the
    // increment above minHeight. For example, with minHeight 100, increment 16 and a request of
    // 140, the height becomes 100 + 40 / 16 * 16 = 132.
    width = std::clamp(width, dialog.minWidth, std::max(dialog.minWidth, dialog.maxWidth));
    height = std::clamp(height, dialog.minHeight, std::max(dialog.minHeight, dialog.maxHeight));
    if (dialog.verticalIncrement > 1)
        height = dialog.minHeight +
                 (height - dialog.minHeight) / dialog.verticalIncrement * dialog.verticalIncrement;
    dialog.width = width;
    dialog.height = height;
    // The handle is copied because the bounds notifier may destroy the dialog; drawDialog looks it
    // up again by handle.
    const uintptr_t handle = dialog.handle;
    sendDialogNotify(handle, kADMBoundsChangedNotifier);
    drawDialog(handle);
    return true;
}

// Does nothing when the state is unchanged, and only showing redraws.
void Desktop::show(Dialog& dialog, bool visible) {
    if (dialog.visible == visible)
        return;
    dialog.visible = visible;
    if (visible)
        drawDialog(dialog.handle);
}

namespace {

// Moves the oldest answer out and pops it; an empty queue gives nullopt.
template <typename Answer> std::optional<Answer> takeOldest(std::deque<Answer>& queue) {
    if (queue.empty())
        return std::nullopt;
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

// What a modal run and a popup run do differently; runDialog below is what they share. A
// policy says how its sentences name the run, whether the run may begin, where the pointer
// goes meanwhile, where its answer comes from and how the answer's steps are played.
class ModalPolicy {
public:
    using Answer = ModalAnswer;
    // kKind starts failure sentences for a dialog that was made, and kUnmade names one that never
    // was. kShown ends the init-failure sentence, and kOperation is passed to makeDialog.
    static constexpr DialogMode kMode = DialogMode::Modal;
    static constexpr const char* kKind = "modal";
    static constexpr const char* kUnmade = "modal dialog";
    static constexpr const char* kShown = "dialog";
    static constexpr const char* kOperation = "ADM Dialog Suite Modal";

    explicit ModalPolicy(Desktop& desktop) : mDesktop(desktop) {}

    std::optional<std::string> refusal() const { return std::nullopt; }
    // The pointer belongs to the modal dialog while it runs.
    void begin() { mOuter = std::exchange(mDesktop.gesture, std::nullopt); }
    // Restores the gesture that begin saved, so a press that was in progress when the modal opened
    // is back in place afterwards.
    void end() { mDesktop.gesture = std::move(mOuter); }

    // The oldest queued answer, else the person's (hostsim asks at its prompt); the source
    // may destroy the dialog.
    std::optional<Answer> takeAnswer(ADMDialogRef dialog) {
        // Queued answers come first, and the source is asked only when the queue is empty. With
        // neither, there is no answer and runDialog fails the run.
        if (auto queued = takeOldest(mDesktop.modalAnswers))
            return queued;
        if (mDesktop.modalAnswerSource)
            return mDesktop.modalAnswerSource(dialog);
        return std::nullopt;
    }

    // A sentence when a step could not be played. `played` runs after each step played.
    std::optional<std::string> play(const Answer& answer, uintptr_t handle, const std::string& what,
                                    const std::function<void()>& played) {
        for (const ModalStep& step : answer.steps) {
            const Ending ending = endingOf(mDesktop, handle);
            Dialog* dialog = mDesktop.find<Dialog>(reinterpret_cast<void*>(handle));
            // A dialog that is gone or has asked to end stops the steps quietly; runDialog then
            // judges how the run ended.
            if (!dialog || ending.ended)
                break;
            if (!playStep(step, *dialog))
                return "modal " + what + ": the answer's step on item " +
                       std::to_string(step.itemID) + " could not be played";
            // Runs only after a step was played; a refused step returns its sentence straight
            // away.
            played();
        }
        return std::nullopt;
    }

private:
    bool playStep(const ModalStep& step, Dialog& dialog) {
        // The item is found by ID and nth, so items that share an ID can still be told apart. A
        // missing item refuses the step.
        Item* item = mDesktop.itemOf(dialog, step.itemID, step.nth);
        if (!item)
            return false;
        switch (step.kind) {
        case ModalStep::Kind::TypeText:
            return mDesktop.typeInto(*item, step.text);
        case ModalStep::Kind::SelectEntries:
            return mDesktop.selectPositions(*item, step.entries);
        case ModalStep::Kind::ClickItem:
            return mDesktop.clickItem(*item, step.modifiers);
        }
        // Reached only for a step kind outside the three cases.
        return false;
    }

    Desktop& mDesktop;
    std::optional<Gesture> mOuter;
};

class PopupPolicy {
public:
    using Answer = PopupAnswer;
    static constexpr DialogMode kMode = DialogMode::Popup;
    static constexpr const char* kKind = "popup";
    static constexpr const char* kUnmade = "popup";
    static constexpr const char* kShown = "popup";
    static constexpr const char* kOperation = "ADM Dialog Suite PopupModal";

    explicit PopupPolicy(Desktop& desktop) : mDesktop(desktop) {}

    // A popup opens from the item the person is pressing; its steps go to that item's tracking.
    std::optional<std::string> refusal() const {
        const auto& gesture = mDesktop.gesture;
        // A popup may begin only while a live, not aborted gesture targets an item.
        if (!gesture || gesture->aborted || gesture->target != Gesture::Target::Item)
            return std::string("opened while no item was pressed");
        return std::nullopt;
    }
    // Copies the gesture, so its serial and item survive later changes to desktop.gesture.
    void begin() { mPressed = *mDesktop.gesture; }
    void end() {}

    std::optional<Answer> takeAnswer(ADMDialogRef) { return takeOldest(mDesktop.popupAnswers); }

    std::optional<std::string> play(const Answer& answer, uintptr_t handle, const std::string& what,
                                    const std::function<void()>& played) {
        for (const PopupStep& step : answer.steps) {
            Dialog* dialog = mDesktop.find<Dialog>(reinterpret_cast<void*>(handle));
            if (!dialog || dialog->endRequested)
                break;
            // The pressed item's tracking may have ended; nothing more reaches it then.
            const auto& gesture = mDesktop.gesture;
            // A different serial means a new gesture has replaced the press the popup opened from.
            if (!gesture || gesture->serial != mPressed.serial || gesture->aborted)
                break;
            Item* item = mDesktop.find<Item>(reinterpret_cast<void*>(mPressed.item));
            if (!item)
                break;
            // The point is local to the pressed item unless the step gives it relative to an item
            // of the popup.
            ADMPoint local = step.point;
            if (step.frame == PopupStep::Frame::PopupItem) {
                Item* over = mDesktop.itemOf(*dialog, step.popupItemID);
                if (!over)
                    return "popup " + what + ": the answer names item " +
                           std::to_string(step.popupItemID) + ", which it does not have";
                local = pointInPressedItem(*dialog, *over, *item, step.point);
            }
            // Adds the pressed item's top-left to reach dialog coordinates. For example, item top
            // 20 and left 30 with local (5, 7) give (25, 37).
            const ADMPoint dialogPoint{clamp16(local.v + item->bounds.top),
                                       clamp16(local.h + item->bounds.left)};
            // A Move step becomes a moved-while-down action; any other kind becomes a button-up.
            mDesktop.deliver(step.kind == PopupStep::Kind::Move ? kADMMouseMovedDownAction
                                                                : kADMButtonUpAction,
                             dialogPoint, 0);
            played();
        }
        return std::nullopt;
    }

private:
    // A point local to an item of the popup, made local to the pressed item through the screen.
    static ADMPoint pointInPressedItem(const Dialog& popup, const Item& over, const Item& pressed,
                                       ADMPoint point) {
        const Dialog& pressedDialog = *pressed.dialog;
        // Example: popup at (100, 200), over item top 10 and left 20, and point (3, 4) give screen
        // (113, 224). With the pressed dialog at (50, 60) and the pressed item at top 5, left 6,
        // the result is (58, 158).
        const int32_t screenV = popup.position.v + over.bounds.top + point.v;
        const int32_t screenH = popup.position.h + over.bounds.left + point.h;
        return ADMPoint{clamp16(screenV - pressedDialog.position.v - pressed.bounds.top),
                        clamp16(screenH - pressedDialog.position.h - pressed.bounds.left)};
    }

    Desktop& mDesktop;
    Gesture mPressed;
};

// Bundles the arguments of runModal and runPopup; a popup always passes style 0.
struct RunRequest {
    SPPluginRef plugin;
    const char* name;
    int32_t resID;
    ADMDialogStyle style;
    ADMDialogInitProc initProc;
    void* userData;
    int32_t options;
};

template <typename Policy>
int32_t runDialog(Desktop& desktop, Policy& policy, const RunRequest& asked) {
    RunRecord record;
    record.dialogName = asked.name ? asked.name : "";
    record.resourceID = asked.resID;
    record.mode = Policy::kMode;
    // For runs that never get a dialog: logs a sentence, records the run and answers 0.
    const auto unmade = [&](const std::string& why) {
        desktop.runError(std::string(Policy::kUnmade) + " \"" + record.dialogName +
                         "\" (resource " + std::to_string(asked.resID) + ") " + why);
        desktop.runs.push_back(record);
        return 0;
    };
    // The refusal is checked before anything is made, so a popup with no item pressed never
    // creates a dialog.
    if (const auto refusal = policy.refusal())
        return unmade(*refusal);
    Dialog* dialog =
        desktop.makeDialog(asked.plugin, asked.name, asked.resID, Policy::kMode, asked.style,
                           asked.options, asked.userData, Policy::kOperation);
    if (!dialog)
        return unmade("could not be made");
    record.dialogName = dialog->name;
    const uintptr_t handle = dialog->handle;
    const std::string what = describeDialogName(*dialog);
    // The dialog is looked up again by handle after each plug-in call, because any of those calls
    // may destroy it; that is why dialog is reassigned below.
    const auto alive = [&] { return desktop.find<Dialog>(reinterpret_cast<void*>(handle)); };
    // begin follows a successful make, and every later path returns through finish, which calls
    // end.
    policy.begin();
    // A dialog still alive is stopped, hidden and destroyed, running its destroy procedure, before
    // the run is recorded and the result answered.
    const auto finish = [&](int32_t result) {
        if (Dialog* d = alive()) {
            d->running = false;
            d->visible = false;
            desktop.destroyDialog(handle, true);
        }
        policy.end();
        record.result = result;
        desktop.runs.push_back(record);
        return result;
    };
    const auto fail = [&](const std::string& sentence) {
        desktop.runError(std::string(Policy::kKind) + " " + what + sentence);
        return finish(0);
    };

    if (asked.initProc) {
        const ADMDialogRef ref = dialog->ref();
        const ADMDialogInitProc initProc = asked.initProc;
        // The init procedure runs through callPlugin, and any nonzero result fails the run before
        // the dialog is shown.
        const ASErr result = desktop.callPlugin([&] { return initProc(ref); });
        if (result != 0)
            return fail(": its init procedure answered " + codeText(result) + "; the " +
                        Policy::kShown + " was not shown");
    }
    dialog = alive();
    if (!dialog)
        return fail(" was destroyed by its init procedure");
    // An init procedure that already ended the dialog makes its item the result, and no answer is
    // used.
    if (dialog->endRequested)
        return finish(dialog->endItem);

    // The modal answer source may destroy the dialog; if it does, the run answers 0 with no error
    // sentence.
    std::optional<typename Policy::Answer> answer = policy.takeAnswer(dialog->ref());
    dialog = alive();
    if (!dialog)
        return finish(0);
    if (!answer)
        return fail(" ran with no answer queued");
    record.answered = true;
    // An answer naming a different dialog is rejected, while an empty name matches any dialog.
    if (!answer->dialogName.empty() && answer->dialogName != dialog->name)
        return fail(" met the answer queued for \"" + answer->dialogName + "\"");

    // running is set and the dialog shown before the first snapshot, so seen starts with the
    // dialog as it first appears.
    dialog->running = true;
    desktop.show(*dialog, true);
    // What the person sees: the dialog as it is shown, then after each step while it lasts.
    const auto look = [&] {
        if (const Dialog* d = alive())
            record.seen.push_back(desktop.snapshot(*d));
    };
    look();
    if (const auto unplayed = policy.play(*answer, handle, what, look)) {
        desktop.runError(*unplayed);
        return finish(0);
    }
    // The run succeeds only if a step asked the dialog to end. Steps that run out while the dialog
    // is still open fail the run.
    const Ending ending = endingOf(desktop, handle);
    if (!alive())
        return fail(" was destroyed while it ran");
    if (!ending.ended)
        return fail(": the answer's steps ended without closing it");
    return finish(ending.item);
}

} // namespace

int32_t Desktop::runModal(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                          ADMDialogInitProc initProc, void* userData, int32_t options) {
    ModalPolicy policy(*this);
    // The policy lives on this stack frame, so the gesture it saved is restored before runModal
    // returns.
    return runDialog(*this, policy, {plugin, name, resID, style, initProc, userData, options});
}

int32_t Desktop::runPopup(SPPluginRef plugin, const char* name, int32_t resID,
                          ADMDialogInitProc initProc, void* userData, int32_t options) {
    PopupPolicy policy(*this);
    return runDialog(*this, policy, {plugin, name, resID, 0, initProc, userData, options});
}

} // namespace host::adm
