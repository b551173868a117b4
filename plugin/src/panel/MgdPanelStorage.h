// What the storage of the sets (MgdPanelStorage.cpp) offers the panel's other files besides
// MgdPanel's own operations.
#pragma once

#include "kit/ADMWrappers.h"

// Whether the layers stored in the current document for the list's layer entries now stand at
// other indexes in the document. The stored records name layers by their index, so a layer the
// host adds, deletes or moves shifts them even when no set holds it and the list looks the same.
bool MgdStoredLayersMoved(IADMItem listItem);
