// The modal dialog "About Marigold": the version text and a link to the maker's web site.
#pragma once

#include "kit/BaseADMDialog.h"
#include "sdk/Types.h"

class MgdAboutDialog : public BaseADMDialog {
public:
    MgdAboutDialog() = default;
    ~MgdAboutDialog() override = default;
    MgdAboutDialog(const MgdAboutDialog&) = delete;
    MgdAboutDialog& operator=(const MgdAboutDialog&) = delete;

    ASErr Init() override;

    // The link's notify procedure: opens the maker's web site on a click.
    static void TxtUrlNotifyProc(ADMItemRef item, ADMNotifierRef notifier);
};
