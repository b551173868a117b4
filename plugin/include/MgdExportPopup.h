// Holder of the "Export submenu" popup.
#pragma once

#include "MgdExportPopupDialog.h"
#include "MgdPopupHolder.h"

class MgdExportPopup final : public MgdPopupHolder {
public:
    MgdExportPopup() = default;
    ~MgdExportPopup() override = default;

private:
    // The base class's hook for the dialog to run: the member below, which lives as long as the
    // holder.
    MgdPopupDialog& Dialog() override { return mDialog; }

    MgdExportPopupDialog mDialog;
};
