// Print of sets: the Print button. Printing itself is not built yet.
#include "MgdPanel.h"

#include "MgdProcedureGuard.h"

#include "sdk/ErrorCodes.h"

void MgdPanel::PrintButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        MgdUserChangedWithDocument(item, notifier);
    } catch (...) {
        // Nothing may pass into the host.
    }
}

ASErr MgdPanel::DoPrint(IADMItem, long) {
    return kNotImplementedErr;
}
