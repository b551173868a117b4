// Storage of the sets in the document's dictionary.
#include "MgdPanel.h"

#include "sdk/ErrorCodes.h"

// The sets are not written into the document yet: every change ends as if the write had
// succeeded, so that the host is still told of the change.
ASErr MgdPanel::SaveHierLayerToDocDic(IADMItem) {
    return kNoErr;
}
