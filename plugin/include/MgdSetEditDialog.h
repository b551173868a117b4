// The modal dialog "Edit set": a set's name and its layers, the layers of the array it is
// lent chosen when it opens. Confirming it hands back the name and a new array of the chosen
// layers; it changes neither the document nor the panel.
#pragma once

#include "kit/BaseADMDialog.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

class MgdSetEditDialog : public BaseADMDialog {
public:
    MgdSetEditDialog() = default;
    ~MgdSetEditDialog() override = default;
    MgdSetEditDialog(const MgdSetEditDialog&) = delete;
    MgdSetEditDialog& operator=(const MgdSetEditDialog&) = delete;

    ASErr Init() override;
    int32_t Modal(SPPluginRef plugin, const char* name, int32_t resID, int32_t style,
                  int32_t options) override;

    // The dialog that holds the item; throws ai::Error 'CANT' when its item 1 carries none.
    static MgdSetEditDialog* GetThisPointer(ADMItemRef item);
    // The confirming button (item 1): reads the dialog's choices back before the run ends.
    static void ChangeButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);

    // The layers confirmed in the dialog, null-terminated; null until the confirming button
    // makes an array. The dialog never frees what this points to.
    AILayerHandle* mChosenLayers = nullptr;
    ai::UnicodeString mName;    // the set name shown and read back
    ai::UnicodeString mMessage; // the last message the dialog showed
};
