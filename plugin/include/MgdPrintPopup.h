// Holder of the "Print submenu" popup: made by the plug-in object when the application has
// started, told the panel once by the panel's Init, and deleted at shut-down.
#pragma once

#include "MgdPrintPopupDialog.h"

#include "kit/HostMemory.h"
#include "sdk/Types.h"

#include <cstdint>

class MgdPanel;

class MgdPrintPopup : public ai::HostAllocated {
public:
    MgdPrintPopup() = default;
    ~MgdPrintPopup() = default;
    MgdPrintPopup(const MgdPrintPopup&) = delete;
    MgdPrintPopup& operator=(const MgdPrintPopup&) = delete;

    // Keeps the panel; a null panel leaves the one kept before.
    void SetDialogPreferences(MgdPanel* panel);
    // Runs the popup and answers the chosen row, 0 none. The popup is not built yet: nothing
    // runs and no row is chosen.
    int32_t DoModalPrefs();
    // Hover feedback and closing at the panel's last mouse point, while the popup runs. Not
    // built yet: they answer kNotImplementedErr.
    ASErr MouseMovedDownDialog();
    ASErr CloseModalDialog();

private:
    MgdPanel* mPanel = nullptr;
    MgdPrintPopupDialog mDialog;
};
