// The picture popup "Export submenu" that opens beside its panel button while the mouse button is
// held. Its rows and pictures are set up when the popup itself is built; for now it carries
// the state its holder keeps between runs.
#pragma once

#include "kit/BaseADMDialog.h"
#include "sdk/Types.h"

#include <cstdint>

class MgdExportPopupDialog : public BaseADMDialog {
public:
    MgdExportPopupDialog() = default;
    ~MgdExportPopupDialog() override = default;
    MgdExportPopupDialog(const MgdExportPopupDialog&) = delete;
    MgdExportPopupDialog& operator=(const MgdExportPopupDialog&) = delete;

    MgdExportPopupDialog* mSelf = nullptr; // set by the first Init
    ADMPoint mOrigin{0, 0};                // screen point of the popup's top-left corner
    int32_t mResult = 0;                   // the row chosen when the popup closed, 0 none
    uint8_t mRestricted = 0;               // 1: only the all-sets rows may be chosen
    int32_t mHostVersion = 0;              // the panel's, copied before every run
};
