// What the holders of the two popups share: made by the plug-in object when the application
// has started, told the panel once by the panel's Init, and deleted at shut-down. The panel's
// button tracker runs the popup from the press and hands it the moves and the release that the
// host delivers meanwhile.
#pragma once

#include "MgdPopupDialog.h"

#include "kit/HostMemory.h"
#include "sdk/Types.h"

#include <cstdint>

class MgdPanel;

class MgdPopupHolder : public ai::HostAllocated {
public:
    MgdPopupHolder(const MgdPopupHolder&) = delete;
    MgdPopupHolder& operator=(const MgdPopupHolder&) = delete;

    // Keeps the panel; a null panel leaves the one kept before.
    void SetDialogPreferences(MgdPanel* panel);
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

private:
    MgdPanel* mPanel = nullptr;
};
