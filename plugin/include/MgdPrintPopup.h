// Holder of the "Print submenu" popup.
#pragma once

#include "MgdPopupHolder.h"
#include "MgdPrintPopupDialog.h"

class MgdPrintPopup final : public MgdPopupHolder {
public:
    MgdPrintPopup() = default;
    ~MgdPrintPopup() override = default;

private:
    // The base holder reaches the print popup's dialog only through this override, which answers
    // the member below.
    MgdPopupDialog& Dialog() override { return mDialog; }

    MgdPrintPopupDialog mDialog;
};
