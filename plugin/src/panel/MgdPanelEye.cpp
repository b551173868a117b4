// The eye click: a set's eye switched on shows exactly the set's layers; switched off it hides
// the set's visible layers except those another shown set holds. While it changes the layers
// the panel is busy, so that the refresh the host's layer notifiers run leaves the list alone.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"
#include "MgdResourceIds.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

// Holds mEventBusy at 1 for its life, whatever way the click ends.
class BusyWhileApplying {
public:
    explicit BusyWhileApplying(MgdPanel& panel) : mPanel(panel) { mPanel.mEventBusy = 1; }
    ~BusyWhileApplying() { mPanel.mEventBusy = 0; }
    BusyWhileApplying(const BusyWhileApplying&) = delete;
    BusyWhileApplying& operator=(const BusyWhileApplying&) = delete;

private:
    MgdPanel& mPanel;
};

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

// The layer entry of the set that holds `layer`, null when none; *error is -1 when an entry
// lacks its record.
ADMListEntryRef EntryHolding(ADMHierarchyListRef layers, int32_t count, AILayerHandle layer,
                             ASErr* error) {
    *error = kNoErr;
    for (int32_t index = 0; index < count; ++index) {
        const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, index);
        const MgdPanelEntryData* data = MgdEntryData(entry);
        if (data == nullptr || data->layer == nullptr) {
            *error = kMgdRefused;
            return nullptr;
        }
        if (data->layer == layer) {
            return entry;
        }
    }
    return nullptr;
}

// On: every layer outside the set is hidden, every layer of the set that the panel last saw
// hidden is shown.
ASErr ShowOnlySet(ADMHierarchyListRef layers, int32_t count) {
    AILayerHandle layer = nullptr;
    sAILayer->GetFirstLayer(&layer);
    while (layer != nullptr) {
        ASErr error = kNoErr;
        const ADMListEntryRef entry = EntryHolding(layers, count, layer, &error);
        if (error != kNoErr) {
            return error;
        }
        if (entry == nullptr) {
            ASBoolean visible = 0;
            error = sAILayer->GetLayerVisible(layer, &visible);
            if (error == kNoErr && visible != 0) {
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
        AILayerHandle next = nullptr;
        error = sAILayer->GetNextLayer(layer, &next);
        if (error != kNoErr) {
            return error;
        }
        layer = next;
    }
    return kNoErr;
}

// Off: the set's layers that the panel last saw visible are hidden, unless another shown set
// holds them.
ASErr HideSet(ADMHierarchyListRef list, int32_t set, ADMHierarchyListRef layers, int32_t count) {
    for (int32_t index = 0; index < count; ++index) {
        const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, index);
        MgdPanelEntryData* data = MgdEntryData(entry);
        if (data == nullptr || data->layer == nullptr) {
            return kMgdRefused;
        }
        if (data->visible == 0) {
            continue;
        }
        uint8_t held = 0;
        ASErr error = MgdPanel::CheckOtherSetVisible(list, set, data->layer, &held);
        if (error != kNoErr) {
            return error;
        }
        if (held != 0) {
            continue;
        }
        error = sAILayer->SetLayerVisible(data->layer, 0);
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
        BusyWhileApplying busy(*panel);
        // The picture switches first and stays switched when applying fails.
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
            return;
        }
        RecordHistoryData(IADMItem(item));
        SetButtonMenuEnabled(IADMItem(item));
        FinishSetCommand(IADMItem(item));
    } catch (...) {
        // Nothing may pass into the host; what was applied stays.
    }
}

ASErr MgdPanel::LayerVisibleOnOff(IADMItem eyeItem, uint8_t on) {
    GetThisPointer(eyeItem.GetRef());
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
    const int32_t count = layers != nullptr ? sADMHierarchyList->NumberOfEntries(layers) : 0;
    if (count == 0) {
        return kNoErr;
    }
    return on != 0 ? ShowOnlySet(layers, count) : HideSet(list, set, layers, count);
}

ASErr MgdPanel::CheckOtherSetVisible(IADMHierarchyList list, int32_t setIndex, AILayerHandle layer,
                                     uint8_t* held) {
    *held = 0;
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list.GetRef());
    if (sets == 0 || setIndex < 0 || setIndex >= sets) {
        return kNoErr;
    }
    const ADMHierarchyListRef own =
        sADMListEntry->GetChildList(sADMHierarchyList->IndexEntry(list.GetRef(), setIndex));
    const int32_t ownCount = own != nullptr ? sADMHierarchyList->NumberOfEntries(own) : 0;
    if (ownCount == 0) {
        return kNoErr;
    }
    for (int32_t other = 0; other < sets; ++other) {
        if (other == setIndex) {
            continue;
        }
        const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(list.GetRef(), other);
        const MgdPanelEntryData* data = MgdEntryData(entry);
        if (data == nullptr || data->item == nullptr) {
            return kMgdRefused;
        }
        if (!MgdEyeIsOn(data->item)) {
            continue;
        }
        const ADMHierarchyListRef layers = sADMListEntry->GetChildList(entry);
        const int32_t count = layers != nullptr ? sADMHierarchyList->NumberOfEntries(layers) : 0;
        ASErr error = kNoErr;
        if (EntryHolding(layers, count, layer, &error) == nullptr) {
            if (error != kNoErr) {
                return error;
            }
            continue;
        }
        if (count != ownCount) {
            *held = 1;
            return kNoErr;
        }
        // A set with exactly the same layers in the same order does not count.
        for (int32_t position = 0; position < count; ++position) {
            const MgdPanelEntryData* mine =
                MgdEntryData(sADMHierarchyList->IndexEntry(own, position));
            const MgdPanelEntryData* theirs =
                MgdEntryData(sADMHierarchyList->IndexEntry(layers, position));
            if (mine == nullptr || theirs == nullptr) {
                return kMgdRefused;
            }
            if (mine->layer != theirs->layer) {
                *held = 1;
                return kNoErr;
            }
        }
    }
    return kNoErr;
}
