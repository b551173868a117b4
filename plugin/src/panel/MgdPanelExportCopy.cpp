// The preparation of an export copy as it opens, and the purge of the layers that no set it
// keeps holds.
#include "MgdPanelExportCopy.h"

#include "MgdPanel.h"
#include "MgdPanelBusy.h"
#include "MgdPanelEntries.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

ASErr MgdPrepareExportCopy(IADMItem item, const MgdExportFilter& filter, bool* rewritten) {
    ASErr error = MgdPanel::PurgeNoneSetLayer(item);
    // A linked file that could not be copied is told and its art keeps its link; the export
    // saves the copy all the same, so the sets it keeps are still written into it.
    ASErr linkError = kNoErr;
    if (error == kNoErr && filter.CopiesLinkedFiles()) {
        linkError = MgdPanel::CopyLinkUpdateLayer(item);
    }
    // The copy now shows other layers than the document it was saved from: the eyes it
    // stores follow what it shows.
    uint8_t changed = 0;
    if (error == kNoErr) {
        error = MgdPanel::ApplyLayer(item, &changed);
    }
    if (error == kNoErr) {
        error = MgdPanel::SaveHierLayerToDocDic(item);
        *rewritten = error == kNoErr;
    }
    if (error == kNoErr) {
        sAIUndo->SetKind(1);
        error = sAIDocument->SetDocumentModified(1);
    }
    if (error == kNoErr) {
        error = linkError;
    }
    return error;
}

ASErr MgdPanel::PurgeNoneSetLayer(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const IADMItem listItem(MgdListItemOf(item));
    if (sADMHierarchyList->NumberOfEntries(sADMItem->GetHierarchyList(listItem.GetRef())) < 1) {
        return kNoErr;
    }
    int32_t layers = 0;
    ASErr error = sAILayer->CountLayers(&layers);
    if (error != kNoErr || layers < 1) {
        return error;
    }
    const MgdPanelBusy busy(*panel);
    for (int32_t index = layers - 1; index >= 0; --index) {
        AILayerHandle layer = nullptr;
        error = sAILayer->GetNthLayer(index, &layer);
        if (error != kNoErr) {
            return error;
        }
        uint8_t held = 0;
        error = ExistLayerInSet(listItem, layer, &held);
        if (error != kNoErr) {
            return error;
        }
        if (held == 0) {
            error = sAILayer->DeleteLayer(layer);
            if (error != kNoErr) {
                return error;
            }
        }
    }
    return kNoErr;
}
