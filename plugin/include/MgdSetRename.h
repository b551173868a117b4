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
    // Runs the dialog on the panel's mSetName and answers the item that closed it. Confirmed
    // (1), the panel's mSetName becomes the dialog's name; otherwise the panel is left alone.
    // Without a panel nothing runs and the answer is 0.
    int32_t DoModalPrefs();

private:
    MgdPanel* mPanel = nullptr;
    MgdSetRenameDialog mDialog;
};
