// The plug-in's two menu items: the Window item shows and hides the panel, the About item
// runs the About dialog.
#include "MgdPlugin.h"

#include "MgdAbout.h"
#include "MgdPanel.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

ASErr MgdPlugin::GoMenuItem(AIMenuMessage* message) {
    const AIMenuItemHandle item = message->menuItem;
    if (item == nullptr) {
        return kNoErr;
    }
    if (item == mWindowMenuItem) {
        const ADMDialogRef window = mPanel != nullptr ? mPanel->GetDialogRef() : nullptr;
        if (window != nullptr) {
            sADMDialog->Show(window, sADMDialog->IsVisible(window) ? 0 : 1);
            // The mark follows what the host reports afterwards, not what was asked for.
            sAIMenu->CheckItem(item, sADMDialog->IsVisible(window) ? 1 : 0);
        }
    } else if (item == mAboutMenuItem) {
        if (mAbout != nullptr) {
            mAbout->DoModalPrefs();
        }
    }
    return kNoErr;
}
