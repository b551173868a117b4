// The modal dialog "Create a new set": the layers the document shows are chosen when it opens.
#pragma once

#include "MgdSetLayersDialog.h"

class MgdSetNewDialog final : public MgdSetLayersDialog {
public:
    MgdSetNewDialog() = default;
    ~MgdSetNewDialog() override = default;

    ASErr Init() override;

    // The notify procedure of the confirming button (item 1): the one both set-layer dialogs
    // share.
    static constexpr ADMItemNotifyProc CreateButtonNotifyProc =
        &MgdSetLayersDialog::ConfirmButtonNotifyProc;
};
