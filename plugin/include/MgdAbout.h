// Holder of the About dialog, run from the plug-in's item in the host's About submenu.
#pragma once

#include "MgdAboutDialog.h"

#include "kit/HostMemory.h"

#include <cstdint>

class MgdAbout : public ai::HostAllocated {
public:
    MgdAbout() = default;
    ~MgdAbout() = default;
    MgdAbout(const MgdAbout&) = delete;
    MgdAbout& operator=(const MgdAbout&) = delete;

    // Runs the dialog and answers the item that closed it.
    int32_t DoModalPrefs();

private:
    MgdAboutDialog mDialog;
};
