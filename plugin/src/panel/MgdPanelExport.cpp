// Export of sets: a copy of the current document saved by the host into a chosen folder and
// marked with the export command while it is written; the copy, or for each set a copy of the
// master in a folder of its own, is then opened, cut down by the stored sets' reader, saved and
// closed (MgdPanelExportCopy.cpp prepares each copy as it opens). The Export button and the
// write notifier.
#include "MgdPanel.h"

#include "MgdActionBlock.h"
#include "MgdCommandMenuId.h"
#include "MgdFileOperations.h"
#include "MgdMessages.h"
#include "MgdNamedMessage.h"
#include "MgdPanelEntries.h"
#include "MgdProcedureGuard.h"
#include "MgdShownSetsForCopy.h"
#include "storage/MgdDocSetDictionary.h"
#include "storage/MgdExportCommand.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ActionNames.h"
#include "sdk/ErrorCodes.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t kDialogMode = 0;
constexpr const char* kExportFormat = "Adobe Illustrator Any Format Writer";
constexpr const char* kExportExtension = "ai";
constexpr const char* kAcceptedFormats[] = {"Adobe Illustrator Any Format Writer",
                                            "Adobe Illustrator EPSF", "PDF File Format"};

ai::UnicodeString Text(const char* utf8) {
    return ai::UnicodeString(utf8, kAIPlatformCharacterEncoding);
}

ai::UnicodeString Joined(std::initializer_list<ai::UnicodeString> parts) {
    ai::UnicodeString text;
    for (const auto& part : parts) {
        text.append(part);
    }
    return text;
}

// "." and the extension, or nothing for a name without one.
ai::UnicodeString DotExtension(const ai::UnicodeString& extension) {
    return extension.empty() ? ai::UnicodeString() : Joined({Text("."), extension});
}

// A set's name is outside data: as part of a file or folder name it must stay one component
// of the path, inside the chosen folder. A "/" is what the file system shows as ":" in a name,
// so the name is used as the file system will show it, in the folder made and in every path
// built on it afterwards.
ai::UnicodeString AsNameComponent(const ai::UnicodeString& name) {
    std::vector<ASUnicode> units(name.as_ASUnicode(), name.as_ASUnicode() + name.length());
    for (ASUnicode& unit : units) {
        if (unit == '/') {
            unit = ':';
        }
    }
    return ai::UnicodeString(units.data(), units.size());
}

// While the export waits in the host's calls, the write notifier and the stored sets' reader
// read these fields; every way out of the export leaves them at rest.
class ExportChannel {
public:
    explicit ExportChannel(MgdPanel& panel) : mPanel(panel) { mPanel.mExportRunning = 1; }
    ~ExportChannel() {
        mPanel.mExportCommand = 0;
        mPanel.mKeepSetIndex = -1;
        mPanel.mExportRunning = 0;
    }
    ExportChannel(const ExportChannel&) = delete;
    ExportChannel& operator=(const ExportChannel&) = delete;

private:
    MgdPanel& mPanel;
};

ASErr OpenDocument(const ai::FilePath& path, int32_t colorModel, AIDocumentHandle* document) {
    return sAIDocumentList->Open(path.GetUTF8().c_str(), colorModel, 0, 0, document);
}

// The stored sets' reader cuts the document down while it opens; it is then saved and closed.
ASErr OpenSaveClose(const ai::FilePath& path, int32_t colorModel) {
    AIDocumentHandle document = nullptr;
    ASErr error = OpenDocument(path, colorModel, &document);
    if (error == kNoErr) {
        error = sAIDocumentList->Save(document);
    }
    if (error == kNoErr) {
        error = sAIDocumentList->Close(document);
    }
    return error;
}

// The host's save replaces whatever stands at the name it is given, and writes through a link
// to wherever the link leads: a name already used in the chosen folder, by a file, a folder or
// a link, stops the export before anything is written. The host adds the format's extension
// to a name that lacks it, so that name is looked at too.
ASErr RefuseTakenCopyName(MgdPanel& panel, const ai::UnicodeString& requested) {
    std::vector<ai::FilePath> names{ai::FilePath(requested)};
    if (names.front().GetFileExtension().compare(Text(kExportExtension)) != 0) {
        names.emplace_back(Joined({requested, Text("."), Text(kExportExtension)}));
    }
    try {
        for (const ai::FilePath& name : names) {
            if (name.Exists(false)) {
                MgdShowNamedMessage(panel, kMgdFileExistsText, name.GetFileName());
                return kFSDuplicateNameErr;
            }
        }
    } catch (const ai::Error& error) {
        return error.code();
    }
    return kNoErr;
}

// Commands 9 and 10 after the copy was saved: the copy becomes the master, the set names are
// read from it, every set gets its folder with a copy of the master, and each of those is
// opened with only its own set kept.
ASErr ExportEachSet(MgdPanel& panel, IADMItem item, int32_t command) {
    const ai::FilePath saved = panel.mExportSavedPath;
    const int32_t colorModel = panel.mExportColorModel;
    const ai::UnicodeString copyName = saved.GetFileNameNoExt();
    const ai::UnicodeString dotExtension = DotExtension(saved.GetFileExtension());
    ai::FilePath folder(saved.GetDirectory());

    ai::FilePath masterName(Joined({copyName, Text("master"), dotExtension}));
    ai::FilePath source = saved;
    ASErr error = MgdMoveFile(&source, &folder, &masterName, kMgdNeverReplace);
    if (error == kFSDuplicateNameErr) {
        MgdShowNamedMessage(panel, kMgdMasterExistsText, masterName.GetFullPath());
        return error;
    }
    if (error != kNoErr) {
        MgdShowNamedMessage(panel, MgdCodeText(kMgdMoveErrorText, error), masterName.GetFullPath());
        return error;
    }

    ai::FilePath master(Joined({folder.GetFullPath(), masterName.GetFullPath()}));
    AIDocumentHandle opened = nullptr;
    error = OpenDocument(master, colorModel, &opened);
    if (error != kNoErr) {
        return error;
    }
    const ADMHierarchyListRef list = MgdSetListOf(item);
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets < 1) {
        return kMgdRefused;
    }
    std::vector<ai::UnicodeString> names;
    names.reserve(static_cast<std::size_t>(sets));
    for (int32_t set = 0; set < sets; ++set) {
        names.push_back(MgdEntryText(sADMHierarchyList->IndexEntry(list, set)));
    }
    error = sAIDocumentList->Close(opened);
    if (error != kNoErr) {
        return error;
    }

    std::vector<ai::FilePath> setFiles;
    for (const ai::UnicodeString& name : names) {
        const ai::UnicodeString component = AsNameComponent(name);
        ai::FilePath folderName(Joined({component, Text("folder")}));
        error = MgdMkDir(&folder, &folderName);
        if (error == kFSDuplicateNameErr) {
            MgdShowNamedMessage(panel, kMgdFolderExistsText, Joined({name, Text("folder")}));
            return error;
        }
        if (error != kNoErr) {
            MgdShowNamedMessage(panel, MgdCodeText(kMgdMkDirErrorText, error),
                                Joined({name, Text("folder")}));
            return error;
        }
        ai::FilePath setFolder(Joined({folder.GetFullPath(), folderName.GetFullPath()}));
        ai::FilePath fileName(Joined({copyName, component, dotExtension}));
        error = MgdCopyFile(&master, &setFolder, &fileName, kMgdNeverReplace);
        const ai::UnicodeString shownName = Joined({copyName, name, dotExtension});
        if (error == kFSDuplicateNameErr) {
            MgdShowNamedMessage(panel, kMgdFileExistsText, shownName);
            return error;
        }
        if (error != kNoErr) {
            MgdShowNamedMessage(panel, MgdCodeText(kMgdCopyErrorText, error), shownName);
            return error;
        }
        setFiles.emplace_back(Joined({setFolder.GetFullPath(), Text("/"), fileName.GetFullPath()}));
    }

    panel.mKeepSetIndex = -1;
    panel.mExportCommand = command;
    for (std::size_t set = 0; set < setFiles.size(); ++set) {
        panel.mKeepSetIndex = static_cast<int32_t>(set);
        error = OpenSaveClose(setFiles[set], colorModel);
        panel.mKeepSetIndex = -1;
        if (error != kNoErr) {
            return error;
        }
    }
    panel.mExportCommand = 0;
    return kNoErr;
}

} // namespace

void MgdPanel::ExportButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        if (!MgdUserChangedWithDocument(item, notifier)) {
            return;
        }
        const int32_t row = GetThisPointer(item)->mExportPopupResult;
        if (row >= 1 && row <= 4) {
            DoExport(IADMItem(item), kMenuExportSelectedSets + row - 1);
        }
    } catch (...) {
        // Nothing may pass into the host.
    }
}

ASErr MgdPanel::GetNewDirectory(IADMItem item, const ai::UnicodeString& prompt,
                                const ai::FilePath& start, ai::FilePath* chosen) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    ai::FilePath working = start;
    const char* picked = nullptr;
    const ASErr error =
        sAIUser->GetDirectoryDialog(prompt.as_ASUnicode(), 1, working.GetUTF8().c_str(), &picked);
    if (error == kCanceledErr) {
        return error;
    }
    if (error != kNoErr) {
        MgdShowErrorAlert(kMgdChooserErrorText);
        return error;
    }
    working = ai::FilePath::FromUTF8(picked != nullptr ? picked : "");
    if (working.GetFullPath().empty()) {
        MgdShowUserMessage(*panel, kMgdNoFolderText);
        return kMgdRefused;
    }
    *chosen = working;
    return kNoErr;
}

// Every save the host announces comes here; only a save made by an export concerns the panel.
ASErr MgdPanel::DocumentWritePreprocessNotifier(AINotifierHandle) {
    if (MgdExportKindOf(mExportCommand) == MgdExportKind::None) {
        return kNoErr;
    }
    AIFileFormatHandle format = nullptr;
    ASErr error = sAIDocument->GetDocumentFileFormat(&format);
    if (error != kNoErr) {
        return error;
    }
    const char* formatName = nullptr;
    error = sAIFileFormat->GetFileFormatName(format, &formatName);
    if (error != kNoErr) {
        return error;
    }
    bool accepted = false;
    for (const char* name : kAcceptedFormats) {
        accepted = accepted || (formatName != nullptr && std::strcmp(formatName, name) == 0);
    }
    if (!accepted) {
        // The host writes the file all the same; with nothing recorded the export stops.
        MgdShowUserMessage(*this, kMgdFormatText);
        return kNoErr;
    }
    int16_t colorModel = 0;
    error = sAIDocument->GetDocumentColorModel(&colorModel);
    if (error != kNoErr) {
        return error;
    }
    error = SaveCommandToDocDic(mExportCommand);
    if (error != kNoErr) {
        return error;
    }
    const char* path = nullptr;
    error = sAIDocument->GetDocumentFilePath(&path);
    if (error != kNoErr) {
        return error;
    }
    mExportSavedPath = ai::FilePath::FromUTF8(path != nullptr ? path : "");
    mExportColorModel = colorModel >= 0 && colorModel <= 2 ? colorModel : -1;
    return kNoErr;
}

ASErr MgdPanel::DoExport(IADMItem item, long command) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(item);
    if (list == nullptr || sADMHierarchyList->NumberOfEntries(list) < 1) {
        MgdShowErrorAlert(kMgdNoSetText);
        return kMgdRefused;
    }
    const char* documentPath = nullptr;
    ASErr error = sAIDocument->GetDocumentFilePath(&documentPath);
    if (error != kNoErr) {
        return error;
    }
    const ai::FilePath document = ai::FilePath::FromUTF8(documentPath);

    ai::FilePath folder;
    error = GetNewDirectory(item, Text(kMgdChooserPrompt), panel->mExportFolder, &folder);
    if (error == kCanceledErr) {
        return kNoErr;
    }
    if (error != kNoErr) {
        return error;
    }
    panel->mExportFolder = folder;

    // A document never saved has no extension of its own: the copy takes the format's.
    ai::UnicodeString extension = document.GetFileExtension();
    if (extension.empty()) {
        extension = Text(kExportExtension);
    }
    const ai::UnicodeString copyPath =
        Joined({folder.GetFullPath(), Text("/"), document.GetFileNameNoExt(), Text(" copy"),
                Text("."), extension});
    error = RefuseTakenCopyName(*panel, copyPath);
    if (error != kNoErr) {
        return error;
    }
    MgdActionBlock block;
    error = block.Make();
    if (error == kNoErr) {
        error = sAIActionManager->AIActionSetStringUS(block.Get(), kAISaveACopyAsNameKey,
                                                      copyPath.as_ASUnicode());
    }
    if (error == kNoErr) {
        error = sAIActionManager->AIActionSetString(block.Get(), kAISaveACopyAsFormatKey,
                                                    kExportFormat);
    }
    if (error == kNoErr) {
        error = sAIActionManager->AIActionSetString(block.Get(), kAISaveACopyAsExtensionKey,
                                                    kExportExtension);
    }
    if (error != kNoErr) {
        return error;
    }

    const ExportChannel channel(*panel);
    // The copies are cut down by the sets the copy stores: those must be the sets shown.
    MgdShownSetsForCopy shown(item);
    if ((error = shown.Store()) != kNoErr) {
        return error;
    }
    panel->mExportCommand = static_cast<int32_t>(command);
    panel->mExportSavedPath.MakeEmpty();
    panel->mExportColorModel = -1;
    const ASErr played =
        sAIActionManager->PlayActionEvent(kAISaveACopyAsAction, kDialogMode, block.Get());
    panel->mExportCommand = 0;
    const ASErr restored = shown.Restore();
    // The command is written into the document being saved, which during a save of a copy is
    // the user's own document too: it must never stay there, or the document's next read would
    // cut the user's sets down and delete their layers.
    const ASErr cleared = MgdDeleteExportCommand();
    error = block.Dispose();
    if (error != kNoErr) {
        return error;
    }
    if (restored != kNoErr) {
        return restored;
    }
    if (played == kCanceledErr) {
        return kNoErr;
    }
    if (played != kNoErr) {
        return played;
    }
    if (cleared != kNoErr) {
        return cleared;
    }
    if (panel->mExportSavedPath.IsEmpty()) {
        return kMgdRefused;
    }

    const MgdExportKind kind = MgdExportKindOf(command);
    if (kind == MgdExportKind::SelectedSets) {
        const ai::FilePath saved = panel->mExportSavedPath;
        return OpenSaveClose(saved, panel->mExportColorModel);
    }
    if (kind != MgdExportKind::EachSet) {
        return kMgdRefused;
    }
    return ExportEachSet(*panel, item, static_cast<int32_t>(command));
}
