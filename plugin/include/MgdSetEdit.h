// Holder of the "Edit set" dialog.
#pragma once

#include "MgdDialogHolder.h"
#include "MgdSetEditDialog.h"

#include <cstdint>

class MgdSetEdit final : public MgdDialogHolder {
public:
    MgdSetEdit() = default;
    ~MgdSetEdit() = default;

    // Runs the dialog on the panel's mSetName and mSetLayers (lent) and answers the item that
    // closed it. Confirmed (1), the panel's mSetLayers is replaced by the dialog's new array, which
    // the panel then owns, and mSetName by the dialog's name; otherwise the panel is left alone.
    // Without a panel nothing runs and the answer is 0.
    int32_t DoModalPrefs();

private:
    MgdSetEditDialog mDialog;
};
