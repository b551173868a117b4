/*
 * Runs the web dialog modally and returns the item that closed it, or 0 when there is no plugin.
 */
#include "MgdWeb.h"

#include "MgdMessages.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

int32_t MgdWeb::DoModalPrefs() {
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr) {
        return 0;
    }
    return mDialog.Modal(plugin->GetPluginRef(), kMgdWebDialogName, kMgdWebDialogID, 0, 0);
}
