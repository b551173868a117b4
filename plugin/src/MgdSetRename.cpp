#include "MgdSetRename.h"

void MgdSetRename::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

// The dialog is not built yet: nothing runs, the panel's name and layers stay, and no item
// closed the dialog.
int32_t MgdSetRename::DoModalPrefs() {
    return 0;
}
