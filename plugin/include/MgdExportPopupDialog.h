// The popup "Export submenu": export the selected sets, with their linked files, each set, each
// set with its linked files.
#pragma once

#include "MgdPopupDialog.h"

class MgdExportPopupDialog : public MgdPopupDialog {
public:
    MgdExportPopupDialog() : MgdPopupDialog(kMgdExportPopupKind) {}
};
