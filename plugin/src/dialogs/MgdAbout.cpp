/*
 * Runs the About dialog on behalf of the plug-in. It answers 0 when no plug-in is running, and
 * otherwise the result Modal returns.
 */
#include "MgdAbout.h"

#include "MgdMessages.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

int32_t MgdAbout::DoModalPrefs() {
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr) {
        return 0;
    }
    return mDialog.Modal(plugin->GetPluginRef(), kMgdAboutDialogName, kMgdAboutDialogID, 0, 0);
}
