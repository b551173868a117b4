// The modal dialog "Web Access Confirmation": asks before the panel's logo opens the maker's
// web site, and only reports which item closed it.
#pragma once

#include "kit/BaseADMDialog.h"
#include "sdk/Types.h"

class MgdWebDialog : public BaseADMDialog {
public:
    MgdWebDialog() = default;
    ~MgdWebDialog() override = default;
    MgdWebDialog(const MgdWebDialog&) = delete;
    MgdWebDialog& operator=(const MgdWebDialog&) = delete;

    ASErr Init() override;
};
