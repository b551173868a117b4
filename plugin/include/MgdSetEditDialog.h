// The modal dialog "Edit set": the layers of the array it is lent are chosen when it opens.
#pragma once

#include "MgdSetLayersDialog.h"

class MgdSetEditDialog final : public MgdSetLayersDialog {
public:
    MgdSetEditDialog() = default;
    ~MgdSetEditDialog() override = default;

    ASErr Init() override;

    // The notify procedure of the confirming button (item 1): the one both set-layer dialogs
    // share.
    static constexpr ADMItemNotifyProc ChangeButtonNotifyProc =
        &MgdSetLayersDialog::ConfirmButtonNotifyProc;
};
