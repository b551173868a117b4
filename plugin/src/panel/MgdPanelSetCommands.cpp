// The New, Rename and Delete buttons and the panel menu: each command prepares, runs its dialog
// where it has one, applies, and ends with the write of the sets and the host's two calls. An
// apply step stopped part way has written what it made already.
#include "MgdPanel.h"

#include "MgdCommandMenuId.h"
#include "MgdPanelEntries.h"
#include "MgdPlugin.h"
#include "MgdProcedureGuard.h"
#include "MgdResourceIds.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

using DialogRun = int32_t (MgdPlugin::*)();

int32_t RunDialog(DialogRun run) {
    MgdPlugin* plugin = MgdThePlugin();
    return plugin != nullptr ? (plugin->*run)() : 0;
}

void NewSet(IADMItem item) {
    MgdPanel::SetNewSetInfo(item);
    if (RunDialog(&MgdPlugin::DoModalPrefs_SetNew) != kMgdConfirmItem ||
        MgdPanel::ApplyNewSetInfo(item) != kNoErr) {
        return;
    }
    MgdPanel::FinishSetCommand(item);
}

void EditSet(IADMItem item) {
    if (MgdPanel::SetEditSetInfo(item) != kNoErr ||
        RunDialog(&MgdPlugin::DoModalPrefs_SetEdit) != kMgdConfirmItem ||
        MgdPanel::ApplyEditSetInfo(item) != kNoErr) {
        return;
    }
    MgdPanel::FinishSetCommand(item);
}

void RenameSet(IADMItem item) {
    if (MgdPanel::SetRenameSetInfo(item) != kNoErr ||
        RunDialog(&MgdPlugin::DoModalPrefs_SetRename) != kMgdConfirmItem ||
        MgdPanel::ApplyRenameSetInfo(item) != kNoErr) {
        return;
    }
    MgdPanel::FinishSetCommand(item);
}

void DuplicateSets(IADMItem item) {
    if (MgdPanel::ApplyDupSetInfo(item) == kNoErr) {
        MgdPanel::FinishSetCommand(item);
    }
}

void DeleteSets(IADMItem item, uint8_t setsOnly) {
    if (MgdPanel::ApplyDeleteInfo(item, setsOnly) == kNoErr) {
        MgdPanel::FinishSetCommand(item);
    }
}

} // namespace

void MgdPanel::NewButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        if (MgdUserChangedWithDocument(item, notifier)) {
            NewSet(IADMItem(item));
        }
    } catch (...) {
        // Nothing may pass into the host; what was done before stays.
    }
}

void MgdPanel::RenameButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        if (MgdUserChangedWithDocument(item, notifier)) {
            RenameSet(IADMItem(item));
        }
    } catch (...) {
        // Nothing may pass into the host; what was done before stays.
    }
}

void MgdPanel::DeleteButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        if (MgdUserChangedWithDocument(item, notifier)) {
            DeleteSets(IADMItem(item), 0);
        }
    } catch (...) {
        // Nothing may pass into the host; what was done before stays.
    }
}

void MgdPanel::PanelMenuNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        if (!MgdUserChangedWithDocument(item, notifier)) {
            return;
        }
        const ADMEntryRef chosen = sADMList->GetActiveEntry(sADMItem->GetList(item));
        if (chosen == nullptr) {
            return;
        }
        const int32_t command = sADMEntry->GetID(chosen);
        switch (command) {
        case kMenuSetNew:
            NewSet(IADMItem(item));
            break;
        case kMenuSetEdit:
            EditSet(IADMItem(item));
            break;
        case kMenuSetDuplicate:
            DuplicateSets(IADMItem(item));
            break;
        case kMenuSetDelete:
            DeleteSets(IADMItem(item), 1);
            break;
        case kMenuSetRename:
            RenameSet(IADMItem(item));
            break;
        case kMenuExportSelectedSets:
        case kMenuExportSelectedSetsLinks:
        case kMenuExportEachSet:
        case kMenuExportEachSetLinks:
            DoExport(IADMItem(item), command);
            break;
        case kMenuPrintSelectedSets:
        case kMenuPrintAllSets:
            DoPrint(IADMItem(item), command);
            break;
        default:
            break;
        }
    } catch (...) {
        // Nothing may pass into the host; what was done before stays.
    }
}
