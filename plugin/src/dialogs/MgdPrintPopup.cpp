#include "MgdPrintPopup.h"

#include "sdk/ErrorCodes.h"

void MgdPrintPopup::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

// The popup is not built yet: nothing runs and no row is chosen.
int32_t MgdPrintPopup::DoModalPrefs() {
    return 0;
}

ASErr MgdPrintPopup::MouseMovedDownDialog() {
    return kNotImplementedErr;
}

ASErr MgdPrintPopup::CloseModalDialog() {
    return kNotImplementedErr;
}
