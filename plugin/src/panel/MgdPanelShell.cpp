// The panel's shell: construction with the host version, the window's creation and set-up,
// and destruction.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

#include "kit/Error.h"
#include "kit/FilePath.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <new>

namespace {

// The same limit caps both the width and the height that the window may be resized to.
constexpr int32_t kMaxPanelSize = 30000;
// This is passed to the window as its vertical resize step.
constexpr int32_t kPanelVerticalIncrement = 20;
// These style numbers are handed to SetItemStyle for the set list, for each button and for the
// drag indicator.
constexpr int32_t kListItemStyle = 3;
constexpr int32_t kButtonItemStyle = 1;
constexpr int32_t kDragIndicatorStyle = 0;
// Both names are looked for as substrings of the preferences folder's directory to tell the host
// version apart.
constexpr const char* kCS4SettingsFolder = "Adobe Illustrator CS4 Settings";
constexpr const char* kCS5SettingsFolder = "Adobe Illustrator CS5 Settings";

// Each row of the button table in SetUpButtons holds the item number, which also fixes the
// button's pictures, its notify procedure, its optional tracker and its tool tip.
struct ButtonSetUp {
    int32_t item;
    ADMItemNotifyProc notify;
    ADMItemTrackProc tracker; // null when the button has none
    const char* toolTip;
};

} // namespace

// ClearVariable runs first so the fields hold their starting values before the host version and
// the copy suffix are set. DuplicateSet appends the suffix to a set's name before GetUniqueSetName
// runs.
MgdPanel::MgdPanel() {
    ClearVariable();
    mHostVersion = HostVersionFromPreferencesFolder();
    mCopySuffix = ai::UnicodeString(" copy");
}

// Only the folder's name tells the versions apart; CS4 is tested first, so a path that names
// both settings folders counts as CS4.
int32_t MgdPanel::HostVersionFromPreferencesFolder() {
    // If the lookup fails or gives no path, `preferences` stays default-constructed. The answer
    // then falls back to CS3 unless that directory still names a settings folder.
    ai::FilePath preferences;
    const char* path = nullptr;
    if (sAIFolders->FindFolder(kAIPreferenceFolderType, 0, &path) == kNoErr && path != nullptr) {
        preferences = ai::FilePath::FromUTF8(path);
    }
    const ai::UnicodeString folder = preferences.GetDirectory(false);
    if (folder.find(ai::UnicodeString(kCS4SettingsFolder)) != ai::UnicodeString::npos) {
        return kMgdHostVersionCS4;
    }
    if (folder.find(ai::UnicodeString(kCS5SettingsFolder)) != ai::UnicodeString::npos) {
        return kMgdHostVersionCS5;
    }
    return kMgdHostVersionCS3;
}

// What the panel still owns at the end goes back to the host's allocator, the entries' records
// included; the base destructor then destroys the window.
MgdPanel::~MgdPanel() {
    // Entry records are freed while the list can still be walked, and each history record is freed
    // after them. The chosen-layer array is freed and nulled last.
    ReleaseEntryRecords();
    for (MgdPanelDocRecord& record : mHistory) {
        FreeDocRecord(record);
    }
    ai::HostFree(mSetLayers);
    mSetLayers = nullptr;
}

// ReleaseEntryRecords sets each entry's user data to null after freeing its record. A later pass
// from the destructor therefore does not meet the freed pointers again.
void MgdPanel::Destroy() {
    BaseADMDialog::Destroy();
    ReleaseEntryRecords();
}

void MgdPanel::ReleaseEntryRecords() {
    // Without a window reference or the dialog suite there is no list to walk, so nothing is
    // released.
    if (fDialogRef == nullptr || sADMDialog == nullptr) {
        return;
    }
    const ADMHierarchyListRef list =
        sADMItem->GetHierarchyList(sADMDialog->GetItem(fDialogRef, kMgdSetListItem));
    const int32_t sets = MgdEntryCountOf(list);
    // For each set, the records of its layer entries are freed before the set's own record.
    for (int32_t index = 0; index < sets; ++index) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(list, index);
        const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
        const int32_t count = MgdEntryCountOf(layers);
        for (int32_t layer = 0; layer < count; ++layer) {
            const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, layer);
            MgdFreeEntryData(MgdEntryData(entry));
            sADMListEntry->SetUserData(entry, nullptr);
        }
        MgdFreeEntryData(MgdEntryData(set));
        sADMListEntry->SetUserData(set, nullptr);
    }
}

ADMDialogRef MgdPanel::Create(SPPluginRef plugin, const char* name, int32_t resID,
                              ADMDialogStyle style, int32_t options) {
    return BaseADMDialog::Create(plugin, name, resID, style, options);
}

// Init runs inside the host's window creation; nothing may escape into the host from here. Its
// answer is kept so that the plug-in object can report a failed set-up.
ASErr MgdPanel::Init() {
    ASErr result = kNoErr;
    // Every exception is turned into a code. An ai::Error keeps its own code, a failed allocation
    // becomes kOutOfMemoryErr, and anything else becomes kCantHappenErr.
    try {
        result = SetUpWindow();
    } catch (const ai::Error& error) {
        result = error.code();
    } catch (const std::bad_alloc&) {
        result = kOutOfMemoryErr;
    } catch (...) {
        result = kCantHappenErr;
    }
    // The code is stored even when it is kNoErr, so mInitResult always reflects the latest set-up.
    mInitResult = result;
    return result;
}

ASErr MgdPanel::SetUpWindow() {
    // The base set-up must succeed before any item of the window is looked up.
    ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    const ADMDialogRef dialog = fDialogRef;
    sADMDialog->SetMinWidth(dialog, kMgdPanelMinWidth);
    sADMDialog->SetMinHeight(dialog, kMgdPanelMinHeight);
    sADMDialog->SetMaxWidth(dialog, kMaxPanelSize);
    sADMDialog->SetMaxHeight(dialog, kMaxPanelSize);
    sADMDialog->SetVerticalIncrement(dialog, kPanelVerticalIncrement);

    // From here on every procedure finds the panel through the list item.
    const ADMItemRef listItem = sADMDialog->GetItem(dialog, kMgdSetListItem);
    sADMItem->SetUserData(listItem, this);
    sADMDialog->SetTrackProc(dialog, &MgdPanel::PanelTrackerProc);

    // Without the plug-in object the dialog preferences are not set, but the rest of the set-up
    // still goes on.
    if (MgdPlugin* plugin = MgdThePlugin()) {
        plugin->SetDialogPrefs_SetNew();
        plugin->SetDialogPrefs_SetEdit();
        plugin->SetDialogPrefs_SetRename();
        plugin->SetDialogPrefs_PrintPopup();
        plugin->SetDialogPrefs_ExportPopup();
        plugin->SetDialogPrefs_PrintLayout();
    }

    sADMItem->SetItemStyle(listItem, kListItemStyle);
    // The list's entries get their own draw and track procedures, while the list item's
    // notifications go to HierLayerNotifyProc.
    sADMItem->SetNotifyProc(listItem, &MgdPanel::HierLayerNotifyProc);
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem);
    sADMHierarchyList->SetFlags(list, 0);
    sADMHierarchyList->SetEntryHeight(list, kMgdEntryHeight);
    sADMHierarchyList->SetEntryWidth(list, kMgdPanelMinWidth);
    sADMHierarchyList->SetEntryDrawProc(list, &MgdPanel::HlstRootDrawProc);
    sADMHierarchyList->SetEntryTrackProc(list, &MgdPanel::HlstRootTrackerProc);

    // Hosts later than CS3 get the standard filler, head and bottom-strip pictures, and CS3 gets
    // its own variants.
    const bool laterHost = mHostVersion > kMgdHostVersionCS3;
    const ADMRect fillerBounds{kMgdListTop, 0, 552, kMgdEyeColumnWidth};
    const ADMItemRef filler = sADMDialog->CreateItem(dialog, kMgdFillerItem, kADMPictureStaticType,
                                                     &fillerBounds, nullptr, nullptr, 0);
    // A filler or indicator that cannot be created is thrown as kCantHappenErr, which Init turns
    // back into a returned code.
    if (filler == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    sADMItem->SetPictureID(filler, laterHost ? kMgdFillerPictureID : kMgdFillerCS3PictureID,
                           nullptr);

    const ADMRect noBounds{0, 0, 0, 0};
    // The drag indicator is a frame created with empty bounds, and it starts hidden.
    const ADMItemRef indicator = sADMDialog->CreateItem(
        dialog, kMgdDragIndicatorItem, kADMFrameType, &noBounds, nullptr, nullptr, 0);
    if (indicator == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    sADMItem->SetItemStyle(indicator, kDragIndicatorStyle);
    sADMItem->Show(indicator, 0);

    SetUpButtons(dialog);

    sADMItem->SetNotifyProc(sADMDialog->GetItem(dialog, kMgdHeadLogoItem),
                            &MgdPanel::HeadLogoNotifyProc);
    sADMItem->SetNotifyProc(sADMDialog->GetItem(dialog, kMgdHelpIconItem),
                            &MgdPanel::HelpIconNotifyProc);
    sADMItem->SetPictureID(sADMDialog->GetItem(dialog, kMgdHeadPictureItem),
                           laterHost ? kMgdHeadPictureID : kMgdHeadCS3PictureID, nullptr);
    sADMItem->SetPictureID(sADMDialog->GetItem(dialog, kMgdBottomStripItem),
                           laterHost ? kMgdBottomStripPictureID : kMgdBottomStripCS3PictureID,
                           nullptr);

    const SPPluginRef plugin = sADMDialog->GetPluginRef(dialog);
    const ADMItemRef menuItem = sADMDialog->GetItem(dialog, kADMPanelMenuItemID);
    sADMItem->SetNotifyProc(menuItem, &MgdPanel::PanelMenuNotifyProc);
    sADMList->SetMenuID(sADMItem->GetList(menuItem), plugin, kMgdPanelMenuID, nullptr);
    // The menu's items are enabled here once at set-up, as SetButtonMenuEnabled also does after
    // each set operation.
    SetButtonMenuEnabled(IADMItem(menuItem));

    // An icon the bundle lacks (the host tells of it) is answered as the host answers a
    // missing icon, without handing it the null.
    static constexpr int32_t kIcons[] = {kMgdPanelIconID, kMgdPanelIconAltID};
    // The two icons go to indexes 0 and 1, and the first failure ends the set-up with its code.
    for (int32_t index = 0; index < 2; ++index) {
        const ADMIconRef icon = sADMIcon->GetFromResource(plugin, nullptr, kIcons[index], 0);
        error = icon != nullptr ? sADMDialog->SetIcon(dialog, index, icon) : kBadParameterErr;
        if (error != kNoErr) {
            return error;
        }
    }

    // The window's own notify procedure lays it out for the first time.
    sADMDialog->SendNotify(dialog, kADMBoundsChangedNotifier);
    return kNoErr;
}

// Each button gets its ordinary picture and its two state pictures, in resource order.
void MgdPanel::SetUpButtons(ADMDialogRef dialog) {
    static constexpr ButtonSetUp kButtons[] = {
        {kMgdNewButtonItem, &MgdPanel::NewButtonNotifyProc, nullptr, "Create new set"},
        {kMgdExportButtonItem, &MgdPanel::ExportButtonNotifyProc,
         &MgdPanel::ExportButtonTrackerProc, "Export"},
        {kMgdRenameButtonItem, &MgdPanel::RenameButtonNotifyProc, nullptr, "Rename set"},
        {kMgdPrintButtonItem, &MgdPanel::PrintButtonNotifyProc, &MgdPanel::PrintButtonTrackerProc,
         "Print"},
        {kMgdUndoButtonItem, &MgdPanel::UndoButtonNotifyProc, nullptr, "Undo"},
        {kMgdRedoButtonItem, &MgdPanel::RedoButtonNotifyProc, nullptr, "Redo"},
        {kMgdDeleteButtonItem, &MgdPanel::DeleteButtonNotifyProc, nullptr, "Delete"},
    };
    for (const ButtonSetUp& button : kButtons) {
        const ADMItemRef item = sADMDialog->GetItem(dialog, button.item);
        // Pictures are laid out three per button in item order, counted from the New button. For
        // example, the item two after New takes kMgdNewButtonPictureID + 6 as its ordinary
        // picture, + 7 as selected and + 8 as disabled.
        const int32_t picture = kMgdNewButtonPictureID + 3 * (button.item - kMgdNewButtonItem);
        // Only the Export and Print buttons have a tracker, so the others keep whatever track
        // procedure the host gives them.
        if (button.tracker != nullptr) {
            sADMItem->SetTrackProc(item, button.tracker);
        }
        sADMItem->SetNotifyProc(item, button.notify);
        sADMItem->SetItemStyle(item, kButtonItemStyle);
        sADMItem->SetPictureID(item, picture, nullptr);
        sADMItem->SetSelectedPictureID(item, picture + 1, nullptr);
        sADMItem->SetBooleanValue(item, 1);
        sADMItem->SetDisabledPictureID(item, picture + 2, nullptr);
        sADMItem->SetTipString(item, button.toolTip);
    }
}
