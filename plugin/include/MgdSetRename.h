// Holder of the "Rename set" dialog.
#pragma once

#include "MgdDialogHolder.h"
#include "MgdSetRenameDialog.h"

#include <cstdint>

class MgdSetRename final : public MgdDialogHolder {
public:
    MgdSetRename() = default;
    ~MgdSetRename() = default;

    // Runs the dialog on the panel's mSetName and answers the item that closed it. Confirmed
    // (1), the panel's mSetName becomes the dialog's name; otherwise the panel is left alone.
    // Without a panel nothing runs and the answer is 0.
    int32_t DoModalPrefs();

private:
    MgdSetRenameDialog mDialog;
};
