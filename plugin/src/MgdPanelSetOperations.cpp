// The New, Rename and Delete buttons and the panel menu. The set operations behind them come
// with the set model; for now each procedure stops after its guard.
#include "MgdPanel.h"

#include "MgdProcedureGuard.h"

void MgdPanel::NewButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        MgdUserChangedWithDocument(item, notifier);
    } catch (...) {
        // Nothing may pass into the host.
    }
}

void MgdPanel::RenameButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        MgdUserChangedWithDocument(item, notifier);
    } catch (...) {
        // Nothing may pass into the host.
    }
}

void MgdPanel::DeleteButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        MgdUserChangedWithDocument(item, notifier);
    } catch (...) {
        // Nothing may pass into the host.
    }
}

void MgdPanel::PanelMenuNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        MgdUserChangedWithDocument(item, notifier);
    } catch (...) {
        // Nothing may pass into the host.
    }
}
