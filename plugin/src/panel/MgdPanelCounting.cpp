// Counting on the set list: top-level entries are sets, their child entries the sets' layers.
#include "MgdPanel.h"
#include "MgdPanelEntries.h"

#include "kit/Suites.h"

namespace {

// The counts below all read the root hierarchy list of the panel's list item.
ADMHierarchyListRef ListOf(IADMItem listItem) {
    return sADMItem->GetHierarchyList(listItem.GetRef());
}

} // namespace

// Counts the sets plus every layer entry under them; for example, 2 sets holding 3 and 4 layers
// give 9.
int32_t MgdPanel::GetAllEntryCount(IADMItem listItem) {
    const ADMHierarchyListRef list = ListOf(listItem);
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    int32_t count = sets;
    for (int32_t index = 0; index < sets; ++index) {
        count += MgdLayerEntryCount(sADMHierarchyList->IndexEntry(list, index));
    }
    return count;
}

// Uses the same walk as GetAllEntryCount but leaves out the sets themselves, so the same 3 and 4
// layers give 7.
int32_t MgdPanel::GetSetLayerCount(IADMItem listItem) {
    const ADMHierarchyListRef list = ListOf(listItem);
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    int32_t count = 0;
    for (int32_t index = 0; index < sets; ++index) {
        count += MgdLayerEntryCount(sADMHierarchyList->IndexEntry(list, index));
    }
    return count;
}

// Adds MgdLayerEntryCount for each selected entry; for example, selecting sets of 3 and 4 layers
// gives 7.
int32_t MgdPanel::GetSelectedLayerCount(IADMItem listItem) {
    const ADMHierarchyListRef list = ListOf(listItem);
    const int32_t selected = sADMHierarchyList->NumberOfSelectedEntries(list);
    int32_t count = 0;
    for (int32_t n = 0; n < selected; ++n) {
        count += MgdLayerEntryCount(sADMHierarchyList->IndexSelectedEntry(list, n));
    }
    return count;
}

// A nonzero flag counts selected entries at the top level only, as a drag release does; zero
// counts them throughout the hierarchy, as the drag indicator does when it sizes itself.
int32_t MgdPanel::GetSelectedSetCount(IADMItem listItem, uint8_t flag) {
    const ADMHierarchyListRef list = ListOf(listItem);
    return flag != 0 ? sADMHierarchyList->NumberOfSelectedEntries(list)
                     : sADMHierarchyList->NumberOfSelectedEntriesInHierarchy(list);
}
