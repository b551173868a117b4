#include "MgdExportPopup.h"

#include "sdk/ErrorCodes.h"

void MgdExportPopup::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

// The popup is not built yet: nothing runs and no row is chosen.
int32_t MgdExportPopup::DoModalPrefs() {
    return 0;
}

ASErr MgdExportPopup::MouseMovedDownDialog() {
    return kNotImplementedErr;
}

ASErr MgdExportPopup::CloseModalDialog() {
    return kNotImplementedErr;
}
