// What the list model, the eye and the set operations share: reading the set list's entries
// and their records, making and destroying the picture items that stand beside them, and the
// texts and pictures they use.
#pragma once

#include "MgdNameUnits.h"
#include "MgdPanel.h"
#include "MgdPanelListRecords.h"
#include "MgdRefusal.h"
#include "MgdResourceIds.h"
#include "MgdTextCut.h"

#include "kit/ADMWrappers.h"
#include "kit/Suites.h"
#include "kit/UnicodeString.h"
#include "sdk/ErrorCodes.h"
#include "sdk/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

inline constexpr int32_t kMgdItemLimit = 5000;

// A panel coordinate worked out in 32 bits, kept to what the host's 16-bit rectangles hold.
inline int16_t MgdClamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// The guard of an operation that needs only that `item` stands on a panel: throws ai::Error
// 'CANT' when the dialog that holds it carries no panel (MgdPanelLookup.cpp).
inline void MgdRequirePanel(ADMItemRef item) {
    MgdPanel::GetThisPointer(item);
}
// The set list of the panel that owns `item`.
ADMHierarchyListRef MgdSetListOf(IADMItem item);
// The panel's list item (item 11) on the dialog that holds `item`.
ADMItemRef MgdListItemOf(IADMItem item);

MgdPanelEntryData* MgdEntryData(ADMListEntryRef entry);
// The list's entry count, 0 for no list at all: a set without layers has no child list.
int32_t MgdEntryCountOf(ADMHierarchyListRef list);
// Layer entries of a set; 0 when the set has no child list.
int32_t MgdLayerEntryCount(ADMListEntryRef set);
// The entry's text as every reader sees it: at most 255 units.
ai::UnicodeString MgdEntryText(ADMListEntryRef entry);
// Whether the entry's text, as every reader sees it, is exactly `text` (0-terminated). A text
// over 255 units never is.
bool MgdEntryTextIs(ADMListEntryRef entry, const ASUnicode* text);
// The layer's title, or the host's error.
ASErr MgdLayerTitle(AILayerHandle layer, ai::UnicodeString* title);

// Calls `visit(set, position, record)` for every layer entry of every set, in list order, and
// stops at the first code other than 0 it answers. An entry without its record or layer stops
// the walk with kMgdRefused.
template <typename Visit> ASErr MgdForEachLayerRecord(ADMHierarchyListRef list, Visit visit) {
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    for (int32_t set = 0; set < sets; ++set) {
        const ADMHierarchyListRef layers =
            sADMListEntry->GetChildList(sADMHierarchyList->IndexEntry(list, set));
        const int32_t count = MgdEntryCountOf(layers);
        for (int32_t position = 0; position < count; ++position) {
            const MgdPanelEntryData* data =
                MgdEntryData(sADMHierarchyList->IndexEntry(layers, position));
            if (data == nullptr || data->layer == nullptr) {
                return kMgdRefused;
            }
            const ASErr error = visit(set, position, *data);
            if (error != kNoErr) {
                return error;
            }
        }
    }
    return kNoErr;
}

// The child list that holds a set's layer entries, made with the list's entry height and the
// list's draw procedure installed on it: whether a child list takes its parent's procedures is
// the host's, and the items stay level with their entries only when the last row drawn
// reaches that procedure, whichever list holds it.
ADMHierarchyListRef MgdCreateLayerList(ADMListEntryRef set);

// A record from the host's allocator, null when it refuses; freed with MgdFreeEntryData.
MgdPanelEntryData* MgdNewEntryData(ADMItemRef item, AILayerHandle layer, uint8_t visible);
void MgdFreeEntryData(MgdPanelEntryData* data);

// Where the picture item of an entry belongs on the panel: its top and bottom in the panel's
// coordinates, worked out in 32 bits because rows far down a long list lie beyond what a
// 16-bit coordinate holds, and whether the entry's row lies wholly inside the list's visible
// area. An item whose row does not is hidden, so that it neither shows nor takes a click
// outside the list (above it stand the panel's buttons).
struct MgdEntryPlace {
    int32_t top = 0;
    int32_t bottom = 0;
    bool inView = false;
};
MgdEntryPlace MgdPlaceOf(ADMListEntryRef entry, const ADMRect& listBounds);
// The list item's bounds on the panel.
ADMRect MgdListBounds(ADMItemRef listItem);
// Puts the item where `place` says, shown exactly when `shown` and the row is in view. A
// hidden item is left where it stands; nothing is changed that is already right.
void MgdPlaceEntryItem(ADMItemRef item, const MgdEntryPlace& place, bool shown);

// A picture item beside `entry`: {entry top + 52, 0, entry top + 72, 17}, hidden unless
// `shown` and the entry's row is in view. Throws ai::Error 'CANT' when the host makes none.
ADMItemRef MgdCreateEntryItem(ADMDialogRef dialog, int32_t id, ADMListEntryRef entry, bool shown);
// An eye item for a new set entry: ID 20001 + mEyeItemCount, the eye's procedure and tool tip.
// The caller sets its picture and enabled state.
ADMItemRef MgdCreateEyeItem(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef entry);
// A layer icon for a new layer entry: ID 25001 + mLayerItemCount, the icon picture of the
// host version, shown only while its set is expanded.
ADMItemRef MgdCreateLayerIcon(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef entry);

// A set entry at the end of the list with its name, its eye item and its record {eye, layer,
// visible}. The caller gives the eye its picture and enabled state. Answers '!MEM' when no
// record can be had; throws ai::Error 'CANT' when the host makes no eye item, the entry then
// taken out again.
ASErr MgdAppendSetEntry(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef list,
                        const ASUnicode* name, AILayerHandle layer, uint8_t visible,
                        ADMListEntryRef* made);
// The same for a set read back from storage or a snapshot, which keeps its `id`, selection and
// expansion (0 or 1; -1 leaves it as the list makes it).
ASErr MgdAppendRestoredSet(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef list,
                           int32_t id, bool selected, int expanded, const ASUnicode* name,
                           ADMListEntryRef* made);
// A layer entry at the end of a set's child list with its icon and record {icon, layer,
// visible}; failures as for a set.
ASErr MgdAppendLayerEntry(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef layers,
                          AILayerHandle layer, const ai::UnicodeString& title, uint8_t visible,
                          ADMListEntryRef* made = nullptr);
// The same for a layer entry read back from storage or a snapshot, which keeps its `id`.
ASErr MgdAppendRestoredLayer(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef layers,
                             int32_t id, AILayerHandle layer, const ai::UnicodeString& title,
                             uint8_t visible);

// Destroys the item of a set or layer entry and frees its record; the counter of its kind goes
// down by one when there was an item. The entry is left without a record.
void MgdReleaseSetEntry(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef set);
void MgdReleaseLayerEntry(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef layer);

// Puts `text` into mMessage and shows it in the message alert.
void MgdShowUserMessage(MgdPanel& panel, const char* text);
void MgdShowErrorAlert(const char* text);

bool MgdEyeIsOn(ADMItemRef eye);

// What a set entry shows, read one way for the history's snapshots and for the stored sets.
struct MgdSetEntryState {
    ASUnicode name[kMgdNameUnits + 1] = {}; // its first kMgdNameUnits units, 0-terminated
    uint8_t selected = 0;
    uint8_t expanded = 0;
    uint8_t eyeOn = 0; // the eye shows the on picture
};
// The set entry's name, selection, expansion and eye; kMgdRefused when the entry lacks its
// record or its eye item.
ASErr MgdReadSetEntryState(ADMListEntryRef set, MgdSetEntryState* state);

// A set left without layer entries keeps the list's rule: no child list, its eye off and
// disabled.
void MgdSettleSetWithoutLayers(ADMListEntryRef set);

// Settles the set when it goes out of scope with no layer entries, whichever way the code that
// was adding them left.
class MgdSettleIfNoLayers {
public:
    explicit MgdSettleIfNoLayers(ADMListEntryRef set) : mSet(set) {}
    ~MgdSettleIfNoLayers() {
        if (MgdLayerEntryCount(mSet) == 0) {
            MgdSettleSetWithoutLayers(mSet);
        }
    }
    MgdSettleIfNoLayers(const MgdSettleIfNoLayers&) = delete;
    MgdSettleIfNoLayers& operator=(const MgdSettleIfNoLayers&) = delete;

private:
    ADMListEntryRef mSet;
};
