// Holder of the web-access confirmation, run by the panel's head logo.
#pragma once

#include "MgdWebDialog.h"

#include "kit/HostMemory.h"

#include <cstdint>

class MgdWeb : public ai::HostAllocated {
public:
    MgdWeb() = default;
    ~MgdWeb() = default;
    MgdWeb(const MgdWeb&) = delete;
    MgdWeb& operator=(const MgdWeb&) = delete;

    // Runs the confirmation and answers the item that closed it (1 = the user agreed).
    int32_t DoModalPrefs();

private:
    MgdWebDialog mDialog;
};
