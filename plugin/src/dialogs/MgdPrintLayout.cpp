#include "MgdPrintLayout.h"

void MgdPrintLayout::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

// The dialog is not built yet: nothing runs, the panel's preset and copies stay, and no item
// closed the dialog.
int32_t MgdPrintLayout::DoModalPrefs() {
    return 0;
}
