// Modal and popup runs: the dialog is built and initialised, then the simulated user's
// queued answer is played step by step until an item ends the run. The run answers only
// after the procedure that ended it has returned, and the dialog is destroyed (its destroy
// procedure run) before the run answers.
#include "adm/State.h"

#include <algorithm>
#include <cstring>

namespace host::adm {

namespace {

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

ADMPoint center(const ADMRect& r) {
    return ADMPoint{clamp16((r.top + r.bottom) / 2), clamp16((r.left + r.right) / 2)};
}

// Where a run ended: the item that ended it, if the dialog is still there to say.
struct Ending {
    bool ended = false;
    int32_t item = 0;
};

Ending endingOf(State& state, uintptr_t handle) {
    const Dialog* dialog = state.find<Dialog>(reinterpret_cast<void*>(handle));
    if (!dialog)
        return {};
    return Ending{dialog->endRequested, dialog->endItem};
}

} // namespace

bool State::typeInto(Item& item, std::u16string text) {
    if (item.kind != ItemKind::TextEdit && item.kind != ItemKind::IntEdit &&
        item.kind != ItemKind::PopupList)
        return false;
    if (!item.visible || !item.enabled || !item.dialog->visible)
        return false;
    setText(item, std::move(text));
    sendItemNotify(item.handle, kADMUserChangedNotifier);
    return true;
}

bool State::selectPositions(Item& item, const std::vector<int32_t>& positions) {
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
    for (auto at = positions.rbegin(); at != positions.rend(); ++at)
        selectEntry(*list.entries[*at], true);
    sendItemNotify(item.handle, kADMUserChangedNotifier);
    return true;
}

bool State::clickItem(Item& item, int32_t modifiers) {
    if (!item.visible || item.kind == ItemKind::PanelMenu || !item.dialog->visible)
        return false;
    const bool enabled = item.enabled;
    const uintptr_t dialog = item.dialog->handle;
    const ADMPoint point = center(item.bounds);
    pointer(dialog, kADMButtonDownAction, point, modifiers);
    pointer(dialog, kADMButtonUpAction, point, modifiers);
    return enabled;
}

bool State::choosePanelMenuEntry(Dialog& dialog, int32_t entryID) {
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

bool State::resize(Dialog& dialog, int32_t width, int32_t height) {
    width = std::clamp(width, dialog.minWidth, std::max(dialog.minWidth, dialog.maxWidth));
    height = std::clamp(height, dialog.minHeight, std::max(dialog.minHeight, dialog.maxHeight));
    if (dialog.verticalIncrement > 1)
        height = dialog.minHeight +
                 (height - dialog.minHeight) / dialog.verticalIncrement * dialog.verticalIncrement;
    dialog.width = width;
    dialog.height = height;
    const uintptr_t handle = dialog.handle;
    sendDialogNotify(handle, kADMBoundsChangedNotifier);
    drawDialog(handle);
    return true;
}

void State::show(Dialog& dialog, bool visible) {
    if (dialog.visible == visible)
        return;
    dialog.visible = visible;
    if (visible)
        drawDialog(dialog.handle);
}

int32_t State::runModal(SPPluginRef plugin, const char* name, int32_t resID, int32_t style,
                        ADMDialogInitProc initProc, void* userData, int32_t options) {
    RunRecord record;
    record.dialogName = name ? name : "";
    record.resourceID = resID;
    record.mode = DialogMode::Modal;
    Dialog* dialog = makeDialog(plugin, name, resID, DialogMode::Modal, style, options, userData,
                                "ADM Dialog Suite Modal");
    if (!dialog) {
        runError("modal dialog \"" + record.dialogName + "\" (resource " + std::to_string(resID) +
                 ") could not be made");
        runs.push_back(record);
        return 0;
    }
    record.dialogName = dialog->name;
    const uintptr_t handle = dialog->handle;
    // The pointer belongs to the modal dialog while it runs.
    std::optional<Gesture> outer = std::move(gesture);
    gesture.reset();
    const auto finish = [&](int32_t result) {
        if (Dialog* d = find<Dialog>(reinterpret_cast<void*>(handle))) {
            d->running = false;
            d->visible = false;
            destroyDialog(handle, true);
        }
        gesture = std::move(outer);
        record.result = result;
        runs.push_back(record);
        return result;
    };
    const std::string what = describeDialogName(*dialog);
    if (initProc) {
        const ADMDialogRef ref = dialog->ref();
        const ASErr result = callPlugin([&] { return initProc(ref); });
        if (result != 0) {
            runError("modal " + what + ": its init procedure answered " + codeText(result) +
                     "; the dialog was not shown");
            return finish(0);
        }
    }
    dialog = find<Dialog>(reinterpret_cast<void*>(handle));
    if (!dialog) {
        runError("modal " + what + " was destroyed by its init procedure");
        return finish(0);
    }
    if (dialog->endRequested)
        return finish(dialog->endItem);

    std::optional<ModalAnswer> answer;
    if (!modalAnswers.empty()) {
        answer = std::move(modalAnswers.front());
        modalAnswers.pop_front();
    } else if (modalAnswerSource) {
        answer = modalAnswerSource(dialog->ref());
        dialog = find<Dialog>(reinterpret_cast<void*>(handle));
        if (!dialog)
            return finish(0);
    }
    if (!answer) {
        runError("modal " + what + " ran with no answer queued");
        return finish(0);
    }
    record.answered = true;
    if (!answer->dialogName.empty() && answer->dialogName != dialog->name) {
        runError("modal " + what + " met the answer queued for \"" + answer->dialogName + "\"");
        return finish(0);
    }

    dialog->running = true;
    show(*dialog, true);
    for (const ModalStep& step : answer->steps) {
        const Ending ending = endingOf(*this, handle);
        dialog = find<Dialog>(reinterpret_cast<void*>(handle));
        if (!dialog || ending.ended)
            break;
        Item* item = itemOf(*dialog, step.itemID, step.nth);
        bool played = false;
        if (item) {
            switch (step.kind) {
            case ModalStep::Kind::TypeText:
                played = typeInto(*item, step.text);
                break;
            case ModalStep::Kind::SelectEntries:
                played = selectPositions(*item, step.entries);
                break;
            case ModalStep::Kind::ClickItem:
                played = clickItem(*item, step.modifiers);
                break;
            }
        }
        if (!played) {
            runError("modal " + what + ": the answer's step on item " +
                     std::to_string(step.itemID) + " could not be played");
            return finish(0);
        }
    }
    const Ending ending = endingOf(*this, handle);
    if (!find<Dialog>(reinterpret_cast<void*>(handle))) {
        runError("modal " + what + " was destroyed while it ran");
        return finish(0);
    }
    if (!ending.ended) {
        runError("modal " + what + ": the answer's steps ended without closing it");
        return finish(0);
    }
    return finish(ending.item);
}

int32_t State::runPopup(SPPluginRef plugin, const char* name, int32_t resID,
                        ADMDialogInitProc initProc, void* userData, int32_t options) {
    RunRecord record;
    record.dialogName = name ? name : "";
    record.resourceID = resID;
    record.mode = DialogMode::Popup;
    const auto fail = [&](std::string sentence) {
        runError(std::move(sentence));
        runs.push_back(record);
        return 0;
    };
    if (!gesture || gesture->aborted || gesture->target != Gesture::Target::Item)
        return fail("popup \"" + record.dialogName + "\" (resource " + std::to_string(resID) +
                    ") opened while no item was pressed");
    const Gesture pressed = *gesture;
    Dialog* dialog = makeDialog(plugin, name, resID, DialogMode::Popup, 0, options, userData,
                                "ADM Dialog Suite PopupModal");
    if (!dialog)
        return fail("popup \"" + record.dialogName + "\" (resource " + std::to_string(resID) +
                    ") could not be made");
    record.dialogName = dialog->name;
    const uintptr_t handle = dialog->handle;
    const std::string what = describeDialogName(*dialog);
    const auto finish = [&](int32_t result) {
        if (Dialog* d = find<Dialog>(reinterpret_cast<void*>(handle))) {
            d->running = false;
            d->visible = false;
            destroyDialog(handle, true);
        }
        record.result = result;
        runs.push_back(record);
        return result;
    };
    if (initProc) {
        const ADMDialogRef ref = dialog->ref();
        const ASErr result = callPlugin([&] { return initProc(ref); });
        if (result != 0) {
            runError("popup " + what + ": its init procedure answered " + codeText(result) +
                     "; the popup was not shown");
            return finish(0);
        }
    }
    dialog = find<Dialog>(reinterpret_cast<void*>(handle));
    if (!dialog) {
        runError("popup " + what + " was destroyed by its init procedure");
        return finish(0);
    }
    if (dialog->endRequested)
        return finish(dialog->endItem);
    if (popupAnswers.empty()) {
        runError("popup " + what + " ran with no answer queued");
        return finish(0);
    }
    PopupAnswer answer = std::move(popupAnswers.front());
    popupAnswers.pop_front();
    record.answered = true;
    if (!answer.dialogName.empty() && answer.dialogName != dialog->name) {
        runError("popup " + what + " met the answer queued for \"" + answer.dialogName + "\"");
        return finish(0);
    }

    dialog->running = true;
    show(*dialog, true);
    for (const PopupStep& step : answer.steps) {
        dialog = find<Dialog>(reinterpret_cast<void*>(handle));
        if (!dialog || dialog->endRequested)
            break;
        // The pressed item's tracking may have ended; nothing more reaches it then.
        if (!gesture || gesture->serial != pressed.serial || gesture->aborted)
            break;
        Item* item = find<Item>(reinterpret_cast<void*>(pressed.item));
        if (!item)
            break;
        ADMPoint local = step.point;
        if (step.frame == PopupStep::Frame::PopupItem) {
            Item* over = itemOf(*dialog, step.popupItemID);
            if (!over) {
                runError("popup " + what + ": the answer names item " +
                         std::to_string(step.popupItemID) + ", which it does not have");
                return finish(0);
            }
            const Dialog& pressedDialog = *item->dialog;
            const int32_t screenV = dialog->position.v + over->bounds.top + step.point.v;
            const int32_t screenH = dialog->position.h + over->bounds.left + step.point.h;
            local = ADMPoint{clamp16(screenV - pressedDialog.position.v - item->bounds.top),
                             clamp16(screenH - pressedDialog.position.h - item->bounds.left)};
        }
        const ADMPoint dialogPoint{clamp16(local.v + item->bounds.top),
                                   clamp16(local.h + item->bounds.left)};
        deliver(step.kind == PopupStep::Kind::Move ? kADMMouseMovedDownAction : kADMButtonUpAction,
                dialogPoint, 0);
    }
    const Ending ending = endingOf(*this, handle);
    if (!find<Dialog>(reinterpret_cast<void*>(handle))) {
        runError("popup " + what + " was destroyed while it ran");
        return finish(0);
    }
    if (!ending.ended) {
        runError("popup " + what + ": the answer's steps ended without closing it");
        return finish(0);
    }
    return finish(ending.item);
}

} // namespace host::adm
