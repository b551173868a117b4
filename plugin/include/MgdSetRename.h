// Holder of the "Rename set" dialog: made by the plug-in object when the application has
// started, told the panel once by the panel's Init, and deleted at shut-down.
#pragma once

#include "MgdSetRenameDialog.h"

#include "kit/HostMemory.h"

#include <cstdint>

class MgdPanel;

class MgdSetRename : public ai::HostAllocated {
public:
    MgdSetRename() = default;
    ~MgdSetRename() = default;
    MgdSetRename(const MgdSetRename&) = delete;
    MgdSetRename& operator=(const MgdSetRename&) = delete;

    // Keeps the panel; a null panel leaves the one kept before.
    void SetDialogPreferences(MgdPanel* panel);
    // Runs the dialog and answers the item that closed it (1 = confirmed). The dialog is not
    // built yet: nothing runs and the answer is 0, as for a dialog closed by no item.
    int32_t DoModalPrefs();

private:
    MgdPanel* mPanel = nullptr;
    MgdSetRenameDialog mDialog;
};
