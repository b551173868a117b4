// What the list model, the eye and the set operations share: reading the set list's entries
// and their records, making and destroying the picture items that stand beside them, and the
// texts and pictures they use.
#pragma once

#include "MgdPanel.h"
#include "MgdPanelListRecords.h"
#include "MgdTextCut.h"

#include "kit/ADMWrappers.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

inline constexpr ASErr kMgdRefused = -1; // the plug-in's own refusal
inline constexpr int32_t kMgdItemLimit = 5000;
inline constexpr int16_t kMgdItemHeight = 20;

// A panel coordinate worked out in 32 bits, kept to what the host's 16-bit rectangles hold.
inline int16_t MgdClamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// The set list of the panel that owns `item`.
ADMHierarchyListRef MgdSetListOf(IADMItem item);
// The panel's list item (item 11) on the dialog that holds `item`.
ADMItemRef MgdListItemOf(IADMItem item);

MgdPanelEntryData* MgdEntryData(ADMListEntryRef entry);
// Layer entries of a set; 0 when the set has no child list.
int32_t MgdLayerEntryCount(ADMListEntryRef set);
// The entry's text as every reader sees it: at most 255 units.
ai::UnicodeString MgdEntryText(ADMListEntryRef entry);
// Whether the entry's text, as every reader sees it, is exactly `text` (0-terminated). A text
// over 255 units never is.
bool MgdEntryTextIs(ADMListEntryRef entry, const ASUnicode* text);
// The layer's title, or the host's error.
ASErr MgdLayerTitle(AILayerHandle layer, ai::UnicodeString* title);

// Whether the layers stored in the current document for the list's layer entries now stand at
// other indexes in the document. The stored records name layers by their index, so a layer the
// host adds, deletes or moves shifts them even when no set holds it and the list looks the same.
bool MgdStoredLayersMoved(IADMItem listItem);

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

// A set entry at the end of the list as stored or recorded sets come back: its ID, selection,
// expansion (0 or 1; -1 leaves it as the list makes it) and name, with its eye item and record.
// The caller gives the eye its picture and enabled state. Answers '!MEM' when no record can be
// had; throws ai::Error 'CANT' when the host makes no eye item, the entry then taken out again.
ASErr MgdAppendRestoredSet(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef list,
                           int32_t id, bool selected, int expanded, const ASUnicode* name,
                           ADMListEntryRef* made);
// A layer entry at the end of a set's child list with its icon and record {icon, layer,
// visible}; failures as for a set.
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
