/*
 * Sets up the new-set dialog through the shared layer-dialog setup, using the create button's
 * procedure to confirm.
 */
#include "MgdSetNewDialog.h"

#include "MgdMessages.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

ASErr MgdSetNewDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    // A new set proposes what the document shows now.
    return SetUpItems(kMgdSetNewDialogName, CreateButtonNotifyProc,
                      [](AILayerHandle layer, bool* chosen) {
                          ASBoolean visible = 0;
                          // If the visibility test fails, visible stays 0, so the layer is not
                          // chosen, and the returned error stops the listing.
                          const ASErr error = sAILayer->GetLayerVisible(layer, &visible);
                          *chosen = visible != 0;
                          return error;
                      });
}
