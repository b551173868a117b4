// Storage of the sets in the current document's dictionary: the reader that builds the stored
// sets into the list, with the export command's filter, the writer that walks the list, and the
// end of every change of the sets. The stored form itself is storage/MgdDocSetFormat.h's, its
// entries storage/MgdDocSetDictionary.h's; the list stored for the time a copy of the document
// is written is MgdShownSetsForCopy.cpp's.
#include "MgdPanelStorage.h"

#include "MgdDocumentLayers.h"
#include "MgdMessages.h"
#include "MgdPanel.h"
#include "MgdPanelEntries.h"
#include "MgdPanelExportCopy.h"
#include "MgdProcedureGuard.h"
#include "MgdResourceIds.h"
#include "storage/MgdDocSetDictionary.h"
#include "storage/MgdDocSetFormat.h"
#include "storage/MgdExportCommand.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Builds the stored sets into the list; the list's own rule holds for every set it makes.
class StoredSetReader {
public:
    StoredSetReader(MgdPanel& panel, IADMItem item)
        : mPanel(panel), mItem(item), mDialog(sADMItem->GetDialog(item.GetRef())),
          mList(MgdSetListOf(item)) {}

    ASErr Read();

private:
    // The set count and the name length, and both blocks when their counts speak for them;
    // *complete tells whether they all did. Then the layer count, and its block when the count
    // speaks for it.
    ASErr ReadSetEntries(MgdDocSetEntries* entries, bool* complete);
    ASErr ReadLayerEntries(MgdDocSetEntries* entries);
    ASErr BuildSets(const MgdDocSets& stored, const MgdExportFilter& filter);
    ASErr BuildLayers(ADMListEntryRef set, const std::vector<MgdDocLayerRecord>& records);
    // Deletes the command key whatever happened, shows the damage once, gives back `result`.
    // The stored sets stay held.
    ASErr CleanUp(ASErr result);
    // The end of a read that went through: the command key's deletion decides the answer. The
    // stored sets stay held when they were damaged and not written since.
    ASErr Finish();
    ASErr Close();
    // Whether any entry of the sets, the command key aside, is in the dictionary.
    bool SetEntriesPresent() const;

    MgdPanel& mPanel;
    IADMItem mItem;
    ADMDialogRef mDialog;
    ADMHierarchyListRef mList;
    MgdHeldDictionary mDictionary;
    MgdDocSetKeys mKeys{};
    bool mDamaged = false;
    bool mRewritten = false; // the filtered read stored the list it kept
    int32_t mVersion = 0;
};

// Whether the document is still open; a list that cannot be read keeps it.
bool StillOpen(AIDocumentHandle document) {
    int32_t documents = 0;
    sAIDocumentList->Count(&documents);
    for (int32_t n = 0; n < documents; ++n) {
        AIDocumentHandle open = nullptr;
        if (sAIDocumentList->GetNthDocument(&open, n) != kNoErr || open == document) {
            return true;
        }
    }
    return false;
}

// The damage is told when the user opens the document: a return to it, or Print opening it
// again after its jobs, reads the same sets the user was told of.
void TellDamage(MgdPanel& panel) {
    AIDocumentHandle document = nullptr;
    if (sAIDocument->GetDocument(&document) != kNoErr) {
        MgdShowUserMessage(panel, kMgdDamagedSetsText);
        return;
    }
    std::vector<AIDocumentHandle>& told = panel.mDamageTold;
    std::erase_if(told, [](AIDocumentHandle seen) { return !StillOpen(seen); });
    if (std::find(told.begin(), told.end(), document) != told.end()) {
        return;
    }
    told.push_back(document);
    if (panel.mPrintReopening == 0) {
        MgdShowUserMessage(panel, kMgdDamagedSetsText);
    }
}

ASErr StoredSetReader::Close() {
    const ASErr error = sAIDictionary->DeleteEntry(mDictionary.get(), mKeys.command);
    if (mDamaged && mPanel.mExportRunning == 0) {
        TellDamage(mPanel);
    }
    return error;
}

bool StoredSetReader::SetEntriesPresent() const {
    for (const AIDictKey key : MgdDocSetEntryKeys()) {
        if (sAIDictionary->IsKnown(mDictionary.get(), key) != 0) {
            return true;
        }
    }
    return false;
}

ASErr StoredSetReader::Finish() {
    mPanel.mStoredSetsHeld = mDamaged && !mRewritten ? 1 : 0;
    return Close();
}

ASErr StoredSetReader::CleanUp(ASErr result) {
    Close();
    return result;
}

ASErr StoredSetReader::Read() {
    ASErr error = mDictionary.Obtain();
    if (error != kNoErr) {
        return error;
    }
    mKeys = MgdMakeDocSetKeys();

    MgdDocInteger command;
    error = MgdReadDocInteger(mDictionary.get(), mKeys.command, &command);
    if (error != kNoErr) {
        return CleanUp(error);
    }
    mDamaged = mDamaged || !command.sound;
    int32_t commandValue = 0;
    if (command.present && command.sound) {
        commandValue = command.value;
        if (commandValue < 1) {
            MgdShowErrorAlert(kMgdUnknownCommandText);
            return CleanUp(kNoErr);
        }
    }

    MgdDocInteger version;
    error = MgdReadDocInteger(mDictionary.get(), mKeys.version, &version);
    if (error != kNoErr) {
        return CleanUp(error);
    }
    if (!version.present) {
        // Set entries without the version that tells how to read them: what the user stored
        // is not to be lost at the next write of an empty list.
        mDamaged = mDamaged || SetEntriesPresent();
        return Finish();
    }
    if (!version.sound) {
        mDamaged = true;
        return CleanUp(kNoErr);
    }
    mVersion = version.value;
    if (mVersion != 1 && mVersion != kMgdDocSetVersion) {
        MgdShowErrorAlert(kMgdUnknownVersionText);
        return CleanUp(kNoErr);
    }

    MgdDocSetEntries entries;
    entries.version = mVersion;
    bool complete = false;
    error = ReadSetEntries(&entries, &complete);
    if (error != kNoErr) {
        return CleanUp(error);
    }
    if (complete && (error = ReadLayerEntries(&entries)) != kNoErr) {
        // The sets' own entries were read whole: what disagrees in them is told all the same.
        entries.layerCount = MgdDocInteger{};
        entries.layerData = MgdDocBlock{};
        mDamaged = mDamaged || MgdDecodeDocSets(entries).recordsDamaged;
        return CleanUp(error);
    }
    const MgdDocSets stored = MgdDecodeDocSets(entries);
    mDamaged = mDamaged || stored.recordsDamaged;
    if (!stored.stored) {
        return Finish();
    }
    const MgdExportFilter filter(commandValue, mPanel.mKeepSetIndex);
    try {
        error = BuildSets(stored, filter);
    } catch (...) {
        CleanUp(kNoErr);
        throw;
    }
    if (error != kNoErr) {
        return CleanUp(error);
    }
    if (filter.Filters()) {
        error = MgdPrepareExportCopy(mItem, filter, &mRewritten);
        if (error != kNoErr) {
            return CleanUp(error);
        }
    }
    return Finish();
}

ASErr StoredSetReader::ReadSetEntries(MgdDocSetEntries* entries, bool* complete) {
    const AIDictionaryRef dictionary = mDictionary.get();
    ASErr error = MgdReadDocInteger(dictionary, mKeys.setCount, &entries->setCount);
    if (error != kNoErr) {
        return error;
    }
    entries->setData.present = sAIDictionary->IsKnown(dictionary, mKeys.setData) != 0;
    if (!MgdCountSpeaksForBlock(entries->setCount, entries->setData.present)) {
        return kNoErr;
    }
    error = MgdReadDocInteger(dictionary, mKeys.nameLength, &entries->nameUnits);
    if (error != kNoErr) {
        return error;
    }
    entries->nameData.present = sAIDictionary->IsKnown(dictionary, mKeys.nameData) != 0;
    if (!MgdCountSpeaksForBlock(entries->nameUnits, entries->nameData.present)) {
        return kNoErr;
    }
    *complete = true;
    error = MgdReadDocBlock(dictionary, mKeys.setData, &entries->setData);
    if (error != kNoErr) {
        return error;
    }
    return MgdReadDocBlock(dictionary, mKeys.nameData, &entries->nameData);
}

ASErr StoredSetReader::ReadLayerEntries(MgdDocSetEntries* entries) {
    const AIDictionaryRef dictionary = mDictionary.get();
    const ASErr error = MgdReadDocInteger(dictionary, mKeys.layerCount, &entries->layerCount);
    if (error != kNoErr) {
        return error;
    }
    entries->layerData.present = sAIDictionary->IsKnown(dictionary, mKeys.layerData) != 0;
    if (!MgdCountSpeaksForBlock(entries->layerCount, entries->layerData.present)) {
        return kNoErr;
    }
    return MgdReadDocBlock(dictionary, mKeys.layerData, &entries->layerData);
}

ASErr StoredSetReader::BuildSets(const MgdDocSets& stored, const MgdExportFilter& filter) {
    // The layer records of each stored set, in record order.
    std::vector<std::vector<MgdDocLayerRecord>> layersOf(stored.sets.size());
    for (const MgdDocLayerRecord& layer : stored.layers) {
        layersOf[static_cast<std::size_t>(layer.setIndex)].push_back(layer);
    }
    std::vector<ASUnicode> name;
    for (std::size_t position = 0; position < stored.sets.size(); ++position) {
        const MgdDocSetRecord& record = stored.sets[position];
        const std::optional<MgdDocSetName>& storedName = stored.names[position];
        mDamaged = mDamaged || !storedName;
        if (!filter.Keeps(static_cast<int32_t>(position), record.selected != 0) || !storedName) {
            continue;
        }
        name.assign(storedName->units.begin(), storedName->units.end());
        name.push_back(0);
        const int expanded = mVersion == 1 ? -1 : (record.expanded != 0 ? 1 : 0);
        ADMListEntryRef set = nullptr;
        ASErr error = MgdAppendRestoredSet(mPanel, mDialog, mList, record.setIndex,
                                           record.selected != 0, expanded, name.data(), &set);
        if (error != kNoErr) {
            return error;
        }
        const ADMItemRef eye = MgdEntryData(set)->item;
        const std::vector<MgdDocLayerRecord>& records = layersOf[position];
        if (records.empty()) {
            sADMItem->SetPictureID(eye, kMgdEyeOffPictureID, nullptr);
            sADMItem->Enable(eye, 0);
            continue;
        }
        sADMItem->SetPictureID(eye, record.eyeOn != 0 ? kMgdEyeOnPictureID : kMgdEyeOffPictureID,
                               nullptr);
        error = BuildLayers(set, records);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

ASErr StoredSetReader::BuildLayers(ADMListEntryRef set,
                                   const std::vector<MgdDocLayerRecord>& records) {
    const ADMHierarchyListRef layers = MgdCreateLayerList(set);
    // A set none of whose layers the document still holds keeps the list's rule: no child
    // list, its eye off and disabled.
    const MgdSettleIfNoLayers settle(set);
    for (const MgdDocLayerRecord& record : records) {
        AILayerHandle layer = nullptr;
        sAILayer->GetNthLayer(record.layerIndex, &layer);
        if (layer == nullptr) {
            continue;
        }
        // Everything the host may refuse is asked before the entry exists.
        ai::UnicodeString title;
        ASErr error = MgdLayerTitle(layer, &title);
        if (error != kNoErr) {
            return error;
        }
        ASBoolean visible = 0;
        error = sAILayer->GetLayerVisible(layer, &visible);
        if (error != kNoErr) {
            return error;
        }
        error = MgdAppendRestoredLayer(mPanel, mDialog, layers, record.indexInSet, layer, title,
                                       visible != 0 ? 1 : 0);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

} // namespace

bool MgdStoredLayersMoved(IADMItem listItem) {
    // Without a document there is no dictionary to ask.
    if (!MgdAnyDocumentOpen()) {
        return false;
    }
    const ADMHierarchyListRef list = MgdSetListOf(listItem);
    MgdHeldDictionary held;
    if (held.Obtain() != kNoErr) {
        return false;
    }
    MgdDocBlock stored;
    if (MgdReadDocBlock(held.get(), MgdMakeDocSetKeys().layerData, &stored) != kNoErr ||
        !stored.sound) {
        return false;
    }
    // One walk of the document's layers answers every record's index.
    MgdDocumentLayers document;
    const ASErr error = document.Collect();
    if (error != kNoErr) {
        throw ai::Error(error);
    }
    std::vector<MgdDocLayerRecord> records;
    const bool whole = MgdDecodeLayerRecords(stored.bytes, &records);
    bool moved = false;
    std::size_t record = 0;
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    for (int32_t index = 0; index < sets; ++index) {
        const ADMHierarchyListRef layers =
            sADMListEntry->GetChildList(sADMHierarchyList->IndexEntry(list, index));
        const int32_t count = MgdEntryCountOf(layers);
        for (int32_t position = 0; position < count; ++position, ++record) {
            const MgdPanelEntryData* data =
                MgdEntryData(sADMHierarchyList->IndexEntry(layers, position));
            // Records that stand for other entries are not this question's to answer.
            if (record >= records.size() || data == nullptr || records[record].setIndex != index ||
                records[record].indexInSet != position) {
                return false;
            }
            moved =
                moved || records[record].layerIndex != MgdPanel::GetLayerNth(document, data->layer);
        }
    }
    return moved && whole && record == records.size();
}

ASErr MgdPanel::SaveHierLayerToDocDic(IADMItem item) {
    MgdRequirePanel(item.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(item);
    MgdHeldDictionary held;
    ASErr error = held.Obtain();
    if (error != kNoErr) {
        return error;
    }
    const AIDictionaryRef dictionary = held.get();
    const MgdDocSetKeys keys = MgdMakeDocSetKeys();
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets < 1) {
        return MgdDeleteDocEntries(dictionary, {keys.command, keys.version, keys.setData,
                                                keys.setCount, keys.nameData, keys.nameLength,
                                                keys.layerData, keys.layerCount});
    }
    error = sAIDictionary->SetIntegerEntry(dictionary, keys.version, kMgdDocSetVersion);
    if (error != kNoErr) {
        return error;
    }

    MgdDocSetEncoder encoder;
    int32_t layerEntries = 0;
    for (int32_t index = 0; index < sets; ++index) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(list, index);
        MgdSetEntryState state;
        if ((error = MgdReadSetEntryState(set, &state)) != kNoErr) {
            return error;
        }
        MgdDocSetName name;
        for (const ASUnicode* unit = state.name; *unit != 0; ++unit) {
            name.units.push_back(*unit);
        }
        MgdDocSetRecord record;
        record.setIndex = index;
        record.selected = state.selected;
        record.eyeOn = state.eyeOn;
        record.expanded = state.expanded;
        encoder.AddSet(record, name);
        layerEntries += MgdLayerEntryCount(set);
    }
    if ((error = MgdWriteDocBlock(dictionary, keys.setData, encoder.SetData())) != kNoErr ||
        (error = sAIDictionary->SetIntegerEntry(dictionary, keys.setCount, encoder.SetCount())) !=
            kNoErr ||
        (error = MgdWriteDocBlock(dictionary, keys.nameData, encoder.NameData())) != kNoErr ||
        (error = sAIDictionary->SetIntegerEntry(dictionary, keys.nameLength,
                                                encoder.NameUnits())) != kNoErr) {
        return error;
    }
    if (layerEntries < 1) {
        return MgdDeleteDocEntries(dictionary, {keys.layerData, keys.layerCount});
    }

    // One walk of the document's layers answers every layer entry's index.
    MgdDocumentLayers document;
    if ((error = document.Collect()) != kNoErr) {
        return error;
    }
    error = MgdForEachLayerRecord(
        list, [&](int32_t set, int32_t position, const MgdPanelEntryData& data) {
            encoder.AddLayer(
                MgdDocLayerRecord{set, MgdPanel::GetLayerNth(document, data.layer), position});
            return kNoErr;
        });
    if (error != kNoErr) {
        return error;
    }
    if ((error = MgdWriteDocBlock(dictionary, keys.layerData, encoder.LayerData())) != kNoErr) {
        return error;
    }
    return sAIDictionary->SetIntegerEntry(dictionary, keys.layerCount, encoder.LayerCount());
}

ASErr MgdPanel::CreateHierLayerFromDocDic(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    if (panel->mEyeItemCount != 0 || panel->mLayerItemCount != 0) {
        MgdShowErrorAlert(kMgdNotClearedText);
        throw ai::Error(kCantHappenErr);
    }
    // Held until the read shows that the list holds everything the document stores.
    panel->mStoredSetsHeld = 1;
    panel->mHeldLayers.Drop();
    StoredSetReader reader(*panel, item);
    const ASErr error = reader.Read();
    if (panel->mStoredSetsHeld == 0) {
        return error;
    }
    // Taken while the document's layers still stand where the stored records say.
    const ASErr taken = panel->mHeldLayers.Take();
    return error != kNoErr ? error : taken;
}

ASErr MgdPanel::SaveCommandToDocDic(int32_t command) {
    return MgdWriteExportCommand(command);
}

ASErr MgdPanel::FinishSetCommand(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ASErr error = SaveHierLayerToDocDic(item);
    if (error != kNoErr) {
        return error;
    }
    panel->mStoredSetsHeld = 0;
    panel->mHeldLayers.Drop();
    sAIUndo->SetKind(1);
    return sAIDocument->SetDocumentModified(1);
}

ASErr MgdPanel::FinishFollowingChange(IADMItem item) {
    if (GetThisPointer(item.GetRef())->mStoredSetsHeld == 0) {
        return FinishSetCommand(item);
    }
    sAIUndo->SetKind(1);
    return sAIDocument->SetDocumentModified(1);
}
