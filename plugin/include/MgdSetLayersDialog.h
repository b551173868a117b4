// What the "Create a new set" and "Edit set" dialogs share: a set's name and a list of the
// document's layers to choose from. Confirming hands back the name and a new array of the chosen
// layers; neither dialog changes the document or the panel. They differ only in the layers
// chosen when they open.
#pragma once

#include "kit/BaseADMDialog.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

#include <functional>

class MgdPanel;

class MgdSetLayersDialog : public BaseADMDialog {
public:
    MgdSetLayersDialog(const MgdSetLayersDialog&) = delete;
    MgdSetLayersDialog& operator=(const MgdSetLayersDialog&) = delete;

    int32_t Modal(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                  int32_t options) override;

    // The dialog that holds the item; throws ai::Error 'CANT' when its item 1 carries none.
    static MgdSetLayersDialog* GetThisPointer(ADMItemRef item);

    // After a confirmed run: the panel's mSetLayers becomes the new array, which the panel
    // then owns and the dialog forgets, so that a later run can never hand the panel an array
    // it has freed; an array the dialog was lent and still holds is neither freed nor handed
    // back as new. The panel's mSetName becomes the dialog's name.
    void HandChoicesTo(MgdPanel& panel);

    // The layers confirmed in the dialog, null-terminated; null until the confirming button
    // makes an array. The dialog never frees what this points to.
    AILayerHandle* mChosenLayers = nullptr;
    ai::UnicodeString mName;    // the set name shown and read back
    ai::UnicodeString mMessage; // the last message the dialog showed

protected:
    MgdSetLayersDialog() = default;
    ~MgdSetLayersDialog() override = default;

    // The confirming button (item 1) of both dialogs: reads the dialog's choices back before
    // the run ends. Each dialog installs it under its own name.
    static void ConfirmButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);

    // Gives item 1 the dialog, its name and `confirm`, shows the name and lists the document's
    // layers, each chosen as `chosen` says.
    ASErr SetUpItems(const char* name, ADMItemNotifyProc confirm,
                     const std::function<ASErr(AILayerHandle, bool*)>& chosen);
};
