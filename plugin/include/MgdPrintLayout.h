// Holder of the "Print settings" dialog: made by the plug-in object when the application has
// started, told the panel once by the panel's Init, and deleted at shut-down.
#pragma once

#include "MgdPrintLayoutDialog.h"

#include "kit/HostMemory.h"

#include <cstdint>

class MgdPanel;

class MgdPrintLayout : public ai::HostAllocated {
public:
    MgdPrintLayout() = default;
    ~MgdPrintLayout() = default;
    MgdPrintLayout(const MgdPrintLayout&) = delete;
    MgdPrintLayout& operator=(const MgdPrintLayout&) = delete;

    // Keeps the panel; a null panel leaves the one kept before.
    void SetDialogPreferences(MgdPanel* panel);
    // Runs the dialog and answers the item that closed it (1 = confirmed). The dialog is not
    // built yet: nothing runs, the panel's preset and copies stay, and the answer is 0.
    int32_t DoModalPrefs();

private:
    MgdPanel* mPanel = nullptr;
    MgdPrintLayoutDialog mDialog;
};
