// Export of sets: the Export button and the write notifier that marks an export copy. The
// export itself is not built yet.
#include "MgdPanel.h"

#include "MgdCommandMenuId.h"
#include "MgdProcedureGuard.h"

#include "sdk/ErrorCodes.h"

void MgdPanel::ExportButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        MgdUserChangedWithDocument(item, notifier);
    } catch (...) {
        // Nothing may pass into the host.
    }
}

// Every save the host announces comes here; only a save made by an export concerns the panel.
ASErr MgdPanel::DocumentWritePreprocessNotifier(AINotifierHandle) {
    if (mExportCommand < kMenuExportSelectedSets || mExportCommand > kMenuExportEachSetLinks) {
        return kNoErr;
    }
    return kNotImplementedErr;
}

ASErr MgdPanel::DoExport(IADMItem, long) {
    return kNotImplementedErr;
}

// Answers 0 and leaves the document as it is.
ASErr MgdPanel::PurgeNoneSetLayer(IADMItem) {
    return kNoErr;
}

// Answers 0 and leaves the document as it is.
ASErr MgdPanel::CopyLinkUpdateLayer(IADMItem) {
    return kNoErr;
}
