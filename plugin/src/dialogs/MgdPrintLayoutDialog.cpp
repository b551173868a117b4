#include "MgdPrintLayoutDialog.h"

#include "MgdMessages.h"
#include "MgdPrintPresetReader.h"
#include "MgdResourceIds.h"
#include "MgdSetDialogParts.h"
#include "MgdTextCut.h"

#include "kit/FilePath.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

constexpr const char* kPresetsFileName = "Print Presets";
constexpr const char* kBuiltInPresets[] = {"[Default]", "[Default Web/Video/Mobile]"};
constexpr int32_t kMinCopies = 1;
constexpr int32_t kMaxCopies = 999;

// "Print Presets" in the host's preferences folder. Without that folder there is no file to
// read: the host's error is answered rather than a file of that name looked for elsewhere.
ASErr PresetsFilePath(ai::FilePath* presets) {
    const char* folder = nullptr;
    const ASErr error = sAIFolders->FindFolder(kAIPreferenceFolderType, 0, &folder);
    if (error != kNoErr) {
        return error;
    }
    ai::UnicodeString path = ai::FilePath::FromUTF8(folder).GetDirectory(false);
    path.append(ai::UnicodeString(kPresetsFileName));
    presets->Set(path, false);
    return kNoErr;
}

ADMEntryRef AddPreset(ADMListRef list, const ai::UnicodeString& name) {
    const ADMEntryRef entry = sADMList->InsertEntry(list, -1);
    sADMEntry->SetTextW(entry, name.as_ASUnicode());
    return entry;
}

} // namespace

ASErr MgdPrintLayoutDialog::Init() {
    ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    MgdSetUpConfirmButton(fDialogRef, this, kMgdPrintLayoutToolTip,
                          &MgdPrintLayoutDialog::ApplyButtonNotifyProc);
    const ADMItemRef chooser = sADMDialog->GetItem(fDialogRef, kMgdPrintPresetItem);
    sADMItem->SetItemStyle(chooser, 0);
    const ADMListRef list = sADMItem->GetList(chooser);

    ai::FilePath presets;
    error = PresetsFilePath(&presets);
    if (error != kNoErr) {
        return error;
    }
    ai::UnicodeString names[kMgdPrintPresetMax];
    uint32_t count = 0;
    error = MgdGetPrintPresetNm(&presets, names, &count);
    if (error != kNoErr) {
        return error;
    }
    if (count == 0) {
        for (const char* builtIn : kBuiltInPresets) {
            const ai::UnicodeString name(builtIn);
            const ADMEntryRef entry = AddPreset(list, name);
            if (name == mPresetName) {
                sADMEntry->Select(entry, 1);
            }
        }
    }
    bool found = false;
    for (uint32_t n = 0; n < count; ++n) {
        const ADMEntryRef entry = AddPreset(list, names[n]);
        if (!found && names[n] == mPresetName) {
            sADMEntry->Select(entry, 1);
            found = true;
        }
    }

    const ADMItemRef copies = sADMDialog->GetItem(fDialogRef, kMgdPrintCopiesItem);
    sADMItem->SetPrecision(copies, 0);
    sADMItem->SetMinIntValue(copies, kMinCopies);
    sADMItem->SetMaxIntValue(copies, kMaxCopies);
    // Out of range, the field keeps what the dialog's layout gives it.
    if (static_cast<uint32_t>(mCopies) - 1u < static_cast<uint32_t>(kMaxCopies)) {
        sADMItem->SetIntValue(copies, mCopies);
    }
    return kNoErr;
}

int32_t MgdPrintLayoutDialog::Modal(SPPluginRef plugin, const char* name, int32_t resID,
                                    ADMDialogStyle style, int32_t options) {
    return BaseADMDialog::Modal(plugin, name, resID, style, options);
}

MgdPrintLayoutDialog* MgdPrintLayoutDialog::GetThisPointer(ADMItemRef item) {
    return static_cast<MgdPrintLayoutDialog*>(MgdDialogObjectOf(item));
}

// The run ends with item 1 once this returns; the choices are read back meanwhile. A name too
// long to be a preset's is refused: the name the dialog opened with is kept, as the alert says.
void MgdPrintLayoutDialog::ApplyButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        if (!sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return;
        }
        MgdPrintLayoutDialog* self = GetThisPointer(item);
        const ADMDialogRef dialog = sADMItem->GetDialog(item);
        const ADMItemRef chooser = sADMDialog->GetItem(dialog, kMgdPrintPresetItem);
        if (sADMItem->GetTextLengthW(chooser) > kMgdNameUnits) {
            self->mMessage = ai::UnicodeString(kMgdPresetNameTooLongText);
            sADMBasic->MessageAlertW(self->mMessage.as_ASUnicode());
        } else {
            ASUnicode text[kMgdNameUnits + 1] = {};
            sADMItem->GetTextW(chooser, text, kMgdNameUnits);
            text[kMgdNameUnits] = 0;
            self->mPresetName = ai::UnicodeString(text);
        }
        self->mCopies = sADMItem->GetIntValue(sADMDialog->GetItem(dialog, kMgdPrintCopiesItem));
    } catch (...) {
        // Nothing may pass into the host.
    }
}
