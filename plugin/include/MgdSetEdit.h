// Holder of the "Edit set" dialog: made by the plug-in object when the application has
// started, told the panel once by the panel's Init, and deleted at shut-down.
#pragma once

#include "MgdSetEditDialog.h"

#include "kit/HostMemory.h"

#include <cstdint>

class MgdPanel;

class MgdSetEdit : public ai::HostAllocated {
public:
    MgdSetEdit() = default;
    ~MgdSetEdit() = default;
    MgdSetEdit(const MgdSetEdit&) = delete;
    MgdSetEdit& operator=(const MgdSetEdit&) = delete;

    // Keeps the panel; a null panel leaves the one kept before.
    void SetDialogPreferences(MgdPanel* panel);
    // Runs the dialog on the panel's mSetName and mSetLayers (lent) and answers the item that
    // closed it. Confirmed (1), the panel's mSetLayers is replaced by the dialog's new array, which
    // the panel then owns, and mSetName by the dialog's name; otherwise the panel is left alone.
    // Without a panel nothing runs and the answer is 0.
    int32_t DoModalPrefs();

private:
    MgdPanel* mPanel = nullptr;
    MgdSetEditDialog mDialog;
};
