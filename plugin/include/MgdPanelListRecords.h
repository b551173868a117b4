// The records the panel's list model hangs on its entries and uses while ordering a set.
// Plain data; the list operations own and free them.
#pragma once

#include "sdk/Types.h"

#include <cstdint>

// User data of every entry of the set list: the entry's eye item (set entry) or layer icon
// item (layer entry), the layer of a layer entry, and that layer's visibility as last seen.
// Allocated by the code that creates the entry, freed by the code that removes it.
struct MgdPanelEntryData {
    ADMItemRef item = nullptr;
    AILayerHandle layer = nullptr; // null for a set entry
    uint8_t visible = 0;           // 0 for a set entry
};

// Work record of the ordering of a set's layer entries by the document's layer order.
struct MgdPanelEntryIdxByLayerOrder {
    int32_t newIndex = 0;
    int32_t layerIndex = 0; // the layer's index in the document
    int32_t entryIndex = 0; // the entry's index in the set's child list before the ordering
};
