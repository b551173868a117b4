// Print of sets: each chosen set is one print job in which exactly its layers are visible, and
// the copies are passes over the chosen sets. The document is saved first; after a complete run
// it is closed unsaved and opened again from that file, so that its layers are as saved.
#include "MgdPanel.h"

#include "MgdActionBlock.h"
#include "MgdCommandMenuId.h"
#include "MgdMessages.h"
#include "MgdPanelEntries.h"
#include "MgdPlugin.h"
#include "MgdProcedureGuard.h"
#include "MgdResourceIds.h"

#include "kit/FilePath.h"
#include "kit/Suites.h"
#include "sdk/ActionNames.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kPreferenceSection = "Marigold";
constexpr const char* kPresetNameKey = "PrintPresetName";
constexpr const char* kCopiesKey = "PrintNumber";
constexpr const char* kDefaultPreset = "[Default]";
constexpr int32_t kDialogMode = 3;
constexpr ASErr kSaveNotDone = 129;

// The preferences as the print starts from them, corrected: an empty name is the default
// preset and fewer than one copy is one.
struct PrintPreferences {
    ai::UnicodeString presetName;
    int32_t copies = 1;
};

ASErr ReadPreferences(PrintPreferences* read) {
    const ASUnicode* name = nullptr;
    ASErr error =
        sAIPreference->GetUnicodeStringPreference(kPreferenceSection, kPresetNameKey, &name);
    if (error != kNoErr) {
        return error;
    }
    read->presetName = ai::UnicodeString(name);
    error = sAIPreference->GetIntegerPreference(kPreferenceSection, kCopiesKey, &read->copies);
    if (error != kNoErr) {
        return error;
    }
    if (read->presetName.empty()) {
        read->presetName = ai::UnicodeString(kDefaultPreset);
    }
    if (read->copies < 1) {
        read->copies = 1;
    }
    return kNoErr;
}

// Only what the dialog changed is written.
ASErr WritePreferences(const MgdPanel& panel, const PrintPreferences& read) {
    if (panel.mPrintPresetName.compare(read.presetName) != 0) {
        const ASErr error = sAIPreference->PutUnicodeStringPreference(
            kPreferenceSection, kPresetNameKey, panel.mPrintPresetName.as_ASUnicode());
        if (error != kNoErr) {
            return error;
        }
    }
    if (panel.mPrintCopies != read.copies) {
        return sAIPreference->PutIntegerPreference(kPreferenceSection, kCopiesKey,
                                                   panel.mPrintCopies);
    }
    return kNoErr;
}

bool SetIsChosen(ADMListEntryRef set, long command) {
    if (command == kMenuPrintAllSets) {
        return true;
    }
    return command == kMenuPrintSelectedSets && sADMListEntry->IsSelected(set) != 0;
}

// The layers the set's entries hold, sorted for the lookup; -1 for an entry without its record.
ASErr LayersOfSet(ADMListEntryRef set, std::vector<AILayerHandle>* held) {
    held->clear();
    const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
    const int32_t entries = MgdEntryCountOf(layers);
    for (int32_t index = 0; index < entries; ++index) {
        const MgdPanelEntryData* data = MgdEntryData(sADMHierarchyList->IndexEntry(layers, index));
        if (data == nullptr || data->layer == nullptr) {
            return kMgdRefused;
        }
        held->push_back(data->layer);
    }
    std::sort(held->begin(), held->end());
    return kNoErr;
}

// Makes exactly the set's layers visible; *shown counts the document's layers it holds.
ASErr ShowOnlySet(ADMListEntryRef set, int32_t* shown) {
    *shown = 0;
    std::vector<AILayerHandle> held;
    ASErr error = LayersOfSet(set, &held);
    int32_t count = 0;
    if (error == kNoErr) {
        error = sAILayer->CountLayers(&count);
    }
    for (int32_t index = 0; error == kNoErr && index < count; ++index) {
        AILayerHandle layer = nullptr;
        error = sAILayer->GetNthLayer(index, &layer);
        const bool holds = error == kNoErr && std::binary_search(held.begin(), held.end(), layer);
        if (error == kNoErr) {
            error = sAILayer->SetLayerVisible(layer, holds ? 1 : 0);
        }
        *shown += holds ? 1 : 0;
    }
    return error;
}

// The jobs of the run. What ends it is kept apart: a job the host answered with a code, or a
// fault met while a set's layers were being shown, which counts as a failed run as well.
struct JobsOutcome {
    ASErr lastPlay = kNoErr;
    ASErr showing = kNoErr;
};

JobsOutcome PrintJobs(IADMItem item, long command, int32_t copies, AIActionParamValueRef block) {
    JobsOutcome outcome;
    const ADMHierarchyListRef list = MgdSetListOf(item);
    for (int32_t pass = 1; pass <= copies; ++pass) {
        const int32_t sets = MgdEntryCountOf(list);
        for (int32_t index = 0; index < sets; ++index) {
            const ADMListEntryRef set = sADMHierarchyList->IndexEntry(list, index);
            if (!SetIsChosen(set, command)) {
                continue;
            }
            int32_t shown = 0;
            outcome.showing = ShowOnlySet(set, &shown);
            if (outcome.showing != kNoErr) {
                return outcome;
            }
            if (shown > 0) {
                outcome.lastPlay =
                    sAIActionManager->PlayActionEvent(kAIPrintAction, kDialogMode, block);
                if (outcome.lastPlay != kNoErr) {
                    return outcome;
                }
            }
        }
    }
    return outcome;
}

// After a complete run: the document, marked unchanged, is closed and opened again from the
// file saved before the run.
ASErr CloseAndReopen(MgdPanel& panel, const std::string& path, int16_t colorModel) {
    ASErr error = sAIDocument->SetDocumentModified(0);
    if (error != kNoErr) {
        return error;
    }
    MgdActionBlock block;
    error = block.Make();
    if (error == kNoErr) {
        error = sAIActionManager->AIActionSetInteger(block.Get(), kAICloseDocumentAllKey, 0);
    }
    if (error != kNoErr) {
        return error;
    }
    const ASErr closed =
        sAIActionManager->PlayActionEvent(kAICloseDocumentAction, kDialogMode, block.Get());
    error = block.Dispose();
    if (closed != kNoErr) {
        MgdShowUserMessage(panel, kMgdPrintErrorText);
        return closed;
    }
    if (error != kNoErr) {
        return error;
    }
    AIDocumentHandle reopened = nullptr;
    panel.mPrintReopening = 1;
    error = sAIDocumentList->Open(path.c_str(), colorModel, 0, 0, &reopened);
    panel.mPrintReopening = 0;
    return error;
}

} // namespace

void MgdPanel::PrintButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        if (!MgdUserChangedWithDocument(item, notifier)) {
            return;
        }
        // The row the Print button's popup left: all-selected or every set.
        switch (GetThisPointer(item)->mPopupResult) {
        case 1:
            DoPrint(IADMItem(item), kMenuPrintSelectedSets);
            break;
        case 2:
            DoPrint(IADMItem(item), kMenuPrintAllSets);
            break;
        default:
            break;
        }
    } catch (...) {
        // Nothing may pass into the host; what was done before stays.
    }
}

ASErr MgdPanel::DoPrint(IADMItem item, long command) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    PrintPreferences read;
    ASErr error = ReadPreferences(&read);
    if (error != kNoErr) {
        return error;
    }
    panel->mPrintPresetName = read.presetName;
    panel->mPrintCopies = read.copies;
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr || plugin->DoModalPrefs_PrintLayout() != kMgdConfirmItem) {
        return kNoErr;
    }
    error = WritePreferences(*panel, read);
    if (error != kNoErr) {
        return error;
    }

    AIDocumentHandle document = nullptr;
    error = sAIDocument->GetDocument(&document);
    if (error == kNoErr) {
        error = sAIDocumentList->Save(document);
    }
    if (error == kSaveNotDone) {
        return kNoErr;
    }
    if (error != kNoErr) {
        return error;
    }
    const char* savedPath = nullptr;
    error = sAIDocument->GetDocumentFilePath(&savedPath);
    if (error != kNoErr) {
        return error;
    }
    // Kept as the document reported it: the host's text lives only until its next report.
    const std::string path = savedPath != nullptr ? savedPath : "";
    int16_t colorModel = 0;
    error = sAIDocument->GetDocumentColorModel(&colorModel);
    if (error != kNoErr) {
        return error;
    }
    if (colorModel < 0 || colorModel > 2) {
        colorModel = -1;
    }

    MgdActionBlock block;
    error = block.Make();
    if (error == kNoErr) {
        error = sAIActionManager->AIActionSetStringUS(block.Get(), kAIPrintPresetKey,
                                                      panel->mPrintPresetName.as_ASUnicode());
    }
    if (error != kNoErr) {
        return error;
    }
    const JobsOutcome jobs = PrintJobs(item, command, panel->mPrintCopies, block.Get());
    error = block.Dispose();
    if (error != kNoErr) {
        return error;
    }
    if (jobs.lastPlay == kCanceledErr) {
        return kNoErr;
    }
    if (jobs.lastPlay == kBadParameterErr) {
        MgdShowUserMessage(*panel, kMgdPrintParameterErrorText);
        return kBadParameterErr;
    }
    if (jobs.lastPlay != kNoErr || jobs.showing != kNoErr) {
        MgdShowUserMessage(*panel, kMgdPrintErrorText);
        return jobs.lastPlay != kNoErr ? jobs.lastPlay : jobs.showing;
    }
    return CloseAndReopen(*panel, path, colorModel);
}
