// What the holders of the two popups share. The panel's button tracker runs the popup from the
// press and hands it the moves and the release that the host delivers meanwhile.
#pragma once

#include "MgdDialogHolder.h"
#include "MgdPopupDialog.h"

#include "sdk/Types.h"

#include <cstdint>

class MgdPopupHolder : public MgdDialogHolder {
public:
    // Runs the popup at the panel's mPopupOrigin, in the mode of its mPopupRestricted, for its
    // host version; answers the row chosen, 0 none. Without a panel nothing runs.
    int32_t DoModalPrefs();
    // The panel's mPopupMousePoint, while the popup runs: the picture follows it, and the
    // release there ends the popup. Both throw ai::Error 'CANT' while the popup has never
    // opened, and answer 'CANT' without a panel.
    ASErr MouseMovedDownDialog();
    ASErr CloseModalDialog();

protected:
    MgdPopupHolder() = default;
    virtual ~MgdPopupHolder() = default;
    virtual MgdPopupDialog& Dialog() = 0;
};
