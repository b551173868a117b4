// The sets' stored form on its own: the records encode to exactly the bytes a document holds
// and those bytes decode to the same records; damaged or foreign entries are bounded by what
// both a count and its block vouch for.
#include "storage/MgdDocSetFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = MgdDocBytes;
using Names = std::vector<std::optional<std::u16string>>;

// A count entry that is present, of the integer kind and holding the value; the bounds rows build
// absent ones with MgdDocInteger{} and wrong-kind ones with {true, false, 0}.
MgdDocInteger Count(int32_t value) {
    return MgdDocInteger{true, true, value};
}

// The block counterpart of Count: present, of the byte kind and holding the given bytes.
MgdDocBlock Block(Bytes bytes) {
    return MgdDocBlock{true, true, std::move(bytes)};
}

// The entries as a document holding these blocks gives them to the reader.
MgdDocSetEntries Entries(int32_t version, int32_t sets, const Bytes& setData, int32_t units,
                         const Bytes& nameData, int32_t layers, const Bytes& layerData) {
    MgdDocSetEntries entries;
    entries.version = version;
    entries.setCount = Count(sets);
    entries.setData = Block(setData);
    entries.nameUnits = Count(units);
    entries.nameData = Block(nameData);
    // Layer entries stay absent when there are no layers and no layer bytes, so a row without
    // layers gives the reader a document with no layer entries at all, which the NoLayerEntries
    // row shows decodes without damage.
    if (layers != 0 || !layerData.empty()) {
        entries.layerCount = Count(layers);
        entries.layerData = Block(layerData);
    }
    return entries;
}

// Flattens decoded names to their units, with nullopt where the reader found no name for a set, so
// they compare directly with a row's expectations.
Names NamesOf(const MgdDocSets& decoded) {
    Names names;
    for (const auto& name : decoded.names) {
        names.push_back(name ? std::optional<std::u16string>(name->units) : std::nullopt);
    }
    return names;
}

// A set record paired with the name the encoder is given for it.
struct StoredSetOf {
    MgdDocSetRecord record;
    std::u16string name;
};

// One worked example: what the encoder is fed, and the exact blocks and name-unit count it must
// produce and the decoder must read back.
struct ExampleRow {
    const char* name;
    std::vector<StoredSetOf> sets;
    std::vector<MgdDocLayerRecord> layers;
    Bytes setData;
    Bytes nameData;
    int32_t nameUnits;
    Bytes layerData;
};

// Names each instantiated case after its row, so a failure shows which example broke.
void PrintTo(const ExampleRow& row, std::ostream* out) {
    *out << row.name;
}

class DocSetExampleTest : public ::testing::TestWithParam<ExampleRow> {};

// Runs each example both ways: the encoder's blocks and counts must match the row byte for byte,
// then the row's bytes, handed to the decoder as version 2 entries, must yield the same records,
// names and layer records.
TEST_P(DocSetExampleTest, RecordsEncodeToTheStoredBytesAndDecodeBack) {
    const ExampleRow& row = GetParam();
    MgdDocSetEncoder encoder;
    for (const StoredSetOf& set : row.sets) {
        encoder.AddSet(set.record, MgdDocSetName{set.name});
    }
    for (const MgdDocLayerRecord& layer : row.layers) {
        encoder.AddLayer(layer);
    }
    EXPECT_EQ(encoder.SetData(), row.setData);
    // The set count is the number of sets added.
    EXPECT_EQ(encoder.SetCount(), static_cast<int32_t>(row.sets.size()));
    EXPECT_EQ(encoder.NameData(), row.nameData);
    EXPECT_EQ(encoder.NameUnits(), row.nameUnits);
    EXPECT_EQ(encoder.LayerData(), row.layerData);
    EXPECT_EQ(encoder.LayerCount(), static_cast<int32_t>(row.layers.size()));

    // The decoder is fed the row's bytes, not the encoder's output, so each direction is checked
    // on its own.
    const MgdDocSets decoded = MgdDecodeDocSets(
        Entries(2, static_cast<int32_t>(row.sets.size()), row.setData, row.nameUnits, row.nameData,
                static_cast<int32_t>(row.layers.size()), row.layerData));
    // A sound document must read as stored and with nothing marked damaged.
    EXPECT_TRUE(decoded.stored);
    EXPECT_FALSE(decoded.Damaged());
    std::vector<MgdDocSetRecord> records;
    Names names;
    for (const StoredSetOf& set : row.sets) {
        records.push_back(set.record);
        names.emplace_back(set.name);
    }
    EXPECT_EQ(decoded.sets, records);
    EXPECT_EQ(NamesOf(decoded), names);
    EXPECT_EQ(decoded.layers, row.layers);
}

// In each example a name slot takes its units plus nine more, so nameUnits is the sum: 5 + 9 = 14
// for A_set, (0 + 9) + (2 + 9) = 20 for the two sets, 3 + 9 = 12 for Far; layer positions 260 and
// 70000 are 0x104 and 0x11170, filling bytes 00 00 01 04 and 00 01 11 70.
INSTANTIATE_TEST_SUITE_P(
    Rows, DocSetExampleTest,
    ::testing::Values(
        // One set named A_set, selected, eye on, collapsed, holding the document's layer at
        // position 2.
        ExampleRow{"TheExample",
                   {{MgdDocSetRecord{0, 1, 1, 5, 0}, u"A_set"}},
                   {MgdDocLayerRecord{0, 2, 0}},
                   {
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, //
                       0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, //
                   },
                   {
                       0x00, 0x41, 0x00, 0x5F, 0x00, 0x73, 0x00, 0x65, 0x00, 0x74, // A_set
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             //
                   },
                   14,
                   {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}},
        // Two sets, the second expanded, a name unit with both bytes set, a layer gone (-1)
        // and a set without layers; slot 1 starts where slot 0's nine extra units end.
        ExampleRow{"TwoSetsWithALayerGone",
                   {{MgdDocSetRecord{0, 0, 0, 0, 1}, u""},
                    {MgdDocSetRecord{1, 1, 0, 2, 1}, u"\u4e2d\u00e9"}},
                   {MgdDocLayerRecord{1, 3, 0}, MgdDocLayerRecord{1, -1, 1}},
                   {
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, //
                       0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, //
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, //
                   },
                   {
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // ""
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             //
                       0x4E, 0x2D, 0x00, 0xE9,                                     // the second
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             //
                   },
                   20,
                   {
                       0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, //
                       0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01, //
                   }},
        // Layers far down a long document: positions of 256 and more fill the field's upper
        // bytes, each in its place.
        ExampleRow{"LayerPositionsOf256AndMore",
                   {{MgdDocSetRecord{0, 1, 0, 3, 1}, u"Far"}},
                   {MgdDocLayerRecord{0, 260, 0}, MgdDocLayerRecord{0, 70000, 1}},
                   {
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, //
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, //
                   },
                   {
                       0x00, 0x46, 0x00, 0x61, 0x00, 0x72,                         // Far
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             //
                   },
                   12,
                   {
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00, 0x00, //
                       0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x11, 0x70, 0x00, 0x00, 0x00, 0x01, //
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The encoder stores the name's own length, whatever the record says.
TEST(DocSetEncoderTest, TheNameLengthIsTheNames) {
    MgdDocSetEncoder encoder;
    // The record asks for 99 units, yet bytes 12 to 16 of the first record, its name-length field,
    // hold 2, and the name block counts 2 + 9 = 11 units.
    encoder.AddSet(MgdDocSetRecord{0, 0, 0, 99, 0}, MgdDocSetName{u"ab"});
    EXPECT_EQ(Bytes(encoder.SetData().begin() + 12, encoder.SetData().begin() + 16),
              (Bytes{0x00, 0x00, 0x00, 0x02}));
    EXPECT_EQ(encoder.NameUnits(), 11);
}

// Two sets over three layer records, written out: "A" (eye on) and "Bc" (selected, expanded);
// A holds the layer at 2, Bc the layers at 0 and a gone one.
const Bytes kSetData = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // A: set index 0, not selected,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, // eye on, 1 unit, collapsed
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, // Bc: set index 1, selected,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, // eye off, 2 units, expanded
};
// A's slot is units 0 to 9 and Bc's units 10 to 20: each name's units, then the 0 unit and eight
// reserved units.
const Bytes kNameData = {
    0x00, 0x41,                                                 // "A"
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // its 0 and eight reserved units
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             //
    0x00, 0x42, 0x00, 0x63,                                     // "Bc"
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // its 0 and eight reserved units
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             //
};
// 1 + 9 for A plus 2 + 9 for Bc, so Bc's slot ends exactly at the count.
const int32_t kNameUnits = 21;
// Each 12-byte layer record holds three fields: the set record's position, the layer's document
// index (-1 for a gone layer) and its place within the set.
const Bytes kLayerData = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, // A, layer 2, first
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // Bc, layer 0, first
    0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01, // Bc, gone, second
};

// The same content as the blocks above in record form; MgdDocSetRecord's fields run set index,
// selected, eye on, name length, expanded, matching the kSetData annotations.
const MgdDocSetRecord kA{0, 0, 1, 1, 0};
const MgdDocSetRecord kBc{1, 1, 0, 2, 1};
const MgdDocLayerRecord kAAt2{0, 2, 0};
const MgdDocLayerRecord kBcAt0{1, 0, 0};
const MgdDocLayerRecord kBcGone{1, -1, 1};

// The undamaged version 2 entries of the two sets, which every bounds row starts from before
// applying its damage.
MgdDocSetEntries Sound() {
    return Entries(2, 2, kSetData, kNameUnits, kNameData, 3, kLayerData);
}

// Overwrites one big-endian field in place, so -1 becomes FF FF FF FF and 256 becomes 00 00 01 00;
// operator[] does no bound check, so the offset must leave four bytes in the block.
void PutField(Bytes& bytes, std::size_t at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    bytes[at] = static_cast<uint8_t>(bits >> 24);
    bytes[at + 1] = static_cast<uint8_t>(bits >> 16);
    bytes[at + 2] = static_cast<uint8_t>(bits >> 8);
    bytes[at + 3] = static_cast<uint8_t>(bits);
}

// One damage case: the change made to the sound entries and what the decoder must still return,
// namely whether sets count as stored, whether the result is damaged, and which records, names and
// layers survive.
struct BoundsRow {
    const char* name;
    std::function<void(MgdDocSetEntries&)> damage;
    bool stored;
    bool damaged;
    std::vector<MgdDocSetRecord> sets;
    Names names;
    std::vector<MgdDocLayerRecord> layers;
};

void PrintTo(const BoundsRow& row, std::ostream* out) {
    *out << row.name;
}

class DocSetBoundsTest : public ::testing::TestWithParam<BoundsRow> {};

// Each row starts from a fresh copy of the sound entries, so every damage is judged on its own.
TEST_P(DocSetBoundsTest, DecodesOnlyWhatCountAndBlockVouchFor) {
    const BoundsRow& row = GetParam();
    MgdDocSetEntries entries = Sound();
    row.damage(entries);

    const MgdDocSets decoded = MgdDecodeDocSets(entries);

    EXPECT_EQ(decoded.stored, row.stored);
    EXPECT_EQ(decoded.Damaged(), row.damaged);
    EXPECT_EQ(decoded.sets, row.sets);
    EXPECT_EQ(NamesOf(decoded), row.names);
    EXPECT_EQ(decoded.layers, row.layers);
}

// Shared expectations for rows whose damage leaves both names and all three layer records
// readable.
const Names kBothNames = {u"A", u"Bc"};
const std::vector<MgdDocLayerRecord> kAllLayers = {kAAt2, kBcAt0, kBcGone};

// A set block cut to 30 bytes holds one whole 20-byte record, so only A survives and the layer
// records naming set 1 go with Bc. A count of 9 over two records decodes both but flags damage. A
// negative, absent or wrong-kind set count, or a negative or absent name count, leaves nothing
// stored. A set block of the wrong kind still reads as stored, but empty. Damage to the layer
// entries drops layers while the sets stay stored.
INSTANTIATE_TEST_SUITE_P(
    Rows, DocSetBoundsTest,
    ::testing::Values(
        BoundsRow{"Sound", [](MgdDocSetEntries&) {}, true, false, {kA, kBc}, kBothNames,
                  kAllLayers},
        BoundsRow{"SetBlockTooShortForTheCount",
                  [](MgdDocSetEntries& e) { e.setData.bytes.resize(30); }, true, true, {kA},
                  Names{u"A"}, {kAAt2}},
        BoundsRow{"SetBlockLongerThanTheCount",
                  [](MgdDocSetEntries& e) { e.setCount.value = 1; }, true, true, {kA},
                  Names{u"A"}, {kAAt2}},
        BoundsRow{"SetCountAboveTheBlock", [](MgdDocSetEntries& e) { e.setCount.value = 9; },
                  true, true, {kA, kBc}, kBothNames, kAllLayers},
        BoundsRow{"NegativeSetCount", [](MgdDocSetEntries& e) { e.setCount.value = -2; }, false,
                  true, {}, {}, {}},
        BoundsRow{"SetCountWithoutItsBlock",
                  [](MgdDocSetEntries& e) { e.setData = MgdDocBlock{}; }, false, true, {}, {},
                  {}},
        BoundsRow{"SetBlockWithoutItsCount",
                  [](MgdDocSetEntries& e) { e.setCount = MgdDocInteger{}; }, false, true, {}, {},
                  {}},
        BoundsRow{"SetCountOfTheWrongKind",
                  [](MgdDocSetEntries& e) { e.setCount = MgdDocInteger{true, false, 0}; }, false,
                  true, {}, {}, {}},
        BoundsRow{"SetBlockOfTheWrongKind",
                  [](MgdDocSetEntries& e) { e.setData = MgdDocBlock{true, false, {}}; }, true,
                  true, {}, {}, {}},
        BoundsRow{"NegativeNameUnits", [](MgdDocSetEntries& e) { e.nameUnits.value = -1; },
                  false, true, {}, {}, {}},
        BoundsRow{"NameUnitsWithoutTheirBlock",
                  [](MgdDocSetEntries& e) { e.nameData = MgdDocBlock{}; }, false, true, {}, {},
                  {}},
        // Bc's slot ends at unit 21; a count of 20 vouches for A's slot only.
        BoundsRow{"NameUnitsBelowTheSlots", [](MgdDocSetEntries& e) { e.nameUnits.value = 20; },
                  true, true, {kA, kBc}, Names{u"A", std::nullopt}, kAllLayers},
        BoundsRow{"NameBlockOfOddLength",
                  [](MgdDocSetEntries& e) { e.nameData.bytes.push_back(0x41); }, true, true,
                  {kA, kBc}, kBothNames, kAllLayers},
        BoundsRow{"NameLengthPastTheBlock",
                  [](MgdDocSetEntries& e) { PutField(e.setData.bytes, 20 + 12, 40); }, true,
                  true, {kA, MgdDocSetRecord{1, 1, 0, 40, 1}}, Names{u"A", std::nullopt},
                  kAllLayers},
        // A's slot holds 256 units as its length says, which no name may have; Bc's slot after
        // it is still found.
        BoundsRow{"NameLengthAbove255",
                  [](MgdDocSetEntries& e) {
                      // Offset 12 is A's name-length field.
                      PutField(e.setData.bytes, 12, 256);
                      // Inserts 255 filler units after A's one unit, so the slot truly holds 256
                      // units before its 0 unit and reserved units; A's slot then spans units 0 to
                      // 264 and Bc's starts at 265.
                      e.nameData.bytes.insert(e.nameData.bytes.begin() + 2, 2 * 255, 0x61);
                      // Keeps the count covering both slots: 21 + 255 = 276.
                      e.nameUnits.value += 255;
                  },
                  true, true, {MgdDocSetRecord{0, 0, 1, 256, 0}, kBc}, Names{std::nullopt, u"Bc"},
                  kAllLayers},
        // No slot after a negative length can be found.
        BoundsRow{"NegativeNameLength",
                  [](MgdDocSetEntries& e) { PutField(e.setData.bytes, 12, -1); }, true, true,
                  {MgdDocSetRecord{0, 0, 1, -1, 0}, kBc}, Names{std::nullopt, std::nullopt},
                  kAllLayers},
        BoundsRow{"LayerRecordNamingNoSet",
                  [](MgdDocSetEntries& e) {
                      // Offset 12 is the second layer record's set field, now 2, a position past
                      // both sets; offset 24 is the third record's, now -1; both records are
                      // dropped and only A's remains.
                      PutField(e.layerData.bytes, 12, 2);
                      PutField(e.layerData.bytes, 24, -1);
                  },
                  true, true, {kA, kBc}, kBothNames, {kAAt2}},
        BoundsRow{"LayerBlockTooShortForTheCount",
                  [](MgdDocSetEntries& e) { e.layerData.bytes.resize(12 * 2 + 5); }, true, true,
                  {kA, kBc}, kBothNames, {kAAt2, kBcAt0}},
        BoundsRow{"NegativeLayerCount", [](MgdDocSetEntries& e) { e.layerCount.value = -1; },
                  true, true, {kA, kBc}, kBothNames, {}},
        BoundsRow{"LayerCountWithoutItsBlock",
                  [](MgdDocSetEntries& e) { e.layerData = MgdDocBlock{}; }, true, true, {kA, kBc},
                  kBothNames, {}},
        BoundsRow{"NoLayerEntries",
                  [](MgdDocSetEntries& e) {
                      // With both layer entries absent the sets hold no layers, yet nothing is
                      // marked damaged, unlike a layer entry present without its partner.
                      e.layerCount = MgdDocInteger{};
                      e.layerData = MgdDocBlock{};
                  },
                  true, false, {kA, kBc}, kBothNames, {}},
        // Version 1 records have no expansion field: 16 bytes each.
        BoundsRow{"Version1Records",
                  [](MgdDocSetEntries& e) {
                      // Each record loses its last field: bytes 36 to 40 (Bc's expanded) go first
                      // so that the later cut at 16 to 20 (A's expanded) still finds its offsets
                      // unmoved; 32 bytes remain as two 16-byte records, and both decode with
                      // expanded 0.
                      e.version = 1;
                      e.setData.bytes.erase(e.setData.bytes.begin() + 36,
                                            e.setData.bytes.end());
                      e.setData.bytes.erase(e.setData.bytes.begin() + 16,
                                            e.setData.bytes.begin() + 20);
                  },
                  true, false, {MgdDocSetRecord{0, 0, 1, 1, 0}, MgdDocSetRecord{1, 1, 0, 2, 0}},
                  kBothNames, kAllLayers}),
    [](const auto& info) { return std::string(info.param.name); });

// The layer records alone, as the question whether stored layers moved reads them.
TEST(DocLayerRecordsTest, WholeRecordsOnlyAndAPartRecordIsTold) {
    std::vector<MgdDocLayerRecord> records;
    // Three whole records decode and the call reports true.
    EXPECT_TRUE(MgdDecodeLayerRecords(kLayerData, &records));
    EXPECT_EQ(records, kAllLayers);

    Bytes cut = kLayerData;
    // 12 + 7 bytes hold one whole record and part of another: the whole one is returned and false
    // tells of the remainder.
    cut.resize(12 + 7);
    EXPECT_FALSE(MgdDecodeLayerRecords(cut, &records));
    // records still held all three earlier records, so the decode replaces the vector's contents
    // rather than appending to them.
    EXPECT_EQ(records, std::vector<MgdDocLayerRecord>{kAAt2});
}

// A held layer record given its layer's new index: that field alone changes, in the stored byte
// order, whatever stands around it (a part record after the whole ones included).
struct LayerIndexRow {
    // Which whole record to change, the index to write into it, and the entire block expected
    // afterwards.
    const char* name;
    std::size_t record;
    int32_t layerIndex;
    Bytes expected;
};

class PutLayerIndexTest : public ::testing::TestWithParam<LayerIndexRow> {};

TEST_P(PutLayerIndexTest, OnlyTheLayerIndexFieldChanges) {
    // Two whole 12-byte records followed by three stray bytes; a record's layer-index field is its
    // bytes 4 to 8, so record 1's is block bytes 16 to 20.
    Bytes block = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00,
                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                   0x00, 0x03, 0x00, 0x00, 0x00, 0x07, 0xAB, 0xCD, 0xEF};
    MgdPutLayerIndex(block, GetParam().record, GetParam().layerIndex);
    EXPECT_EQ(block, GetParam().expected);
}

// In each row only those four bytes differ from the start block: 00 00 00 01 for index 1, FF FF FF
// FF for -1, and 01 02 03 04 for 0x01020304; the trailing AB CD EF never change.
INSTANTIATE_TEST_SUITE_P(
    Rows, PutLayerIndexTest,
    ::testing::Values(
        LayerIndexRow{"FirstRecordMovedUp", 0, 1, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                   0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                   0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00,
                                                   0x00, 0x00, 0x07, 0xAB, 0xCD, 0xEF}},
        LayerIndexRow{"LastWholeRecordsLayerGone", 1, -1, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                           0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                           0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                                                           0x00, 0x00, 0x07, 0xAB, 0xCD, 0xEF}},
        LayerIndexRow{"AnIndexOfFourBytes", 1, 0x01020304, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                            0x00, 0x02, 0x00, 0x00, 0x00, 0x00,
                                                            0x00, 0x00, 0x00, 0x01, 0x01, 0x02,
                                                            0x03, 0x04, 0x00, 0x00, 0x00, 0x07,
                                                            0xAB, 0xCD, 0xEF}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
