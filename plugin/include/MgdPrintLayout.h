// Holder of the "Print settings" dialog.
#pragma once

#include "MgdDialogHolder.h"
#include "MgdPrintLayoutDialog.h"

#include <cstdint>

class MgdPrintLayout final : public MgdDialogHolder {
public:
    MgdPrintLayout() = default;
    ~MgdPrintLayout() = default;

    // Runs the dialog on the panel's mPrintPresetName and mPrintCopies and answers the item
    // that closed it. Confirmed (1), both panel fields take the dialog's choices; otherwise the
    // panel is left alone. Without a panel nothing runs and the answer is 0.
    int32_t DoModalPrefs();

private:
    MgdPrintLayoutDialog mDialog;
};
