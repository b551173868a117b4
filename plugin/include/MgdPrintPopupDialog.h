// The popup "Print submenu": print the selected sets, or every set.
#pragma once

#include "MgdPopupDialog.h"

class MgdPrintPopupDialog : public MgdPopupDialog {
public:
    MgdPrintPopupDialog() : MgdPopupDialog(kMgdPrintPopupKind) {}
};
