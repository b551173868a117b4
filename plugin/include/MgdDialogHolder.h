// What every holder of a dialog or popup shares: made by the plug-in object when the
// application has started, told the panel once by the panel's Init, and deleted at shut-down.
// A holder runs its dialog on the panel's fields and hands the choices back to them.
#pragma once

#include "kit/HostMemory.h"

class MgdPanel;
class MgdPlugin;

class MgdDialogHolder : public ai::HostAllocated {
public:
    MgdDialogHolder(const MgdDialogHolder&) = delete;
    MgdDialogHolder& operator=(const MgdDialogHolder&) = delete;

    // Keeps the panel; a null panel leaves the one kept before.
    void SetDialogPreferences(MgdPanel* panel);

protected:
    MgdDialogHolder() = default;
    ~MgdDialogHolder() = default;

    // The plug-in to run the dialog for, null when there is no plug-in object or no panel
    // kept: then nothing runs.
    MgdPlugin* RunningPlugin() const;

    MgdPanel* mPanel = nullptr;
};
