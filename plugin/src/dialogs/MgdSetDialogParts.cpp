/*
 * Builds and reads back the items the set dialogs share. Setup stores the dialog object as item
 * 1's user data so that a static notify procedure, which only receives an item, can find the
 * object again through MgdDialogObjectOf. The layer list is filled at setup, and each entry
 * carries its layer handle. When the dialog is confirmed, MgdSelectedLayers turns the selected
 * entries back into handles and MgdReadSetName reads the name field.
 */
#include "MgdSetDialogParts.h"

#include "MgdMessages.h"
#include "MgdTextCut.h"

#include "kit/Error.h"
#include "kit/HostMemory.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t kLayerListStyle = 3;
constexpr ADMRect kLayerEntryTextRect{0, 2, 20, 206};

} // namespace

void MgdSetUpConfirmButton(ADMDialogRef dialog, void* object, const char* toolTip,
                           ADMItemNotifyProc proc) {
    const ADMItemRef confirm = sADMDialog->GetItem(dialog, kMgdConfirmItem);
    // MgdDialogObjectOf reads this user data back, so every item of the dialog leads to the same
    // object.
    sADMItem->SetUserData(confirm, object);
    sADMItem->SetTipString(confirm, toolTip);
    sADMItem->SetNotifyProc(confirm, proc);
}

void* MgdDialogObjectOf(ADMItemRef item) {
    // The lookup goes from the given item to its dialog and then to item 1, so it works whichever
    // item fired the notification.
    const ADMItemRef confirm = sADMDialog->GetItem(sADMItem->GetDialog(item), kMgdConfirmItem);
    void* object = confirm != nullptr ? sADMItem->GetUserData(confirm) : nullptr;
    // If item 1 is missing or its user data is unset, this throws; the notify procedures catch
    // every exception, so nothing reaches the host.
    if (object == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    return object;
}

ASErr MgdListDocumentLayers(ADMDialogRef dialog, const MgdLayerChoice& chosen) {
    const ADMItemRef listItem = sADMDialog->GetItem(dialog, kMgdSetLayerListItem);
    // The style and entry layout are set before the early return below, so a document without
    // layers still gets a configured, empty list.
    sADMItem->SetItemStyle(listItem, kLayerListStyle);
    const ADMListRef list = sADMItem->GetList(listItem);
    sADMList->SetEntryHeight(list, kMgdEntryHeight);
    sADMList->SetEntryTextRect(list, &kLayerEntryTextRect);

    int32_t count = 0;
    // A failed count is handled like a count of zero: the list stays empty and kNoErr is returned.
    if (sAILayer->CountLayers(&count) != kNoErr || count < 1) {
        return kNoErr;
    }
    AILayerHandle layer = nullptr;
    sAILayer->GetFirstLayer(&layer);
    while (layer != nullptr) {
        const ASUnicode* title = nullptr;
        ASErr error = sAILayer->GetLayerTitle(layer, &title);
        if (error != kNoErr) {
            return error;
        }
        bool select = false;
        // The caller's test decides the selection: the new-set dialog passes layer visibility, and
        // the edit dialog passes membership in the lent array.
        error = chosen(layer, &select);
        if (error != kNoErr) {
            return error;
        }
        const ADMEntryRef entry = sADMList->InsertEntry(list, -1);
        sADMEntry->SetTextW(entry, title);
        // The entry keeps the layer handle so that MgdSelectedLayers can return it without walking
        // the document again.
        sADMEntry->SetUserData(entry, layer);
        sADMEntry->Select(entry, select ? 1 : 0);
        AILayerHandle next = nullptr;
        error = sAILayer->GetNextLayer(layer, &next);
        if (error != kNoErr) {
            return error;
        }
        layer = next;
    }
    return kNoErr;
}

AILayerHandle* MgdSelectedLayers(ADMDialogRef dialog) {
    const ADMListRef list = sADMItem->GetList(sADMDialog->GetItem(dialog, kMgdSetLayerListItem));
    // When there is no list, the count is zero and the array holds only the terminator.
    const int32_t selected = list != nullptr ? sADMList->NumberOfSelectedEntries(list) : 0;
    auto* layers = static_cast<AILayerHandle*>(
        ai::HostAlloc(sizeof(AILayerHandle) * (static_cast<std::size_t>(selected) + 1)));
    if (layers == nullptr) {
        return nullptr;
    }
    for (int32_t n = 0; n < selected; ++n) {
        // IndexSelectedEntry counts only selected entries, so n runs over 0 to selected-1 in list
        // order.
        layers[n] = static_cast<AILayerHandle>(
            sADMEntry->GetUserData(sADMList->IndexSelectedEntry(list, n)));
    }
    layers[selected] = nullptr;
    return layers;
}

// A name typed past the limit keeps its first 255 units, fewer when the cut would split a
// character in two.
ai::UnicodeString MgdReadSetName(ADMDialogRef dialog, int32_t itemID, ai::UnicodeString* message) {
    const ADMItemRef field = sADMDialog->GetItem(dialog, itemID);
    const int32_t length = sADMItem->GetTextLengthW(field);
    // The alert does not stop the read: the whole text is still fetched and then cut below.
    if (length > kMgdNameUnits) {
        *message = ai::UnicodeString(kMgdSetNameTooLongText);
        sADMBasic->MessageAlertW(message->as_ASUnicode());
    }
    // The buffer holds the whole text plus a zeroed slot; for example, a length of 300 gives 301
    // slots, and a negative length gives a single empty slot.
    std::vector<ASUnicode> buffer(static_cast<std::size_t>(std::max(length, 0)) + 1, 0);
    // The last slot is never handed to GetTextW, so it stays zero and the string stays terminated.
    sADMItem->GetTextW(field, buffer.data(), static_cast<int32_t>(buffer.size() - 1));
    return MgdCutText(ai::UnicodeString(buffer.data()), kMgdNameUnits);
}
