// Storage of the sets in the current document's dictionary: the writer, the reader with the
// export command's filter, and the end of every change of the sets.
//
// Eight entries hold the sets. Three byte blocks (set records, name slots, layer records) keep
// every multi-byte field big-endian whatever the processor; three integers count them, one
// names the storage version, one carries an export command into an exported copy.
#include "MgdPanel.h"

#include "MgdCommandMenuId.h"
#include "MgdDocumentLayers.h"
#include "MgdMessages.h"
#include "MgdPanelEntries.h"
#include "MgdProcedureGuard.h"
#include "MgdResourceIds.h"
#include "MgdShownSetsForCopy.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

constexpr int32_t kStoredVersion = 2;
constexpr int32_t kSetRecordBytes = 20;
constexpr int32_t kSetRecordBytesV1 = 16; // no expansion field
constexpr int32_t kLayerRecordBytes = 12;
constexpr int32_t kNameSlotExtra = 9; // the terminating 0 unit and eight reserved units

struct StoredKeys {
    AIDictKey command;
    AIDictKey version;
    AIDictKey setData;
    AIDictKey setCount;
    AIDictKey nameData;
    AIDictKey nameLength;
    AIDictKey layerData;
    AIDictKey layerCount;
};

// All eight keys, made in the order the stored format lists them.
StoredKeys MakeKeys() {
    StoredKeys keys{};
    keys.command = sAIDictionary->Key("Marigold_Key_CommandMenu");
    keys.version = sAIDictionary->Key("Marigold_Key_DocVersion");
    keys.setData = sAIDictionary->Key("Marigold_Key_DocSetData");
    keys.setCount = sAIDictionary->Key("Marigold_Key_DocSetCount");
    keys.nameData = sAIDictionary->Key("Marigold_Key_DocSetNameData");
    keys.nameLength = sAIDictionary->Key("Marigold_Key_DocSetNameLen");
    keys.layerData = sAIDictionary->Key("Marigold_Key_DocLayerData");
    keys.layerCount = sAIDictionary->Key("Marigold_Key_DocLayerCount");
    return keys;
}

// The current document's dictionary, released on every way out.
class HeldDictionary {
public:
    HeldDictionary() = default;
    ~HeldDictionary() {
        if (mRef != nullptr) {
            sAIDictionary->Release(mRef);
        }
    }
    HeldDictionary(const HeldDictionary&) = delete;
    HeldDictionary& operator=(const HeldDictionary&) = delete;

    ASErr Obtain() { return sAIDocument->GetDictionary(&mRef); }
    AIDictionaryRef get() const { return mRef; }

private:
    AIDictionaryRef mRef = nullptr;
};

ASErr DeleteEntries(AIDictionaryRef dictionary, std::initializer_list<AIDictKey> keys) {
    for (const AIDictKey key : keys) {
        const ASErr error = sAIDictionary->DeleteEntry(dictionary, key);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

void PutField(std::vector<uint8_t>& block, std::size_t at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    block[at] = static_cast<uint8_t>(bits >> 24);
    block[at + 1] = static_cast<uint8_t>(bits >> 16);
    block[at + 2] = static_cast<uint8_t>(bits >> 8);
    block[at + 3] = static_cast<uint8_t>(bits);
}

int32_t GetField(const std::vector<uint8_t>& block, std::size_t at) {
    const uint32_t bits = (uint32_t{block[at]} << 24) | (uint32_t{block[at + 1]} << 16) |
                          (uint32_t{block[at + 2]} << 8) | uint32_t{block[at + 3]};
    return static_cast<int32_t>(bits);
}

void AppendUnit(std::vector<uint8_t>& block, ASUnicode unit) {
    block.push_back(static_cast<uint8_t>(unit >> 8));
    block.push_back(static_cast<uint8_t>(unit));
}

ASUnicode GetUnit(const std::vector<uint8_t>& block, std::size_t unit) {
    return static_cast<ASUnicode>((block[2 * unit] << 8) | block[2 * unit + 1]);
}

ASErr WriteBlock(AIDictionaryRef dictionary, AIDictKey key, const std::vector<uint8_t>& block) {
    return sAIDictionary->SetBinaryEntry(dictionary, key, block.data(),
                                         static_cast<int32_t>(block.size()));
}

// One stored entry as the reader found it. An entry of the other kind than the format gives
// it (an integer where a block belongs, or the reverse) is damage of the stored data, not a
// failure of the host: it is read as not sound.
struct StoredInteger {
    bool present = false;
    bool sound = true;
    int32_t value = 0;
};

struct StoredBlock {
    bool present = false;
    bool sound = true;
    std::vector<uint8_t> bytes;
};

ASErr ReadInteger(AIDictionaryRef dictionary, AIDictKey key, StoredInteger* out) {
    out->present = sAIDictionary->IsKnown(dictionary, key) != 0;
    if (!out->present) {
        return kNoErr;
    }
    const ASErr error = sAIDictionary->GetIntegerEntry(dictionary, key, &out->value);
    if (error == kNoErr) {
        return kNoErr;
    }
    int32_t size = 0;
    const ASErr probe = sAIDictionary->GetBinaryEntry(dictionary, key, nullptr, &size);
    if (probe == kNoErr || size > 0) {
        out->sound = false;
        out->value = 0;
        return kNoErr;
    }
    return error;
}

// The block is read whole, at the size the host gives for it, so that no count stored beside
// it decides how much is copied.
ASErr ReadBlock(AIDictionaryRef dictionary, AIDictKey key, StoredBlock* out) {
    out->present = sAIDictionary->IsKnown(dictionary, key) != 0;
    if (!out->present) {
        return kNoErr;
    }
    int32_t size = 0;
    ASErr error = sAIDictionary->GetBinaryEntry(dictionary, key, nullptr, &size);
    if (error == kNoErr) {
        return kNoErr; // an empty block
    }
    if (size <= 0) {
        int32_t value = 0;
        if (sAIDictionary->GetIntegerEntry(dictionary, key, &value) == kNoErr) {
            out->sound = false;
            return kNoErr;
        }
        return error;
    }
    out->bytes.resize(static_cast<std::size_t>(size));
    error = sAIDictionary->GetBinaryEntry(dictionary, key, out->bytes.data(), &size);
    if (error != kNoErr) {
        out->bytes.clear();
        return error;
    }
    out->bytes.resize(std::min(out->bytes.size(), static_cast<std::size_t>(size)));
    return kNoErr;
}

// How many whole records of `recordBytes` both a count and its block vouch for; *damaged is set
// when the two disagree (a count without its block, a block without its count, a negative
// count, a block longer or shorter than the count says, an entry of the wrong kind).
int32_t AgreedRecords(const StoredInteger& count, bool blockPresent, const StoredBlock& block,
                      int32_t recordBytes, bool* damaged) {
    const int32_t counted = count.present && count.sound ? count.value : 0;
    if (!count.sound || counted < 0 || !block.sound || (counted >= 1) != blockPresent) {
        *damaged = true;
    }
    if (counted < 1 || !blockPresent || !block.sound) {
        return 0;
    }
    const auto held = static_cast<int64_t>(block.bytes.size()) / recordBytes;
    if (static_cast<int64_t>(counted) * recordBytes != static_cast<int64_t>(block.bytes.size())) {
        *damaged = true;
    }
    return static_cast<int32_t>(std::min<int64_t>(counted, held));
}

// Builds the stored sets into the list; the list's own rule holds for every set it makes.
class StoredSetReader {
public:
    StoredSetReader(MgdPanel& panel, IADMItem item)
        : mPanel(panel), mItem(item), mDialog(sADMItem->GetDialog(item.GetRef())),
          mList(MgdSetListOf(item)) {}

    ASErr Read();

private:
    ASErr ReadStoredData();
    ASErr BuildSets();
    ASErr BuildLayers(ADMListEntryRef set, const std::vector<int32_t>& records);
    bool KeptByFilter(int32_t position, int32_t selected) const;
    // Deletes the command key whatever happened, shows the damage once, gives back `result`.
    // The stored sets stay held.
    ASErr CleanUp(ASErr result);
    // The end of a read that went through: the command key's deletion decides the answer. The
    // stored sets stay held when they were damaged and not written since.
    ASErr Finish();
    ASErr Close();

    MgdPanel& mPanel;
    IADMItem mItem;
    ADMDialogRef mDialog;
    ADMHierarchyListRef mList;
    HeldDictionary mDictionary;
    StoredKeys mKeys{};
    bool mDamaged = false;
    bool mRewritten = false;  // the filtered read stored the list it kept
    bool mStoredSets = false; // set count, set block, name length and name block all there

    int32_t mCommand = 0;
    int32_t mVersion = 0;
    int32_t mSets = 0;      // set records read
    int32_t mNameUnits = 0; // name units read
    int32_t mLayers = 0;    // layer records read
    StoredBlock mSetData;
    StoredBlock mNameData;
    StoredBlock mLayerData;
};

ASErr StoredSetReader::Close() {
    const ASErr error = sAIDictionary->DeleteEntry(mDictionary.get(), mKeys.command);
    if (mDamaged && mPanel.mExportRunning == 0) {
        MgdShowUserMessage(mPanel, kMgdDamagedSetsText);
    }
    return error;
}

ASErr StoredSetReader::Finish() {
    mPanel.mStoredSetsHeld = mDamaged && !mRewritten ? 1 : 0;
    return Close();
}

ASErr StoredSetReader::CleanUp(ASErr result) {
    Close();
    return result;
}

bool StoredSetReader::KeptByFilter(int32_t position, int32_t selected) const {
    if (mCommand == kMenuExportSelectedSets || mCommand == kMenuExportSelectedSetsLinks) {
        return selected != 0;
    }
    if (mPanel.mKeepSetIndex >= 0 &&
        (mCommand == kMenuExportEachSet || mCommand == kMenuExportEachSetLinks)) {
        return position == mPanel.mKeepSetIndex;
    }
    return true;
}

ASErr StoredSetReader::Read() {
    ASErr error = mDictionary.Obtain();
    if (error != kNoErr) {
        return error;
    }
    mKeys = MakeKeys();

    StoredInteger command;
    error = ReadInteger(mDictionary.get(), mKeys.command, &command);
    if (error != kNoErr) {
        return CleanUp(error);
    }
    mDamaged = mDamaged || !command.sound;
    if (command.present && command.sound) {
        mCommand = command.value;
        if (mCommand < 1) {
            MgdShowErrorAlert(kMgdUnknownCommandText);
            return CleanUp(kNoErr);
        }
    }

    StoredInteger version;
    error = ReadInteger(mDictionary.get(), mKeys.version, &version);
    if (error != kNoErr) {
        return CleanUp(error);
    }
    if (!version.present) {
        return Finish();
    }
    if (!version.sound) {
        mDamaged = true;
        return CleanUp(kNoErr);
    }
    mVersion = version.value;
    if (mVersion != 1 && mVersion != kStoredVersion) {
        MgdShowErrorAlert(kMgdUnknownVersionText);
        return CleanUp(kNoErr);
    }

    error = ReadStoredData();
    if (error != kNoErr) {
        return CleanUp(error);
    }
    if (!mStoredSets) {
        return Finish();
    }
    try {
        error = BuildSets();
    } catch (...) {
        CleanUp(kNoErr);
        throw;
    }
    if (error != kNoErr) {
        return CleanUp(error);
    }

    const bool filtered = mCommand == kMenuExportSelectedSets ||
                          mCommand == kMenuExportSelectedSetsLinks ||
                          (mPanel.mKeepSetIndex >= 0 &&
                           (mCommand == kMenuExportEachSet || mCommand == kMenuExportEachSetLinks));
    if (filtered) {
        error = MgdPanel::PurgeNoneSetLayer(mItem);
        // A linked file that could not be copied is told and its art keeps its link; the export
        // saves the copy all the same, so the sets it keeps are still written into it.
        ASErr linkError = kNoErr;
        if (error == kNoErr &&
            (mCommand == kMenuExportSelectedSetsLinks || mCommand == kMenuExportEachSetLinks)) {
            linkError = MgdPanel::CopyLinkUpdateLayer(mItem);
        }
        // The copy now shows other layers than the document it was saved from: the eyes it
        // stores follow what it shows.
        uint8_t changed = 0;
        if (error == kNoErr) {
            error = MgdPanel::ApplyLayer(mItem, &changed);
        }
        if (error == kNoErr) {
            error = MgdPanel::SaveHierLayerToDocDic(mItem);
            mRewritten = error == kNoErr;
        }
        if (error == kNoErr) {
            sAIUndo->SetKind(1);
            error = sAIDocument->SetDocumentModified(1);
        }
        if (error == kNoErr) {
            error = linkError;
        }
        if (error != kNoErr) {
            return CleanUp(error);
        }
    }
    return Finish();
}

// Reads the counts and blocks in the order the format lists them. Whatever disagrees is
// marked as damage and left out; what agrees is kept.
ASErr StoredSetReader::ReadStoredData() {
    const AIDictionaryRef dictionary = mDictionary.get();
    StoredInteger sets;
    ASErr error = ReadInteger(dictionary, mKeys.setCount, &sets);
    if (error != kNoErr) {
        return error;
    }
    const bool setDataPresent = sAIDictionary->IsKnown(dictionary, mKeys.setData) != 0;
    if (!sets.sound || sets.value < 1 || !setDataPresent) {
        AgreedRecords(sets, setDataPresent, mSetData, kSetRecordBytes, &mDamaged);
        return kNoErr;
    }
    StoredInteger units;
    error = ReadInteger(dictionary, mKeys.nameLength, &units);
    if (error != kNoErr) {
        return error;
    }
    const bool nameDataPresent = sAIDictionary->IsKnown(dictionary, mKeys.nameData) != 0;
    if (!units.sound || units.value < 1 || !nameDataPresent) {
        // Every stored set has a name slot of at least nine units.
        mDamaged = true;
        return kNoErr;
    }
    mStoredSets = true;
    error = ReadBlock(dictionary, mKeys.setData, &mSetData);
    if (error != kNoErr) {
        return error;
    }
    error = ReadBlock(dictionary, mKeys.nameData, &mNameData);
    if (error != kNoErr) {
        return error;
    }
    mSets = AgreedRecords(sets, true, mSetData, mVersion == 1 ? kSetRecordBytesV1 : kSetRecordBytes,
                          &mDamaged);
    mNameUnits = AgreedRecords(units, true, mNameData, 2, &mDamaged);

    StoredInteger layers;
    error = ReadInteger(dictionary, mKeys.layerCount, &layers);
    if (error != kNoErr) {
        return error;
    }
    const bool layerDataPresent = sAIDictionary->IsKnown(dictionary, mKeys.layerData) != 0;
    if (layers.sound && layers.value >= 1 && layerDataPresent) {
        error = ReadBlock(dictionary, mKeys.layerData, &mLayerData);
        if (error != kNoErr) {
            return error;
        }
    }
    mLayers = AgreedRecords(layers, layerDataPresent, mLayerData, kLayerRecordBytes, &mDamaged);
    return kNoErr;
}

ASErr StoredSetReader::BuildSets() {
    const std::size_t recordBytes = mVersion == 1 ? kSetRecordBytesV1 : kSetRecordBytes;
    // The layer records of each stored set, in record order. A record naming no stored set
    // belongs to none.
    std::vector<std::vector<int32_t>> layersOf(static_cast<std::size_t>(mSets));
    for (int32_t record = 0; record < mLayers; ++record) {
        const int32_t set = GetField(mLayerData.bytes, kLayerRecordBytes * std::size_t(record));
        if (set < 0 || set >= mSets) {
            mDamaged = true;
            continue;
        }
        layersOf[static_cast<std::size_t>(set)].push_back(record);
    }

    // Where each name slot starts follows from the lengths before it; once a length is
    // negative no later slot can be found.
    int64_t offset = 0;
    bool slotsLost = false;
    std::vector<ASUnicode> name;
    for (int32_t position = 0; position < mSets; ++position) {
        const std::size_t at = recordBytes * static_cast<std::size_t>(position);
        const int32_t id = GetField(mSetData.bytes, at);
        const int32_t selected = GetField(mSetData.bytes, at + 4);
        const int32_t eyeOn = GetField(mSetData.bytes, at + 8);
        const int32_t length = GetField(mSetData.bytes, at + 12);
        const int expanded = mVersion == 1 ? -1 : (GetField(mSetData.bytes, at + 16) != 0 ? 1 : 0);

        bool nameSound = !slotsLost;
        const int64_t start = offset;
        if (slotsLost) {
        } else if (length < 0) {
            mDamaged = true;
            slotsLost = true;
            nameSound = false;
        } else {
            offset += int64_t{length} + kNameSlotExtra;
            if (length > kMgdNameUnits || offset > mNameUnits) {
                mDamaged = true;
                nameSound = false;
            }
        }
        if (!KeptByFilter(position, selected) || !nameSound) {
            continue;
        }

        name.assign(static_cast<std::size_t>(length) + 1, 0);
        for (int32_t unit = 0; unit < length; ++unit) {
            name[static_cast<std::size_t>(unit)] =
                GetUnit(mNameData.bytes, static_cast<std::size_t>(start + unit));
        }
        ADMListEntryRef set = nullptr;
        ASErr error = MgdAppendRestoredSet(mPanel, mDialog, mList, id, selected != 0, expanded,
                                           name.data(), &set);
        if (error != kNoErr) {
            return error;
        }
        const ADMItemRef eye = MgdEntryData(set)->item;
        const std::vector<int32_t>& records = layersOf[static_cast<std::size_t>(position)];
        if (records.empty()) {
            sADMItem->SetPictureID(eye, kMgdEyeOffPictureID, nullptr);
            sADMItem->Enable(eye, 0);
            continue;
        }
        sADMItem->SetPictureID(eye, eyeOn != 0 ? kMgdEyeOnPictureID : kMgdEyeOffPictureID, nullptr);
        error = BuildLayers(set, records);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

ASErr StoredSetReader::BuildLayers(ADMListEntryRef set, const std::vector<int32_t>& records) {
    const ADMHierarchyListRef layers = MgdCreateLayerList(set);
    // A set none of whose layers the document still holds keeps the list's rule: no child
    // list, its eye off and disabled.
    const MgdSettleIfNoLayers settle(set);
    for (const int32_t record : records) {
        const std::size_t at = kLayerRecordBytes * static_cast<std::size_t>(record);
        AILayerHandle layer = nullptr;
        sAILayer->GetNthLayer(GetField(mLayerData.bytes, at + 4), &layer);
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
        error = MgdAppendRestoredLayer(mPanel, mDialog, layers, GetField(mLayerData.bytes, at + 8),
                                       layer, title, visible != 0 ? 1 : 0);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

// The entries that hold the sets, without the command key, in the stored format's order.
std::vector<AIDictKey> SetKeys() {
    const StoredKeys keys = MakeKeys();
    return {keys.version,    keys.setData,   keys.setCount,  keys.nameData,
            keys.nameLength, keys.layerData, keys.layerCount};
}

using RawEntry = MgdShownSetsForCopy::Entry;

// An entry as it stands, of whichever kind.
ASErr ReadRaw(AIDictionaryRef dictionary, AIDictKey key, RawEntry* out) {
    *out = RawEntry{};
    if (sAIDictionary->IsKnown(dictionary, key) == 0) {
        return kNoErr;
    }
    const ASErr error = sAIDictionary->GetIntegerEntry(dictionary, key, &out->value);
    if (error == kNoErr) {
        out->kind = RawEntry::Kind::Integer;
        return kNoErr;
    }
    StoredBlock block;
    const ASErr blockError = ReadBlock(dictionary, key, &block);
    if (blockError != kNoErr) {
        return blockError;
    }
    if (!block.sound) {
        return error;
    }
    out->kind = RawEntry::Kind::Bytes;
    out->bytes = std::move(block.bytes);
    return kNoErr;
}

ASErr WriteRaw(AIDictionaryRef dictionary, AIDictKey key, const RawEntry& entry) {
    switch (entry.kind) {
    case RawEntry::Kind::Integer:
        return sAIDictionary->SetIntegerEntry(dictionary, key, entry.value);
    case RawEntry::Kind::Bytes:
        return WriteBlock(dictionary, key, entry.bytes);
    case RawEntry::Kind::Absent:
        break;
    }
    return sAIDictionary->DeleteEntry(dictionary, key);
}

} // namespace

ASErr MgdShownSetsForCopy::Store() {
    if (MgdPanel::GetThisPointer(mItem.GetRef())->mStoredSetsHeld == 0) {
        return kNoErr;
    }
    {
        HeldDictionary held;
        ASErr error = held.Obtain();
        if (error != kNoErr) {
            return error;
        }
        std::vector<Entry> entries;
        for (const AIDictKey key : SetKeys()) {
            entries.emplace_back();
            if ((error = ReadRaw(held.get(), key, &entries.back())) != kNoErr) {
                return error;
            }
        }
        mEntries = std::move(entries);
    }
    mStored = true;
    const ASErr error = MgdPanel::SaveHierLayerToDocDic(mItem);
    if (error != kNoErr) {
        Restore();
    }
    return error;
}

ASErr MgdShownSetsForCopy::Restore() {
    if (!mStored) {
        return kNoErr;
    }
    mStored = false;
    HeldDictionary held;
    ASErr error = held.Obtain();
    const std::vector<AIDictKey> keys = SetKeys();
    for (std::size_t n = 0; n < keys.size() && error == kNoErr; ++n) {
        error = WriteRaw(held.get(), keys[n], mEntries[n]);
    }
    return error;
}

MgdShownSetsForCopy::~MgdShownSetsForCopy() {
    Restore();
}

bool MgdStoredLayersMoved(IADMItem listItem) {
    // Without a document there is no dictionary to ask.
    if (!MgdAnyDocumentOpen()) {
        return false;
    }
    const ADMHierarchyListRef list = MgdSetListOf(listItem);
    HeldDictionary held;
    if (held.Obtain() != kNoErr) {
        return false;
    }
    StoredBlock stored;
    if (ReadBlock(held.get(), MakeKeys().layerData, &stored) != kNoErr || !stored.sound) {
        return false;
    }
    // One walk of the document's layers answers every record's index.
    MgdDocumentLayers document;
    const ASErr error = document.Collect();
    if (error != kNoErr) {
        throw ai::Error(error);
    }
    bool moved = false;
    std::size_t at = 0;
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    for (int32_t index = 0; index < sets; ++index) {
        const ADMHierarchyListRef layers =
            sADMListEntry->GetChildList(sADMHierarchyList->IndexEntry(list, index));
        const int32_t count = layers != nullptr ? sADMHierarchyList->NumberOfEntries(layers) : 0;
        for (int32_t position = 0; position < count; ++position, at += kLayerRecordBytes) {
            const MgdPanelEntryData* data =
                MgdEntryData(sADMHierarchyList->IndexEntry(layers, position));
            // Records that stand for other entries are not this question's to answer.
            if (at + kLayerRecordBytes > stored.bytes.size() || data == nullptr ||
                GetField(stored.bytes, at) != index || GetField(stored.bytes, at + 8) != position) {
                return false;
            }
            moved = moved || GetField(stored.bytes, at + 4) != document.IndexOf(data->layer);
        }
    }
    return moved && at == stored.bytes.size();
}

ASErr MgdPanel::SaveHierLayerToDocDic(IADMItem item) {
    GetThisPointer(item.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(item);
    HeldDictionary held;
    ASErr error = held.Obtain();
    if (error != kNoErr) {
        return error;
    }
    const AIDictionaryRef dictionary = held.get();
    const StoredKeys keys = MakeKeys();
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets < 1) {
        return DeleteEntries(dictionary,
                             {keys.command, keys.version, keys.setData, keys.setCount,
                              keys.nameData, keys.nameLength, keys.layerData, keys.layerCount});
    }
    error = sAIDictionary->SetIntegerEntry(dictionary, keys.version, kStoredVersion);
    if (error != kNoErr) {
        return error;
    }

    std::vector<uint8_t> setData(static_cast<std::size_t>(sets) * kSetRecordBytes);
    std::vector<uint8_t> nameData;
    int32_t layerEntries = 0;
    for (int32_t index = 0; index < sets; ++index) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(list, index);
        const MgdPanelEntryData* data = MgdEntryData(set);
        if (data == nullptr || data->item == nullptr) {
            return kMgdRefused;
        }
        ASUnicode text[kMgdNameUnits + 1] = {};
        sADMListEntry->GetTextW(set, text, kMgdNameUnits);
        text[kMgdNameUnits] = 0;
        int32_t length = 0;
        while (text[length] != 0) {
            ++length;
        }
        int32_t picture = 0;
        sADMItem->GetPictureID(data->item, &picture, nullptr);
        const std::size_t at = static_cast<std::size_t>(index) * kSetRecordBytes;
        PutField(setData, at, index);
        PutField(setData, at + 4, sADMListEntry->IsSelected(set) != 0 ? 1 : 0);
        PutField(setData, at + 8, picture == kMgdEyeOnPictureID ? 1 : 0);
        PutField(setData, at + 12, length);
        PutField(setData, at + 16, sADMListEntry->IsExpanded(set) != 0 ? 1 : 0);
        for (int32_t unit = 0; unit < length; ++unit) {
            AppendUnit(nameData, text[unit]);
        }
        for (int32_t unit = 0; unit < kNameSlotExtra; ++unit) {
            AppendUnit(nameData, 0);
        }
        layerEntries += MgdLayerEntryCount(set);
    }
    if ((error = WriteBlock(dictionary, keys.setData, setData)) != kNoErr ||
        (error = sAIDictionary->SetIntegerEntry(dictionary, keys.setCount, sets)) != kNoErr ||
        (error = WriteBlock(dictionary, keys.nameData, nameData)) != kNoErr ||
        (error = sAIDictionary->SetIntegerEntry(
             dictionary, keys.nameLength, static_cast<int32_t>(nameData.size() / 2))) != kNoErr) {
        return error;
    }
    if (layerEntries < 1) {
        return DeleteEntries(dictionary, {keys.layerData, keys.layerCount});
    }

    // One walk of the document's layers answers every layer entry's index.
    MgdDocumentLayers document;
    if ((error = document.Collect()) != kNoErr) {
        return error;
    }
    std::vector<uint8_t> layerData(static_cast<std::size_t>(layerEntries) * kLayerRecordBytes);
    std::size_t at = 0;
    error = MgdForEachLayerRecord(
        list, [&](int32_t set, int32_t position, const MgdPanelEntryData& data) {
            PutField(layerData, at, set);
            PutField(layerData, at + 4, document.IndexOf(data.layer));
            PutField(layerData, at + 8, position);
            at += kLayerRecordBytes;
            return kNoErr;
        });
    if (error != kNoErr) {
        return error;
    }
    if ((error = WriteBlock(dictionary, keys.layerData, layerData)) != kNoErr) {
        return error;
    }
    return sAIDictionary->SetIntegerEntry(dictionary, keys.layerCount, layerEntries);
}

ASErr MgdPanel::CreateHierLayerFromDocDic(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    if (panel->mEyeItemCount != 0 || panel->mLayerItemCount != 0) {
        MgdShowErrorAlert(kMgdNotClearedText);
        throw ai::Error(kCantHappenErr);
    }
    // Held until the read shows that the list holds everything the document stores.
    panel->mStoredSetsHeld = 1;
    StoredSetReader reader(*panel, item);
    return reader.Read();
}

ASErr MgdPanel::SaveCommandToDocDic(ADMItemRef, int32_t command) {
    HeldDictionary held;
    const ASErr error = held.Obtain();
    if (error != kNoErr) {
        return error;
    }
    return sAIDictionary->SetIntegerEntry(held.get(),
                                          sAIDictionary->Key("Marigold_Key_CommandMenu"), command);
}

ASErr MgdPanel::FinishSetCommand(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ASErr error = SaveHierLayerToDocDic(item);
    if (error != kNoErr) {
        return error;
    }
    panel->mStoredSetsHeld = 0;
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
