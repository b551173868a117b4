// The modal dialog "Rename set": a set's new name. Confirming it hands back the name; it
// changes neither the document nor the panel.
#pragma once

#include "kit/BaseADMDialog.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

class MgdSetRenameDialog : public BaseADMDialog {
public:
    MgdSetRenameDialog() = default;
    ~MgdSetRenameDialog() override = default;
    MgdSetRenameDialog(const MgdSetRenameDialog&) = delete;
    MgdSetRenameDialog& operator=(const MgdSetRenameDialog&) = delete;

    ASErr Init() override;
    int32_t Modal(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                  int32_t options) override;

    // The dialog that holds the item; throws ai::Error 'CANT' when its item 1 carries none.
    static MgdSetRenameDialog* GetThisPointer(ADMItemRef item);
    // The confirming button (item 1): reads the dialog's choices back before the run ends.
    static void ChangeButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);

    ai::UnicodeString mName;    // the set name shown and read back
    ai::UnicodeString mMessage; // the last message the dialog showed
};
