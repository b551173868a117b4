// The modal dialog "Create a new set": the set's name and its layers. Its items and procedures
// are set up when the dialog itself is built; for now it carries the state its holder keeps
// between runs.
#pragma once

#include "kit/BaseADMDialog.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

class MgdSetNewDialog : public BaseADMDialog {
public:
    MgdSetNewDialog() = default;
    ~MgdSetNewDialog() override = default;
    MgdSetNewDialog(const MgdSetNewDialog&) = delete;
    MgdSetNewDialog& operator=(const MgdSetNewDialog&) = delete;

    // The layers confirmed in the dialog, null-terminated; null until the confirming button
    // makes an array. The dialog never frees what this points to.
    AILayerHandle* mChosenLayers = nullptr;
    ai::UnicodeString mName;    // the set name shown and read back
    ai::UnicodeString mMessage; // the last message the dialog showed
};
