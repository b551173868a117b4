// The help icon and the head logo: the maker's help page opens at once, the web site only
// after the user agreed in the web confirmation.
#include "MgdPanel.h"

#include "MgdMakerPages.h"
#include "MgdPlugin.h"

#include "kit/Suites.h"

void MgdPanel::HelpIconNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        if (sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            MgdOpenMakerPage(MgdMakerPage::HelpPage);
        }
    } catch (...) {
        // Nothing may pass into the host; the click simply opens nothing.
    }
}

void MgdPanel::HeadLogoNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        if (!sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return;
        }
        MgdPlugin* plugin = MgdThePlugin();
        if (plugin != nullptr && plugin->DoModalPrefs_Web() == 1) {
            MgdOpenMakerPage(MgdMakerPage::WebSite);
        }
    } catch (...) {
        // Nothing may pass into the host; the click simply opens nothing.
    }
}
