// The modal dialog "Print settings": the print preset and the number of copies. Its items
// and the preset list are set up when the dialog itself is built; for now it carries the
// state its holder keeps between runs.
#pragma once

#include "kit/BaseADMDialog.h"
#include "kit/UnicodeString.h"

#include <cstdint>

class MgdPrintLayoutDialog : public BaseADMDialog {
public:
    MgdPrintLayoutDialog() = default;
    ~MgdPrintLayoutDialog() override = default;
    MgdPrintLayoutDialog(const MgdPrintLayoutDialog&) = delete;
    MgdPrintLayoutDialog& operator=(const MgdPrintLayoutDialog&) = delete;

    ai::UnicodeString mPresetName; // the preset shown and chosen
    int32_t mCopies = 1;           // the copies shown and chosen
    ai::UnicodeString mMessage;    // the last alert text the confirming button built
};
