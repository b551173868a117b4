// The guard every panel button and the panel menu start with.
#pragma once

#include "sdk/Types.h"

// Runs the item's default notification first; then true only for a user's change while at
// least one document is open.
bool MgdUserChangedWithDocument(ADMItemRef item, ADMNotifierRef notifier);

// Whether at least one document is open.
bool MgdAnyDocumentOpen();
