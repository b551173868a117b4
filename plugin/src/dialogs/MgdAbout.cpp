#include "MgdAbout.h"

#include "MgdPlugin.h"
#include "MgdResourceIds.h"

int32_t MgdAbout::DoModalPrefs() {
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr) {
        return 0;
    }
    return mDialog.Modal(plugin->GetPluginRef(), "About Marigold", kMgdAboutDialogID, 0, 0);
}
