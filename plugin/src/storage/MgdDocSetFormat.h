// The byte form of the sets a document stores: three blocks, each beside the integer that
// counts it. Every multi-byte field is big-endian whatever the processor. A set record is 20
// bytes (16 in version 1, which has no expansion field), a set's name a slot of its units, a 0
// unit and eight reserved units, a layer record 12 bytes. Nothing here needs the host: the
// entries are read and written by MgdDocSetDictionary.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int32_t kMgdDocSetVersion = 2; // written; 1 and 2 are read
inline constexpr int32_t kMgdDocSetRecordBytes = 20;
inline constexpr int32_t kMgdDocSetRecordBytesV1 = 16;
inline constexpr int32_t kMgdDocLayerRecordBytes = 12;
inline constexpr int32_t kMgdDocNameSlotExtra = 9; // the terminating 0 unit and eight reserved

using MgdDocBytes = std::vector<uint8_t>;

struct MgdDocSetRecord {
    int32_t setIndex = 0; // the set's position in the list
    int32_t selected = 0;
    int32_t eyeOn = 0;
    int32_t nameLength = 0; // units of the set's name
    int32_t expanded = 0;   // not stored in version 1
    bool operator==(const MgdDocSetRecord&) const = default;
};

struct MgdDocSetName {
    std::u16string units; // without the terminating 0 and the reserved units
    bool operator==(const MgdDocSetName&) const = default;
};

struct MgdDocLayerRecord {
    int32_t setIndex = 0;   // the position of the owning set's record
    int32_t layerIndex = 0; // the layer's index in the document, -1 for a layer gone
    int32_t indexInSet = 0; // the layer entry's position among its set's layer entries
    bool operator==(const MgdDocLayerRecord&) const = default;
};

// Builds the blocks of the current version in the order the sets and layers are given.
class MgdDocSetEncoder {
public:
    // The record, with the name's length as its name length whatever it says, and the name's
    // slot.
    void AddSet(const MgdDocSetRecord& record, const MgdDocSetName& name);
    void AddLayer(const MgdDocLayerRecord& record);

    const MgdDocBytes& SetData() const { return mSetData; }
    int32_t SetCount() const { return mSetCount; }
    const MgdDocBytes& NameData() const { return mNameData; }
    int32_t NameUnits() const { return static_cast<int32_t>(mNameData.size() / 2); }
    const MgdDocBytes& LayerData() const { return mLayerData; }
    int32_t LayerCount() const { return mLayerCount; }

private:
    MgdDocBytes mSetData;
    MgdDocBytes mNameData;
    MgdDocBytes mLayerData;
    int32_t mSetCount = 0;
    int32_t mLayerCount = 0;
};

// An integer entry as it was found: absent, of the other kind than the format gives it (not
// sound: damage of the stored data, not a failure of the host), or its value.
struct MgdDocInteger {
    bool present = false;
    bool sound = true;
    int32_t value = 0;
};

// A byte-block entry as it was found, read whole at the size the host gives for it; a block not
// read is empty.
struct MgdDocBlock {
    bool present = false;
    bool sound = true;
    MgdDocBytes bytes;
};

// Whether a count speaks for the block beside it: sound, 1 or more, and the block there. A
// block is read only when its count speaks for it.
bool MgdCountSpeaksForBlock(const MgdDocInteger& count, bool blockPresent);

// The entries of the sets as read. The reading stops at the set count or the name length when
// it does not speak for its block; what follows it then is left as not read.
struct MgdDocSetEntries {
    int32_t version = kMgdDocSetVersion; // 1 or 2
    MgdDocInteger setCount;
    MgdDocBlock setData;
    MgdDocInteger nameUnits;
    MgdDocBlock nameData;
    MgdDocInteger layerCount;
    MgdDocBlock layerData;
};

// What the entries hold, bounded by what both a count and its block vouch for: no field is read
// from outside a block, whatever the counts and lengths say.
struct MgdDocSets {
    // The set count and set block, the name length and name block all spoke for each other.
    bool stored = false;
    // A count disagreeing with its block (either missing, negative, of the wrong kind, or a
    // block longer or shorter than its count), or a layer record naming no set record read.
    bool recordsDamaged = false;
    std::vector<MgdDocSetRecord> sets;
    // One for each set record: its name, or none when the slot cannot be used (a length over
    // 255 units or past the name block; a negative length, which loses every later slot too).
    std::vector<std::optional<MgdDocSetName>> names;
    // The layer records that name a set record read, in record order.
    std::vector<MgdDocLayerRecord> layers;

    // Whether anything disagreed, names included.
    bool Damaged() const;
};

MgdDocSets MgdDecodeDocSets(const MgdDocSetEntries& entries);

// The whole layer records in a block; false when bytes of a part record follow them.
bool MgdDecodeLayerRecords(const MgdDocBytes& block, std::vector<MgdDocLayerRecord>* records);
// Puts `layerIndex` into the layer index field of the whole layer record at `record`; every
// other byte of the block stays as it is.
void MgdPutLayerIndex(MgdDocBytes& block, std::size_t record, int32_t layerIndex);
