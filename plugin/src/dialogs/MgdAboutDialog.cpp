/*
 * Fills the About dialog once the base Init succeeds: it shows the version text and makes the
 * web-site item open the maker's page on a user click. A failed base Init is returned at once, and
 * the items are left untouched.
 */
#include "MgdAboutDialog.h"

#include "MgdMakerPages.h"
#include "MgdMessages.h"
#include "MgdResourceIds.h"

#include "kit/Suites.h"
#include "kit/UnicodeString.h"
#include "sdk/ErrorCodes.h"

ASErr MgdAboutDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    const ai::UnicodeString version(kMgdVersionText);
    // `version` must outlive SetTextW, because only its buffer pointer is passed.
    sADMItem->SetTextW(sADMDialog->GetItem(fDialogRef, kMgdAboutVersionItem),
                       version.as_ASUnicode());
    sADMItem->SetNotifyProc(sADMDialog->GetItem(fDialogRef, kMgdAboutWebSiteItem),
                            &MgdAboutDialog::TxtUrlNotifyProc);
    return kNoErr;
}

void MgdAboutDialog::TxtUrlNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        // Only a user change opens the page; other notifications end after the default handling.
        if (sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            MgdOpenMakerPage(MgdMakerPage::WebSite);
        }
    } catch (...) {
        // Nothing may pass into the host; the click simply opens nothing.
    }
}
