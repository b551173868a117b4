// Stored sets that are damaged or foreign: the reader touches nothing outside the entries it
// read, loads what is sound, skips what is not, tells the user once, and leaves the stored
// entries as they were until the user's next change rewrites them.
#include "SetListFixture.h"
#include "StoredSets.h"

#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;
using Value = host::Dictionary::Value;

const std::string kDamaged =
    "The sets stored in this document are damaged: only the sets that could be read are shown.";

// Three sets over the layers Ink and Paper: A holds Ink, B Paper, C both.
std::vector<StoredSet> Sound() {
    return {StoredSet{u"A", false, false, false, {0}}, StoredSet{u"B", true, false, false, {1}},
            StoredSet{u"C", false, false, false, {0, 1}}};
}

Bytes& BytesAt(StoredEntries& entries, const char* key) {
    return std::get<Bytes>(entries.at(key));
}

void PutField(Bytes& bytes, std::size_t at, int32_t value) {
    const Bytes field = BigEndian({value});
    std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

StoredEntries Intact() {
    return StoreSets(Sound());
}

struct DamageRow {
    const char* name;
    void (*damage)(StoredEntries& intact);
    Titles loaded; // each set as "name[layer, ...]"
    bool damaged;
};

class StoredDamageTest : public SetListFixture, public ::testing::WithParamInterface<DamageRow> {
protected:
    Titles loaded() {
        Titles shown;
        for (const SetView& set : sets()) {
            std::string text = set.name + "[";
            for (std::size_t n = 0; n < set.layers.size(); ++n) {
                text += (n ? ", " : "") + set.layers[n];
            }
            shown.push_back(text + "]");
        }
        return shown;
    }
};

TEST_P(StoredDamageTest, LoadsTheSoundSetsAndKeepsTheStoredEntries) {
    const DamageRow& row = GetParam();
    startWithDocument({"Plain"});
    StoredEntries entries = Intact();
    row.damage(entries);
    fixtures::DocumentBuilder builder("Stored");
    builder.layers({"Ink", "Paper"});
    AddEntries(builder, entries);
    host::Document& document = builder.openIn(host());

    EXPECT_EQ(loaded(), row.loaded);
    EXPECT_EQ(messages(), row.damaged ? Titles{kDamaged} : Titles{});
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(lastAnswer("AI Edit Layer List Changed Notifier"), 0);
    expectItemsMatchEntries();
    EXPECT_EQ(EntriesOf(document), entries);
    EXPECT_FALSE(document.modified);

    // The user's next change stores the list as it is shown.
    newSet("New", {0});
    Titles expected = row.loaded;
    expected.push_back("New[Ink]");
    EXPECT_EQ(loaded(), expected);
    host().user().newDocument({"Elsewhere"});
    host().user().switchTo(document);
    EXPECT_EQ(loaded(), expected);
    EXPECT_EQ(messages().size(), row.damaged ? 1u : 0u);
}

const Titles kAll = {"A[Ink]", "B[Paper]", "C[Ink, Paper]"};
const Titles kWithoutLayers = {"A[]", "B[]", "C[]"};

INSTANTIATE_TEST_SUITE_P(
    Rows, StoredDamageTest,
    ::testing::Values(
        DamageRow{"Intact", [](StoredEntries&) {}, kAll, false},
        DamageRow{"SetCountAboveTheRecords",
                  [](StoredEntries& e) { e["Marigold_Key_DocSetCount"] = 5; }, kAll, true},
        // The records past the count are not read; layers of a set not read name no set.
        DamageRow{"SetCountBelowTheRecords",
                  [](StoredEntries& e) { e["Marigold_Key_DocSetCount"] = 2; },
                  {"A[Ink]", "B[Paper]"},
                  true},
        DamageRow{"NegativeSetCount",
                  [](StoredEntries& e) { e["Marigold_Key_DocSetCount"] = -3; },
                  {},
                  true},
        DamageRow{"SetBlockShorterThanItsCount",
                  [](StoredEntries& e) {
                      // C's record cut in half.
                      BytesAt(e, "Marigold_Key_DocSetData").resize(50);
                  },
                  {"A[Ink]", "B[Paper]"},
                  true},
        DamageRow{"NameLengthPastTheNameBlock",
                  [](StoredEntries& e) {
                      PutField(BytesAt(e, "Marigold_Key_DocSetData"), 2 * 20 + 12, 40);
                  },
                  {"A[Ink]", "B[Paper]"},
                  true},
        // B's slot holds 300 units, as its length says; C's slot after it is still found.
        DamageRow{"NameLengthAbove255",
                  [](StoredEntries& e) {
                      std::vector<StoredSet> sets = Sound();
                      sets[1].name = std::u16string(300, u'b');
                      e = StoreSets(sets);
                  },
                  {"A[Ink]", "C[Ink, Paper]"},
                  true},
        // No slot after a negative length can be found.
        DamageRow{"NegativeNameLength",
                  [](StoredEntries& e) {
                      PutField(BytesAt(e, "Marigold_Key_DocSetData"), 1 * 20 + 12, -5);
                  },
                  {"A[Ink]"},
                  true},
        DamageRow{"NameUnitsBelowTheSlots",
                  [](StoredEntries& e) {
                      e["Marigold_Key_DocSetNameLen"] =
                          std::get<int32_t>(e.at("Marigold_Key_DocSetNameLen")) - 1;
                  },
                  {"A[Ink]", "B[Paper]"},
                  true},
        DamageRow{"NegativeNameUnits",
                  [](StoredEntries& e) { e["Marigold_Key_DocSetNameLen"] = -1; },
                  {},
                  true},
        DamageRow{
            "NameBlockOfOddLength",
            [](StoredEntries& e) { BytesAt(e, "Marigold_Key_DocSetNameData").push_back(0x41); },
            kAll, true},
        DamageRow{"LayerRecordNamingNoSet",
                  [](StoredEntries& e) {
                      std::vector<StoredLayer> layers = LayersOf(Sound());
                      layers.insert(layers.begin() + 1, StoredLayer{7, 1, 0});
                      layers.push_back(StoredLayer{-2, 0, 0});
                      e["Marigold_Key_DocLayerData"] = LayerRecords(layers);
                      e["Marigold_Key_DocLayerCount"] = static_cast<int32_t>(layers.size());
                  },
                  kAll, true},
        DamageRow{
            "LayerBlockShorterThanItsCount",
            [](StoredEntries& e) { BytesAt(e, "Marigold_Key_DocLayerData").resize(12 * 3 + 5); },
            {"A[Ink]", "B[Paper]", "C[Ink]"},
            true},
        DamageRow{"NegativeLayerCount",
                  [](StoredEntries& e) { e["Marigold_Key_DocLayerCount"] = -1; }, kWithoutLayers,
                  true},
        DamageRow{"LayerCountWithoutItsBlock",
                  [](StoredEntries& e) { e.erase("Marigold_Key_DocLayerData"); }, kWithoutLayers,
                  true},
        DamageRow{"SetCountOfTheWrongType",
                  [](StoredEntries& e) {
                      e["Marigold_Key_DocSetCount"] = Bytes{0, 0, 0, 3};
                  },
                  {},
                  true},
        DamageRow{"VersionOfTheWrongType",
                  [](StoredEntries& e) {
                      e["Marigold_Key_DocVersion"] = Bytes{0, 0, 0, 2};
                  },
                  {},
                  true},
        DamageRow{"LayerCountOfTheWrongType",
                  [](StoredEntries& e) {
                      e["Marigold_Key_DocLayerCount"] = Bytes{0, 0, 0, 4};
                  },
                  kWithoutLayers, true},
        DamageRow{"NameBlockOfTheWrongType",
                  [](StoredEntries& e) { e["Marigold_Key_DocSetNameData"] = 27; },
                  {},
                  true},
        DamageRow{"LayerBlockOfTheWrongType",
                  [](StoredEntries& e) { e["Marigold_Key_DocLayerData"] = 4; }, kWithoutLayers,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// An export command of the wrong type is ignored: every set loads, and the key goes.
TEST_F(StoredDamageTest, ACommandOfTheWrongTypeLoadsEverySetAndGoes) {
    startWithDocument({"Plain"});
    StoredEntries entries = Intact();
    entries["Marigold_Key_CommandMenu"] = Bytes{0, 0, 0, 7};
    fixtures::DocumentBuilder builder("Stored");
    builder.layers({"Ink", "Paper"});
    AddEntries(builder, entries);
    host::Document& document = builder.openIn(host());

    EXPECT_EQ(loaded(), kAll);
    EXPECT_EQ(messages(), Titles{kDamaged});
    entries.erase("Marigold_Key_CommandMenu");
    EXPECT_EQ(EntriesOf(document), entries);
}

} // namespace
} // namespace marigold_test
