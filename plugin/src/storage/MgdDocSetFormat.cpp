/*
 * Encodes the sets, their names and their layer records into byte blocks with the most significant
 * byte first, and decodes them back, checking each stored count against its block.
 * MgdDocSetEncoder appends a five-field record for each set, the name's 16-bit units followed by
 * kMgdDocNameSlotExtra zero units, and a three-field record for each layer, counting each as it
 * goes. MgdDecodeDocSets first requires that the set and name counts speak for blocks that are
 * present. It then keeps only as many records as both a count and its block vouch for, finds each
 * name by adding up the earlier slot lengths, and drops layer records whose set index lies outside
 * the sets read. Any disagreement sets recordsDamaged.
 */
#include "MgdDocSetFormat.h"

#include "MgdNameUnits.h"

#include <algorithm>
#include <cstddef>

namespace {

// Most significant byte first: 258 gives 00 00 01 02, and a negative value is written through its
// unsigned bits, so -1 gives FF FF FF FF.
void AppendField(MgdDocBytes& block, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    block.push_back(static_cast<uint8_t>(bits >> 24));
    block.push_back(static_cast<uint8_t>(bits >> 16));
    block.push_back(static_cast<uint8_t>(bits >> 8));
    block.push_back(static_cast<uint8_t>(bits));
}

void AppendUnit(MgdDocBytes& block, char16_t unit) {
    block.push_back(static_cast<uint8_t>(unit >> 8));
    block.push_back(static_cast<uint8_t>(unit));
}

// Uses the same byte order as AppendField, but writes in place, so one field of an existing record
// can change without encoding the block again.
void PutField(MgdDocBytes& block, std::size_t at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    block[at] = static_cast<uint8_t>(bits >> 24);
    block[at + 1] = static_cast<uint8_t>(bits >> 16);
    block[at + 2] = static_cast<uint8_t>(bits >> 8);
    block[at + 3] = static_cast<uint8_t>(bits);
}

// The inverse of AppendField: FF FF FF FE comes back as -2. The decoders read only records that
// lie wholly inside the block.
int32_t FieldAt(const MgdDocBytes& block, std::size_t at) {
    const uint32_t bits = (uint32_t{block[at]} << 24) | (uint32_t{block[at + 1]} << 16) |
                          (uint32_t{block[at + 2]} << 8) | uint32_t{block[at + 3]};
    return static_cast<int32_t>(bits);
}

// unit counts 16-bit units, not bytes: unit 3 reads bytes 6 and 7.
char16_t UnitAt(const MgdDocBytes& block, std::size_t unit) {
    return static_cast<char16_t>((block[2 * unit] << 8) | block[2 * unit + 1]);
}

MgdDocLayerRecord LayerRecordAt(const MgdDocBytes& block, std::size_t record) {
    // Fields come in AddLayer's order: set index, layer index, index in set; record 2 starts at
    // byte 2 * kMgdDocLayerRecordBytes.
    const std::size_t at = kMgdDocLayerRecordBytes * record;
    return MgdDocLayerRecord{FieldAt(block, at), FieldAt(block, at + 4), FieldAt(block, at + 8)};
}

// How many whole records of `recordBytes` both a count and its block vouch for; *damaged is set
// when the two disagree (a count without its block, a block without its count, a negative
// count, a block longer or shorter than the count says, an entry of the wrong kind).
int32_t AgreedRecords(const MgdDocInteger& count, bool blockPresent, const MgdDocBlock& block,
                      int32_t recordBytes, bool* damaged) {
    // An absent or unsound count is taken as zero.
    const int32_t counted = count.present && count.sound ? count.value : 0;
    // A count of one or more needs its block, and zero needs none; either mismatch is damage.
    if (!count.sound || counted < 0 || !block.sound || (counted >= 1) != blockPresent) {
        *damaged = true;
    }
    if (counted < 1 || !blockPresent || !block.sound) {
        return 0;
    }
    // held rounds the block down to whole records, and the 64-bit product keeps a large count from
    // overflowing. Example: recordBytes 12, a 30-byte block and a count of 3 give held 2; 36 != 30
    // marks damage, and the answer is 2.
    const auto held = static_cast<int64_t>(block.bytes.size()) / recordBytes;
    if (static_cast<int64_t>(counted) * recordBytes != static_cast<int64_t>(block.bytes.size())) {
        *damaged = true;
    }
    return static_cast<int32_t>(std::min<int64_t>(counted, held));
}

// Each set's name slot, found from the lengths before it within the `units` the name block
// vouches for.
void DecodeNames(const MgdDocBytes& block, int32_t units, MgdDocSets* sets) {
    int64_t offset = 0;
    bool slotsLost = false; // after a negative length no later slot can be found
    for (const MgdDocSetRecord& record : sets->sets) {
        const int32_t length = record.nameLength;
        const int64_t start = offset;
        bool sound = !slotsLost;
        if (slotsLost) {
        } else if (length < 0) {
            slotsLost = true;
            sound = false;
        } else {
            // Each slot holds the name and kMgdDocNameSlotExtra padding units. The name must be at
            // most kMgdNameUnits long, and the slot must end within the vouched units. With
            // lengths 3 and 4 and padding E, the second slot starts at unit 3 + E.
            offset += int64_t{length} + kMgdDocNameSlotExtra;
            sound = length <= kMgdNameUnits && offset <= units;
        }
        if (!sound) {
            // An unsound name keeps its place as an empty optional, so names stays aligned index
            // by index with sets.
            sets->names.emplace_back();
            continue;
        }
        MgdDocSetName name;
        for (int32_t unit = 0; unit < length; ++unit) {
            name.units.push_back(UnitAt(block, static_cast<std::size_t>(start + unit)));
        }
        sets->names.emplace_back(std::move(name));
    }
}

} // namespace

void MgdDocSetEncoder::AddSet(const MgdDocSetRecord& record, const MgdDocSetName& name) {
    // Field order is set index, selected, eye, name length and expanded. The length comes from the
    // units given, which matches the slot that DecodeNames walks.
    AppendField(mSetData, record.setIndex);
    AppendField(mSetData, record.selected);
    AppendField(mSetData, record.eyeOn);
    AppendField(mSetData, static_cast<int32_t>(name.units.size()));
    AppendField(mSetData, record.expanded);
    for (const char16_t unit : name.units) {
        AppendUnit(mNameData, unit);
    }
    for (int32_t unit = 0; unit < kMgdDocNameSlotExtra; ++unit) {
        AppendUnit(mNameData, 0);
    }
    ++mSetCount;
}

void MgdDocSetEncoder::AddLayer(const MgdDocLayerRecord& record) {
    AppendField(mLayerData, record.setIndex);
    AppendField(mLayerData, record.layerIndex);
    AppendField(mLayerData, record.indexInSet);
    ++mLayerCount;
}

bool MgdCountSpeaksForBlock(const MgdDocInteger& count, bool blockPresent) {
    // Only a sound count of at least one, with its block present, lets a reader go on to read the
    // block.
    return count.sound && count.value >= 1 && blockPresent;
}

bool MgdDocSets::Damaged() const {
    // Also counts a name that could not be decoded, which recordsDamaged alone does not record.
    return recordsDamaged ||
           std::any_of(names.begin(), names.end(), [](const auto& name) { return !name; });
}

MgdDocSets MgdDecodeDocSets(const MgdDocSetEntries& entries) {
    MgdDocSets decoded;
    bool& damaged = decoded.recordsDamaged;
    if (!MgdCountSpeaksForBlock(entries.setCount, entries.setData.present)) {
        // Called only to mark damage for a lone count or a lone block; without set entries that
        // agree, nothing counts as stored.
        AgreedRecords(entries.setCount, entries.setData.present, entries.setData,
                      kMgdDocSetRecordBytes, &damaged);
        return decoded;
    }
    if (!MgdCountSpeaksForBlock(entries.nameUnits, entries.nameData.present)) {
        // Every stored set has a name slot of at least nine units.
        damaged = true;
        return decoded;
    }
    decoded.stored = true;
    // Version 1 records have no fifth field, so their size differs and expanded reads as 0.
    const int32_t recordBytes =
        entries.version == 1 ? kMgdDocSetRecordBytesV1 : kMgdDocSetRecordBytes;
    // Both checks above passed, so the set and name blocks are present and true is passed for
    // them.
    const int32_t sets =
        AgreedRecords(entries.setCount, true, entries.setData, recordBytes, &damaged);
    // Name units are two bytes each.
    const int32_t units = AgreedRecords(entries.nameUnits, true, entries.nameData, 2, &damaged);
    const int32_t layers = AgreedRecords(entries.layerCount, entries.layerData.present,
                                         entries.layerData, kMgdDocLayerRecordBytes, &damaged);

    for (int32_t position = 0; position < sets; ++position) {
        const std::size_t at = static_cast<std::size_t>(recordBytes) * std::size_t(position);
        const MgdDocBytes& block = entries.setData.bytes;
        decoded.sets.push_back(MgdDocSetRecord{FieldAt(block, at), FieldAt(block, at + 4),
                                               FieldAt(block, at + 8), FieldAt(block, at + 12),
                                               entries.version == 1 ? 0 : FieldAt(block, at + 16)});
    }
    DecodeNames(entries.nameData.bytes, units, &decoded);
    for (int32_t record = 0; record < layers; ++record) {
        const MgdDocLayerRecord layer =
            LayerRecordAt(entries.layerData.bytes, static_cast<std::size_t>(record));
        // A record that points past the sets read (setIndex 5 when only 3 sets agreed) is dropped
        // as damage, which keeps the per-set indexing of layers within bounds.
        if (layer.setIndex < 0 || layer.setIndex >= sets) {
            damaged = true;
            continue;
        }
        decoded.layers.push_back(layer);
    }
    return decoded;
}

bool MgdDecodeLayerRecords(const MgdDocBytes& block, std::vector<MgdDocLayerRecord>* records) {
    records->clear();
    // Decodes every whole record without regard to any stored count; a trailing partial record is
    // not decoded and makes the answer false.
    const std::size_t whole = block.size() / kMgdDocLayerRecordBytes;
    for (std::size_t record = 0; record < whole; ++record) {
        records->push_back(LayerRecordAt(block, record));
    }
    return whole * kMgdDocLayerRecordBytes == block.size();
}

void MgdPutLayerIndex(MgdDocBytes& block, std::size_t record, int32_t layerIndex) {
    // Offset 4 is the layer index, the second field of a record.
    PutField(block, kMgdDocLayerRecordBytes * record + 4, layerIndex);
}
