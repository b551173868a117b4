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
    // Runs the dialog on the panel's mPrintPresetName and mPrintCopies and answers the item
    // that closed it. Confirmed (1), both panel fields take the dialog's choices; otherwise the
    // panel is left alone. Without a panel nothing runs and the answer is 0.
    int32_t DoModalPrefs();

private:
    MgdPanel* mPanel = nullptr;
    MgdPrintLayoutDialog mDialog;
};
