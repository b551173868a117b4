// The modal dialog "Print settings": the print preset, picked from the host's presets, and the
// number of copies. Confirming it hands both back; it changes neither the panel nor the host's
// preferences.
#pragma once

#include "kit/BaseADMDialog.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

#include <cstdint>

class MgdPrintLayoutDialog : public BaseADMDialog {
public:
    MgdPrintLayoutDialog() = default;
    ~MgdPrintLayoutDialog() override = default;
    MgdPrintLayoutDialog(const MgdPrintLayoutDialog&) = delete;
    MgdPrintLayoutDialog& operator=(const MgdPrintLayoutDialog&) = delete;

    // Lists the presets of the host's "Print Presets" file (the two built-in ones when it holds
    // none), selects the one named mPresetName and shows mCopies. Answers the reader's error
    // unchanged, the dialog then not set up.
    ASErr Init() override;
    int32_t Modal(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                  int32_t options) override;

    // The dialog that holds the item; throws ai::Error 'CANT' when its item 1 carries none.
    static MgdPrintLayoutDialog* GetThisPointer(ADMItemRef item);
    // The confirming button (item 1): reads the preset and the copies back before the run ends.
    static void ApplyButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier);

    ai::UnicodeString mPresetName; // the preset shown and chosen
    int32_t mCopies = 1;           // the copies shown and chosen
    ai::UnicodeString mMessage;    // the last alert text the confirming button built
};
