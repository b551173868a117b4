// The modal dialog "Create a new set": the name of a new set and its layers, the visible
// layers chosen when it opens. Confirming it hands back the name and a new array of the chosen
// layers; it changes neither the document nor the panel.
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

    ASErr Init() override;
    int32_t Modal(SPPluginRef plugin, const char* name, int32_t resID, int32_t style,
                  int32_t options) override;

    // The dialog that holds the item; throws ai::Error 'CANT' when its item 1 carries none.
    static MgdSetNewDialog* GetThisPointer(ADMItemRef item);
    // The confirming button (item 1): reads the dialog's choices back before the run ends.
    static void CreateButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);

    // The layers confirmed in the dialog, null-terminated; null until the confirming button
    // makes an array. The dialog never frees what this points to.
    AILayerHandle* mChosenLayers = nullptr;
    ai::UnicodeString mName;    // the set name shown and read back
    ai::UnicodeString mMessage; // the last message the dialog showed
};
