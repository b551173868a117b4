// The sets' entries in the current document's dictionary: their keys, each made from its name
// here alone, and the reads and writes the storage makes of them. An entry of the other kind
// than the format gives it is read as not sound, not as a failure of the host.
#pragma once

#include "MgdDocSetFormat.h"

#include "sdk/Types.h"

#include <initializer_list>
#include <vector>

struct MgdDocSetKeys {
    AIDictKey command = nullptr; // the export command an exported copy carries
    AIDictKey version = nullptr;
    AIDictKey setData = nullptr;
    AIDictKey setCount = nullptr;
    AIDictKey nameData = nullptr;
    AIDictKey nameLength = nullptr;
    AIDictKey layerData = nullptr;
    AIDictKey layerCount = nullptr;
};

// All eight keys, made in the order the stored format lists them.
MgdDocSetKeys MgdMakeDocSetKeys();
// The entries that hold the sets, without the command key, in the stored format's order.
std::vector<AIDictKey> MgdDocSetEntryKeys();

// The current document's dictionary, released on every way out.
class MgdHeldDictionary {
public:
    MgdHeldDictionary() = default;
    ~MgdHeldDictionary();
    MgdHeldDictionary(const MgdHeldDictionary&) = delete;
    MgdHeldDictionary& operator=(const MgdHeldDictionary&) = delete;

    ASErr Obtain();
    AIDictionaryRef get() const { return mRef; }

private:
    AIDictionaryRef mRef = nullptr;
};

// 0, or the host's error; an absent entry and one of the wrong kind are answered in *out.
ASErr MgdReadDocInteger(AIDictionaryRef dictionary, AIDictKey key, MgdDocInteger* out);
// The block is read whole, at the size the host gives for it, so that no count stored beside it
// decides how much is copied.
ASErr MgdReadDocBlock(AIDictionaryRef dictionary, AIDictKey key, MgdDocBlock* out);
ASErr MgdWriteDocBlock(AIDictionaryRef dictionary, AIDictKey key, const MgdDocBytes& block);
// Deletes the entries in order; the first failure ends it and is answered.
ASErr MgdDeleteDocEntries(AIDictionaryRef dictionary, std::initializer_list<AIDictKey> keys);

// An entry as it stands, of whichever kind.
struct MgdDocEntry {
    enum class Kind { Absent, Integer, Bytes } kind = Kind::Absent;
    int32_t value = 0;
    MgdDocBytes bytes;
};
ASErr MgdReadDocEntry(AIDictionaryRef dictionary, AIDictKey key, MgdDocEntry* out);
// Puts the entry back as it was, of its own kind; an absent one is deleted.
ASErr MgdWriteDocEntry(AIDictionaryRef dictionary, AIDictKey key, const MgdDocEntry& entry);

// The export command in the current document's dictionary: written while an export's copy is
// saved, deleted from the user's own document once the save is over.
ASErr MgdWriteExportCommand(int32_t command);
ASErr MgdDeleteExportCommand();
