// Holds the panel's busy flag for the life of the object, whichever way the work ends: the
// list's refresh refuses to run while the panel changes the document's layers itself.
#pragma once

#include "MgdPanel.h"

class MgdPanelBusy {
public:
    explicit MgdPanelBusy(MgdPanel& panel) : mPanel(panel) { mPanel.mEventBusy = 1; }
    ~MgdPanelBusy() { mPanel.mEventBusy = 0; }
    MgdPanelBusy(const MgdPanelBusy&) = delete;
    MgdPanelBusy& operator=(const MgdPanelBusy&) = delete;

private:
    MgdPanel& mPanel;
};
