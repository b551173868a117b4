// The modal dialog "Rename set": the set's name. Its items and procedures
// are set up when the dialog itself is built; for now it carries the state its holder keeps
// between runs.
#pragma once

#include "kit/BaseADMDialog.h"
#include "kit/UnicodeString.h"

class MgdSetRenameDialog : public BaseADMDialog {
public:
    MgdSetRenameDialog() = default;
    ~MgdSetRenameDialog() override = default;
    MgdSetRenameDialog(const MgdSetRenameDialog&) = delete;
    MgdSetRenameDialog& operator=(const MgdSetRenameDialog&) = delete;

    ai::UnicodeString mName;    // the set name shown and read back
    ai::UnicodeString mMessage; // the last message the dialog showed
};
