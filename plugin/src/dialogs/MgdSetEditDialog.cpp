#include "MgdSetEditDialog.h"

#include "MgdMessages.h"

#include "sdk/ErrorCodes.h"

ASErr MgdSetEditDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    // The set's own layers are chosen; a lent layer the document no longer has matches none.
    const AILayerHandle* lent = mChosenLayers;
    return SetUpItems(
        kMgdSetEditDialogName, ChangeButtonNotifyProc, [lent](AILayerHandle layer, bool* chosen) {
            *chosen = false;
            for (const AILayerHandle* at = lent; at != nullptr && *at != nullptr; ++at) {
                if (*at == layer) {
                    *chosen = true;
                    break;
                }
            }
            return kNoErr;
        });
}
