// What the list model, the eye and the set operations share: reading the set list's entries
// and their records, making and destroying the picture items that stand beside them, and the
// texts and pictures they use.
#pragma once

#include "MgdPanel.h"
#include "MgdPanelListRecords.h"

#include "kit/ADMWrappers.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

#include <cstdint>

inline constexpr ASErr kMgdRefused = -1; // the plug-in's own refusal
inline constexpr int32_t kMgdItemLimit = 5000;
inline constexpr int32_t kMgdNameUnits = 255;
inline constexpr int16_t kMgdItemHeight = 20;

// The set list of the panel that owns `item`.
ADMHierarchyListRef MgdSetListOf(IADMItem item);
// The panel's list item (item 11) on the dialog that holds `item`.
ADMItemRef MgdListItemOf(IADMItem item);

MgdPanelEntryData* MgdEntryData(ADMListEntryRef entry);
// Layer entries of a set; 0 when the set has no child list.
int32_t MgdLayerEntryCount(ADMListEntryRef set);
// The entry's text as every reader sees it: at most 255 units.
ai::UnicodeString MgdEntryText(ADMListEntryRef entry);
// The layer's title, or the host's error.
ASErr MgdLayerTitle(AILayerHandle layer, ai::UnicodeString* title);

// A record from the host's allocator, null when it refuses; freed with MgdFreeEntryData.
MgdPanelEntryData* MgdNewEntryData(ADMItemRef item, AILayerHandle layer, uint8_t visible);
void MgdFreeEntryData(MgdPanelEntryData* data);

// A picture item beside `entry`: {entry top + 52, 0, entry top + 72, 17}. Throws ai::Error
// 'CANT' when the host makes none.
ADMItemRef MgdCreateEntryItem(ADMDialogRef dialog, int32_t id, ADMListEntryRef entry);
// An eye item for a new set entry: ID 20001 + mEyeItemCount, the eye's procedure and tool tip.
// The caller sets its picture and enabled state.
ADMItemRef MgdCreateEyeItem(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef entry);
// A layer icon for a new layer entry: ID 25001 + mLayerItemCount, the icon picture of the
// host version, shown only while its set is expanded.
ADMItemRef MgdCreateLayerIcon(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef entry);

// Destroys the item of a set or layer entry and frees its record; the counter of its kind goes
// down by one when there was an item. The entry is left without a record.
void MgdReleaseSetEntry(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef set);
void MgdReleaseLayerEntry(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef layer);

// Puts `text` into mMessage and shows it in the message alert.
void MgdShowUserMessage(MgdPanel& panel, const char* text);
void MgdShowErrorAlert(const char* text);

bool MgdEyeIsOn(ADMItemRef eye);
