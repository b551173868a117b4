// The eye click: a set's eye switched on shows exactly the set's layers; switched off it hides
// the set's visible layers except those another shown set holds. While it changes the layers
// the panel is busy, so that the refresh the host's layer notifiers run leaves the list alone.
// The rule that then sets every eye by the document's layers is the list model's refresh
// (ApplyEyeRule in MgdPanelListModel.cpp).
#include "MgdPanel.h"

#include "MgdDocumentLayers.h"
#include "MgdPanelBusy.h"
#include "MgdPanelEntries.h"
#include "MgdResourceIds.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The set entry whose eye this is: its index, or -1 when no set has it; -1 with *error set
// when a set entry lacks its record.
int32_t SetOfEye(ADMHierarchyListRef list, ADMItemRef eye, ASErr* error) {
    *error = kNoErr;
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    for (int32_t index = 0; index < sets; ++index) {
        const MgdPanelEntryData* data = MgdEntryData(sADMHierarchyList->IndexEntry(list, index));
        if (data == nullptr || data->item == nullptr) {
            *error = kMgdRefused;
            return -1;
        }
        if (data->item == eye) {
            return index;
        }
    }
    return -1;
}

// The layers of the set's entries in list order; -1 when an entry lacks its record.
ASErr LayersOfSet(ADMListEntryRef set, std::vector<AILayerHandle>* held) {
    held->clear();
    const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
    const int32_t count = MgdEntryCountOf(layers);
    held->reserve(static_cast<std::size_t>(count));
    for (int32_t index = 0; index < count; ++index) {
        const MgdPanelEntryData* data = MgdEntryData(sADMHierarchyList->IndexEntry(layers, index));
        if (data == nullptr || data->layer == nullptr) {
            return kMgdRefused;
        }
        held->push_back(data->layer);
    }
    return kNoErr;
}

bool Holds(const std::vector<AILayerHandle>& sorted, AILayerHandle layer) {
    return std::binary_search(sorted.begin(), sorted.end(), layer, std::less<AILayerHandle>());
}

// On: every layer outside the set is hidden, every layer of the set that the panel last saw
// hidden is shown, in the document's layer order.
ASErr ShowOnlySet(ADMHierarchyListRef layers, int32_t count) {
    MgdDocumentLayers document;
    ASErr error = document.Collect();
    if (error != kNoErr) {
        return error;
    }
    // The entry that holds each document layer, the first in list order. Holders are known
    // only up to an entry without its record: a layer not held before it cannot be settled.
    std::vector<ADMListEntryRef> holder(static_cast<std::size_t>(document.Count()), nullptr);
    bool complete = true;
    for (int32_t index = 0; index < count && complete; ++index) {
        const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, index);
        const MgdPanelEntryData* data = MgdEntryData(entry);
        complete = data != nullptr && data->layer != nullptr;
        const int32_t at = complete ? MgdPanel::GetLayerNth(document, data->layer) : -1;
        if (at >= 0 && holder[static_cast<std::size_t>(at)] == nullptr) {
            holder[static_cast<std::size_t>(at)] = entry;
        }
    }
    for (int32_t at = 0; at < document.Count(); ++at) {
        const AILayerHandle layer = document.At(at);
        const ADMListEntryRef entry = holder[static_cast<std::size_t>(at)];
        if (entry == nullptr) {
            if (!complete) {
                return kMgdRefused;
            }
            if (document.IsVisible(at)) {
                error = sAILayer->SetLayerVisible(layer, 0);
            }
        } else {
            MgdPanelEntryData* data = MgdEntryData(entry);
            if (data->visible == 0) {
                error = sAILayer->SetLayerVisible(layer, 1);
                if (error == kNoErr) {
                    data->visible = 1;
                    sADMListEntry->SetUserData(entry, data);
                }
            }
        }
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

// Off: the set's layers that the panel last saw visible are hidden, unless another shown set
// holds them.
ASErr HideSet(ADMHierarchyListRef list, int32_t set, ADMHierarchyListRef layers, int32_t count) {
    std::vector<AILayerHandle> held;
    bool heldKnown = false;
    for (int32_t index = 0; index < count; ++index) {
        const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, index);
        MgdPanelEntryData* data = MgdEntryData(entry);
        if (data == nullptr || data->layer == nullptr) {
            return kMgdRefused;
        }
        if (data->visible == 0) {
            continue;
        }
        // The other sets are read once, when the first layer to hide needs them.
        if (!heldKnown) {
            const ASErr error = MgdPanel::CheckOtherSetVisible(IADMHierarchyList(list), set, &held);
            if (error != kNoErr) {
                return error;
            }
            heldKnown = true;
        }
        if (Holds(held, data->layer)) {
            continue;
        }
        const ASErr error = sAILayer->SetLayerVisible(data->layer, 0);
        if (error != kNoErr) {
            return error;
        }
        data->visible = 0;
        sADMListEntry->SetUserData(entry, data);
    }
    return kNoErr;
}

} // namespace

void MgdPanel::EyeconCheckNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        if (!sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return;
        }
        MgdPanel* panel = GetThisPointer(item);
        const MgdPanelBusy busy(*panel);
        int32_t picture = 0;
        sADMItem->GetPictureID(item, &picture, nullptr);
        ASErr error = kNoErr;
        if (picture == kMgdEyeOffPictureID) {
            sADMItem->SetPictureID(item, kMgdEyeOnPictureID, nullptr);
            error = LayerVisibleOnOff(IADMItem(item), 1);
        } else {
            sADMItem->SetPictureID(item, kMgdEyeOffPictureID, nullptr);
            error = LayerVisibleOnOff(IADMItem(item), 0);
        }
        if (error != kNoErr) {
            // A click the host refused leaves the eye as it was, as it leaves the layers; a layer
            // changed before the refusal brings a refresh that sets every eye by the document.
            sADMItem->SetPictureID(item, picture, nullptr);
            return;
        }
        RecordHistoryData(IADMItem(item));
        SetButtonMenuEnabled(IADMItem(item));
        FinishFollowingChange(IADMItem(item));
    } catch (...) {
        // Nothing may pass into the host; what was applied stays.
    }
}

ASErr MgdPanel::LayerVisibleOnOff(IADMItem eyeItem, uint8_t on) {
    MgdRequirePanel(eyeItem.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(eyeItem);
    ASErr error = kNoErr;
    const int32_t set = SetOfEye(list, eyeItem.GetRef(), &error);
    if (error != kNoErr) {
        return error;
    }
    if (set < 0) {
        return kNoErr;
    }
    const ADMHierarchyListRef layers =
        sADMListEntry->GetChildList(sADMHierarchyList->IndexEntry(list, set));
    const int32_t count = MgdEntryCountOf(layers);
    if (count == 0) {
        return kNoErr;
    }
    return on != 0 ? ShowOnlySet(layers, count) : HideSet(list, set, layers, count);
}

ASErr MgdPanel::CheckOtherSetVisible(IADMHierarchyList list, int32_t setIndex,
                                     std::vector<AILayerHandle>* held) {
    held->clear();
    const ADMHierarchyListRef sets = list.GetRef();
    const int32_t count = sADMHierarchyList->NumberOfEntries(sets);
    if (setIndex < 0 || setIndex >= count) {
        return kNoErr;
    }
    std::vector<AILayerHandle> mine;
    ASErr error = LayersOfSet(sADMHierarchyList->IndexEntry(sets, setIndex), &mine);
    if (error != kNoErr || mine.empty()) {
        return error;
    }
    std::vector<AILayerHandle> theirs;
    for (int32_t other = 0; other < count; ++other) {
        if (other == setIndex) {
            continue;
        }
        const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(sets, other);
        const MgdPanelEntryData* data = MgdEntryData(entry);
        if (data == nullptr || data->item == nullptr) {
            return kMgdRefused;
        }
        if (!MgdEyeIsOn(data->item)) {
            continue;
        }
        error = LayersOfSet(entry, &theirs);
        if (error != kNoErr) {
            return error;
        }
        // A set with exactly the same layers in the same order does not count.
        if (theirs != mine) {
            held->insert(held->end(), theirs.begin(), theirs.end());
        }
    }
    std::sort(held->begin(), held->end(), std::less<AILayerHandle>());
    return kNoErr;
}
