/*
 * Names the sets' dictionary keys, and reads and writes their entries in the current document's
 * dictionary, reporting an entry of the wrong kind in the result instead of failing.
 * MgdHeldDictionary obtains the document's dictionary and releases it when it leaves scope; each
 * read or write works on the reference a holder gives it. The integer and block reads set present
 * first, and then either fill in the value or mark the entry not sound. MgdReadDocEntry and
 * MgdWriteDocEntry save and put back an entry of either kind, so a caller can return the
 * dictionary to exactly what it held.
 */
#include "MgdDocSetDictionary.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr const char* kCommandKey = "Marigold_Key_CommandMenu";

// The command key is made only here, so the key table and the export command's write and delete
// all name the same entry.
AIDictKey CommandKey() {
    return sAIDictionary->Key(kCommandKey);
}

} // namespace

MgdDocSetKeys MgdMakeDocSetKeys() {
    MgdDocSetKeys keys{};
    keys.command = CommandKey();
    keys.version = sAIDictionary->Key("Marigold_Key_DocVersion");
    keys.setData = sAIDictionary->Key("Marigold_Key_DocSetData");
    keys.setCount = sAIDictionary->Key("Marigold_Key_DocSetCount");
    keys.nameData = sAIDictionary->Key("Marigold_Key_DocSetNameData");
    keys.nameLength = sAIDictionary->Key("Marigold_Key_DocSetNameLen");
    keys.layerData = sAIDictionary->Key("Marigold_Key_DocLayerData");
    keys.layerCount = sAIDictionary->Key("Marigold_Key_DocLayerCount");
    return keys;
}

// Leaves out the command key, which the export writes and deletes on its own; the order follows
// MgdMakeDocSetKeys, and MgdShownSetsForCopy pairs this vector with its saved entries index by
// index.
std::vector<AIDictKey> MgdDocSetEntryKeys() {
    const MgdDocSetKeys keys = MgdMakeDocSetKeys();
    return {keys.version,    keys.setData,   keys.setCount,  keys.nameData,
            keys.nameLength, keys.layerData, keys.layerCount};
}

MgdHeldDictionary::~MgdHeldDictionary() {
    // mRef stays null unless Obtain filled it, so a holder that was never obtained releases
    // nothing.
    if (mRef != nullptr) {
        sAIDictionary->Release(mRef);
    }
}

ASErr MgdHeldDictionary::Obtain() {
    return sAIDocument->GetDictionary(&mRef);
}

ASErr MgdReadDocInteger(AIDictionaryRef dictionary, AIDictKey key, MgdDocInteger* out) {
    // present is set before anything else, so an absent key answers kNoErr and leaves value and
    // sound as the caller had them.
    out->present = sAIDictionary->IsKnown(dictionary, key) != 0;
    if (!out->present) {
        return kNoErr;
    }
    const ASErr error = sAIDictionary->GetIntegerEntry(dictionary, key, &out->value);
    if (error == kNoErr) {
        return kNoErr;
    }
    // The integer read failed. A size query for a binary entry tells apart a block stored under
    // this key (the query succeeds or reports a size), which is not sound, and a failure of the
    // host, which is answered with the integer read's error.
    int32_t size = 0;
    const ASErr probe = sAIDictionary->GetBinaryEntry(dictionary, key, nullptr, &size);
    if (probe == kNoErr || size > 0) {
        out->sound = false;
        out->value = 0;
        return kNoErr;
    }
    return error;
}

ASErr MgdReadDocBlock(AIDictionaryRef dictionary, AIDictKey key, MgdDocBlock* out) {
    out->present = sAIDictionary->IsKnown(dictionary, key) != 0;
    if (!out->present) {
        return kNoErr;
    }
    int32_t size = 0;
    ASErr error = sAIDictionary->GetBinaryEntry(dictionary, key, nullptr, &size);
    if (error == kNoErr) {
        return kNoErr; // an empty block
    }
    // The size query failed and gave no size: if the key holds an integer, the entry is of the
    // wrong kind and not sound; otherwise the host's error is answered.
    if (size <= 0) {
        int32_t value = 0;
        if (sAIDictionary->GetIntegerEntry(dictionary, key, &value) == kNoErr) {
            out->sound = false;
            return kNoErr;
        }
        return error;
    }
    // Reached only when the size query failed but still reported a size; the block is then read at
    // that size.
    out->bytes.resize(static_cast<std::size_t>(size));
    error = sAIDictionary->GetBinaryEntry(dictionary, key, out->bytes.data(), &size);
    if (error != kNoErr) {
        out->bytes.clear();
        return error;
    }
    // The second read may report fewer bytes than the first; the block is trimmed to that count,
    // and a larger report cannot make it grow.
    out->bytes.resize(std::min(out->bytes.size(), static_cast<std::size_t>(size)));
    return kNoErr;
}

ASErr MgdWriteDocBlock(AIDictionaryRef dictionary, AIDictKey key, const MgdDocBytes& block) {
    return sAIDictionary->SetBinaryEntry(dictionary, key, block.data(),
                                         static_cast<int32_t>(block.size()));
}

ASErr MgdDeleteDocEntries(AIDictionaryRef dictionary, std::initializer_list<AIDictKey> keys) {
    for (const AIDictKey key : keys) {
        const ASErr error = sAIDictionary->DeleteEntry(dictionary, key);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

ASErr MgdReadDocEntry(AIDictionaryRef dictionary, AIDictKey key, MgdDocEntry* out) {
    *out = MgdDocEntry{};
    if (sAIDictionary->IsKnown(dictionary, key) == 0) {
        return kNoErr;
    }
    // The integer kind is tried first and the block kind next; an entry that is neither answers
    // the integer read's error, so no kind is guessed.
    const ASErr error = sAIDictionary->GetIntegerEntry(dictionary, key, &out->value);
    if (error == kNoErr) {
        out->kind = MgdDocEntry::Kind::Integer;
        return kNoErr;
    }
    MgdDocBlock block;
    const ASErr blockError = MgdReadDocBlock(dictionary, key, &block);
    if (blockError != kNoErr) {
        return blockError;
    }
    if (!block.sound) {
        return error;
    }
    out->kind = MgdDocEntry::Kind::Bytes;
    out->bytes = std::move(block.bytes);
    return kNoErr;
}

ASErr MgdWriteDocEntry(AIDictionaryRef dictionary, AIDictKey key, const MgdDocEntry& entry) {
    switch (entry.kind) {
    case MgdDocEntry::Kind::Integer:
        return sAIDictionary->SetIntegerEntry(dictionary, key, entry.value);
    case MgdDocEntry::Kind::Bytes:
        return MgdWriteDocBlock(dictionary, key, entry.bytes);
    case MgdDocEntry::Kind::Absent:
        // An absent entry falls out of the switch to the delete, which removes what the write
        // replaced.
        break;
    }
    return sAIDictionary->DeleteEntry(dictionary, key);
}

ASErr MgdWriteExportCommand(int32_t command) {
    MgdHeldDictionary held;
    const ASErr error = held.Obtain();
    if (error != kNoErr) {
        return error;
    }
    // Uses the same key that MgdMakeDocSetKeys gives as command, the one StoredSetReader deletes
    // when it finishes a read.
    return sAIDictionary->SetIntegerEntry(held.get(), CommandKey(), command);
}

ASErr MgdDeleteExportCommand() {
    MgdHeldDictionary held;
    const ASErr error = held.Obtain();
    if (error != kNoErr) {
        return error;
    }
    return sAIDictionary->DeleteEntry(held.get(), CommandKey());
}
