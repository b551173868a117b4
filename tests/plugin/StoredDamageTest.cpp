// Stored sets that are damaged or foreign: the reader touches nothing outside the entries it
// read, loads what is sound, skips what is not, tells the user once, and leaves the stored
// entries as they were until the user's next change rewrites them.
#include "DocumentEntries.h"
#include "ExportFixture.h"
#include "PrintFixture.h"
#include "SetListFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;
using Value = host::Dictionary::Value;

const std::string kDamaged =
    "The sets stored in this document are damaged: only the sets that could be read are shown. "
    "The document keeps them as they are until you next change the sets, which stores the sets "
    "shown in their place.";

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

Titles TitlesOf(const host::Document& document) {
    Titles titles;
    for (const auto& layer : document.layers) {
        titles.push_back(layer->titleUtf8());
    }
    return titles;
}

// The entries once their layer records have followed the document's layers from `read` (the
// titles when the document was read) to `now`: each whole record names the same layer at its
// index now, -1 once that layer is gone, and one that named no layer names none; every other
// byte as it was.
StoredEntries Following(StoredEntries entries, const Titles& read, const Titles& now) {
    const auto found = entries.find("Marigold_Key_DocLayerData");
    if (found == entries.end() || !std::holds_alternative<Bytes>(found->second)) {
        return entries;
    }
    Bytes& block = std::get<Bytes>(found->second);
    const auto layers = static_cast<int32_t>(now.size());
    for (std::size_t at = 0; at + 12 <= block.size(); at += 12) {
        const int32_t was = fixtures::FieldAt(block, at + 4);
        int32_t index = was;
        if (was >= 0 && was < static_cast<int32_t>(read.size())) {
            const auto title = std::find(now.begin(), now.end(), read[std::size_t(was)]);
            index = title == now.end() ? -1 : static_cast<int32_t>(title - now.begin());
        } else if (was >= 0 && was < layers) {
            index = -1;
        }
        PutField(block, at + 4, index);
    }
    return entries;
}

struct DamageRow {
    const char* name;
    void (*damage)(StoredEntries& intact);
    Titles loaded; // each set as "name[layer, ...]"
    bool damaged;
};

class StoredSetsFixture : public SetListFixture {
protected:
    // Marigold started, then the document "Stored" with the layers Ink and Paper and these
    // entries opened.
    host::Document& openStored(const StoredEntries& entries) {
        startWithDocument({"Plain"});
        fixtures::DocumentBuilder builder("Stored");
        builder.layers({"Ink", "Paper"});
        AddEntries(builder, entries);
        return builder.openIn(host());
    }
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

class StoredDamageTest : public StoredSetsFixture,
                         public ::testing::WithParamInterface<DamageRow> {};

TEST_P(StoredDamageTest, LoadsTheSoundSetsAndKeepsTheStoredEntries) {
    const DamageRow& row = GetParam();
    StoredEntries entries = Intact();
    row.damage(entries);
    host::Document& document = openStored(entries);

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
                  true},
        DamageRow{"NegativeLayerCountWithoutItsBlock",
                  [](StoredEntries& e) {
                      e["Marigold_Key_DocLayerCount"] = -1;
                      e.erase("Marigold_Key_DocLayerData");
                  },
                  kWithoutLayers, true},
        DamageRow{"LayerCountOfTheWrongTypeWithoutItsBlock",
                  [](StoredEntries& e) {
                      e["Marigold_Key_DocLayerCount"] = Bytes{0, 0, 0, 4};
                      e.erase("Marigold_Key_DocLayerData");
                  },
                  kWithoutLayers, true},
        // Without the version nothing can be read, yet the sets are there to be kept.
        DamageRow{
            "NoVersion", [](StoredEntries& e) { e.erase("Marigold_Key_DocVersion"); }, {}, true},
        DamageRow{"NoVersionBesideALoneSetCount",
                  [](StoredEntries& e) {
                      e = StoredEntries{{"Marigold_Key_DocSetCount", 3}};
                  },
                  {},
                  true},
        DamageRow{
            "NoVersionBesideALoneLayerBlock",
            [](StoredEntries& e) {
                e = StoredEntries{{"Marigold_Key_DocLayerData", LayerRecords(LayersOf(Sound()))}};
            },
            {},
            true},
        DamageRow{"NoSetEntriesAtAll", [](StoredEntries& e) { e.clear(); }, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored sets the list could not all show are held: the writes that follow the host's layers, a
// document switch or a save leave them as they are, whatever made the reader stop, except that
// layer records that can be read keep naming their layers as these move.
struct HeldRow {
    const char* name;
    void (*damage)(StoredEntries& intact);
    Titles loaded;
    Titles messages;
    Titles errors;
    bool layersFollow; // the layer records can be read
};

class HeldStoredSetsTest : public StoredSetsFixture,
                           public ::testing::WithParamInterface<HeldRow> {};

TEST_P(HeldStoredSetsTest, HostLayersASwitchAndASaveLeaveTheStoredEntries) {
    const HeldRow& row = GetParam();
    StoredEntries entries = Intact();
    row.damage(entries);
    host::Document& document = openStored(entries);
    ASSERT_EQ(loaded(), row.loaded);
    EXPECT_EQ(messages(), row.messages);
    EXPECT_EQ(errors(), row.errors);
    const Titles read = TitlesOf(document);

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a layer added", [&] { host().user().addLayer("Added"); }},
        {"that layer deleted", [&] { host().user().deleteLayer(*document.layers.front()); }},
        {"a layer added below", [&] { host().user().addLayer("Below", 2); }},
        {"a layer hidden", [&] { host().user().setVisible(*document.layers.front(), false); }},
        {"a layer moved", [&] { host().user().moveLayer(*document.layers.front(), 2); }},
        {"a switch away and back",
         [&] {
             host().user().newDocument({"Elsewhere"});
             host().user().switchTo(document);
         }},
        {"a save", [&] { host().user().save(document, tempRoot() / "stored.ai"); }},
    };
    for (const auto& [step, act] : steps) {
        act();
        EXPECT_EQ(EntriesOf(document),
                  row.layersFollow ? Following(entries, read, TitlesOf(document)) : entries)
            << "after " << step;
    }
    // Every switch back reads the same stored sets again; the damage was told when the document
    // was opened, a version not known is said at every read.
    EXPECT_EQ(errors().size(), 2 * row.errors.size());
    EXPECT_EQ(messages().size(), row.messages.size());

    // The user's own change of the sets stores the list as shown, and then it is no more held.
    newSet("New", {0});
    const StoredEntries stored = EntriesOf(document);
    EXPECT_NE(stored, entries);
    host().user().addLayer("Later");
    EXPECT_NE(EntriesOf(document), stored) << "the layers stored by index moved";
    const std::vector<SetView> shown = sets();
    host().user().newDocument({"Again"});
    host().user().switchTo(document);
    EXPECT_EQ(sets(), shown);
    EXPECT_EQ(messages().size(), row.messages.size());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeldStoredSetsTest,
    ::testing::Values(HeldRow{"NewerVersion",
                              [](StoredEntries& e) { e["Marigold_Key_DocVersion"] = 3; },
                              {},
                              {},
                              {"Error: unknown document version!"},
                              false},
                      HeldRow{"NoVersion",
                              [](StoredEntries& e) { e.erase("Marigold_Key_DocVersion"); },
                              {},
                              {kDamaged},
                              {},
                              false},
                      HeldRow{"NegativeNameUnits",
                              [](StoredEntries& e) { e["Marigold_Key_DocSetNameLen"] = -1; },
                              {},
                              {kDamaged},
                              {},
                              true},
                      HeldRow{"SetCountBelowTheRecords",
                              [](StoredEntries& e) { e["Marigold_Key_DocSetCount"] = 2; },
                              {"A[Ink]", "B[Paper]"},
                              {kDamaged},
                              {},
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

// A document storing three sets whose set count says two: A and B are shown, C is held. A
// gesture on the list that only follows its state leaves the stored entries; the first
// change of the sets themselves stores the list as shown.
class ListGestureTest;

struct ListGestureRow {
    const char* name;
    std::function<void(ListGestureTest&)> act;
    bool changesTheSets;
};

class ListGestureTest : public StoredSetsFixture,
                        public ::testing::WithParamInterface<ListGestureRow> {
public:
    void select(const std::vector<int32_t>& sets) { selectSets(sets); }
    void expand(int32_t set) {
        ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {set}));
    }
    void eye(int32_t set) { ASSERT_TRUE(clickEye(set)); }
    void command(int32_t menu) { ASSERT_TRUE(chooseCommand(menu)); }
    void button(int32_t item) { clickButton(item); }
    void rename(const std::u16string& name) { answerRename(DialogChoice{name, std::nullopt}); }
    void add(const std::string& name) { newSet(name, {1}); }
};

TEST_P(ListGestureTest, OnlyAChangeOfTheSetsReplacesTheHeldEntries) {
    const ListGestureRow& row = GetParam();
    StoredEntries entries = Intact();
    entries["Marigold_Key_DocSetCount"] = 2;
    host::Document& document = openStored(entries);
    ASSERT_EQ(loaded(), (Titles{"A[Ink]", "B[Paper]"}));

    row.act(*this);

    if (!row.changesTheSets) {
        EXPECT_EQ(EntriesOf(document), entries);
        return;
    }
    EXPECT_NE(EntriesOf(document), entries);
    // What is stored now is the list as shown, read back without damage.
    const std::vector<SetView> shown = sets();
    host().user().newDocument({"Elsewhere"});
    host().user().switchTo(document);
    EXPECT_EQ(sets(), shown);
    EXPECT_EQ(messages(), Titles{kDamaged});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListGestureTest,
    ::testing::Values(ListGestureRow{"SelectOne", [](ListGestureTest& t) { t.select({0}); }, false},
                      ListGestureRow{"SelectTwo",
                                     [](ListGestureTest& t) {
                                         t.select({0, 1});
                                     },
                                     false},
                      ListGestureRow{"Expand", [](ListGestureTest& t) { t.expand(1); }, false},
                      ListGestureRow{"Eye", [](ListGestureTest& t) { t.eye(0); }, false},
                      ListGestureRow{"New", [](ListGestureTest& t) { t.add("New"); }, true},
                      ListGestureRow{"Duplicate",
                                     [](ListGestureTest& test) {
                                         test.select({0});
                                         test.command(kMenuSetDuplicate);
                                     },
                                     true},
                      ListGestureRow{"Rename",
                                     [](ListGestureTest& test) {
                                         test.select({0});
                                         test.rename(u"Renamed");
                                         test.button(kMgdRenameButtonItem);
                                     },
                                     true},
                      ListGestureRow{"Delete",
                                     [](ListGestureTest& test) {
                                         test.select({1});
                                         test.button(kMgdDeleteButtonItem);
                                     },
                                     true},
                      ListGestureRow{"UndoOfAnEyeClick",
                                     [](ListGestureTest& test) {
                                         test.eye(0);
                                         test.button(kMgdUndoButtonItem);
                                     },
                                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// An export command of the wrong type is ignored: every set loads, and the key goes.
TEST_F(StoredDamageTest, ACommandOfTheWrongTypeLoadsEverySetAndGoes) {
    StoredEntries entries = Intact();
    entries["Marigold_Key_CommandMenu"] = Bytes{0, 0, 0, 7};
    host::Document& document = openStored(entries);

    EXPECT_EQ(loaded(), kAll);
    EXPECT_EQ(messages(), Titles{kDamaged});
    entries.erase("Marigold_Key_CommandMenu");
    EXPECT_EQ(EntriesOf(document), entries);
}

// An export of a document whose stored sets are held cuts each copy down to the sets shown,
// whatever is stored: A's stored name is too long to show, so only B and C are shown.
class HeldExportTest : public ExportFixture {
protected:
    host::Document& startHeld() {
        mEntries = StoreSets({StoredSet{std::u16string(300, u'a'), false, false, false, {0}},
                              StoredSet{u"B", false, false, false, {1}},
                              StoredSet{u"C", false, false, false, {2}}});
        fixtures::DocumentBuilder builder;
        builder.layers({"L1", "L2", "L3"});
        AddEntries(builder, mEntries);
        host::Document& document = startWithSavedDocument(builder);
        EXPECT_EQ(setNames(), (Names{"B", "C"}));
        EXPECT_EQ(messages(), Names{kDamaged});
        return document;
    }
    using Names = std::vector<std::string>;
    StoredEntries mEntries;
};

TEST_F(HeldExportTest, EachSetFileHoldsTheSetItsFolderNamesAndTellsNothingAgain) {
    host::Document& document = startHeld();
    // The host's layers move under the held records: L1, stored at index 0, goes, and the
    // records follow.
    const Titles before = TitlesOf(document);
    host().user().deleteLayer(*document.layers.front());
    mEntries = Following(mEntries, before, TitlesOf(document));
    ASSERT_EQ(EntriesOf(document), mEntries);

    exportFromMenu(kMenuExportEachSet, out());

    EXPECT_EQ(tree(out()), (Names{"Bfolder/", "Bfolder/Poster copyB.ai", "Cfolder/",
                                  "Cfolder/Poster copyC.ai", "Poster copymaster.ai"}));
    const WrittenDocument b = read(out() / "Bfolder" / "Poster copyB.ai");
    EXPECT_EQ(b.sets, Names{"B"});
    EXPECT_EQ(b.layers, Names{"L2"});
    const WrittenDocument c = read(out() / "Cfolder" / "Poster copyC.ai");
    EXPECT_EQ(c.sets, Names{"C"});
    EXPECT_EQ(c.layers, Names{"L3"});
    EXPECT_EQ(read(out() / "Poster copymaster.ai").sets, (Names{"B", "C"}));

    // The alert the user saw when the document opened is all: the copies and the returns to
    // the document during the export repeat it not.
    EXPECT_EQ(messages(), Names{kDamaged});
    EXPECT_EQ(&host().user().currentDocument(), &document);
    EXPECT_EQ(setNames(), (Names{"B", "C"}));
    EXPECT_EQ(EntriesOf(document), mEntries);
    EXPECT_EQ(panelObject().mExportRunning, 0);
}

// The selection the list shows, not the one stored, names the sets the copy keeps.
TEST_F(HeldExportTest, TheSelectedSetsCopyHoldsTheSetsSelectedInTheList) {
    host::Document& document = startHeld();
    selectSets({1});
    ASSERT_EQ(EntriesOf(document), mEntries);

    exportFromMenu(kMenuExportSelectedSets, out());

    const WrittenDocument copy = read(out() / "Poster copy.ai");
    EXPECT_EQ(copy.sets, Names{"C"});
    EXPECT_EQ(copy.layers, Names{"L3"});
    EXPECT_EQ(messages(), Names{kDamaged});
    EXPECT_EQ(EntriesOf(document), mEntries);
    // Read again on the return from the copy: still held, its layer records following.
    const Titles before = TitlesOf(document);
    host().user().addLayer("Later");
    EXPECT_EQ(EntriesOf(document), Following(mEntries, before, TitlesOf(document)));
}

// Held sets over the layers Back, Mid, Front and Notes: A holds Back and Mid, B Front, C Mid and
// Notes. While held, the stored layer records follow the host's layer changes as the list's sets
// do, so that a save, a close and an open show the very sets shown before the save; where the
// layer records cannot be read they are kept as stored.
std::vector<StoredSet> OverFourLayers() {
    return {StoredSet{u"A", false, true, true, {0, 1}}, StoredSet{u"B", true, false, false, {2}},
            StoredSet{u"C", false, false, true, {1, 3}}};
}

void AppendLayerRecords(StoredEntries& e, const std::vector<StoredLayer>& added) {
    std::vector<StoredLayer> layers = LayersOf(OverFourLayers());
    layers.insert(layers.end(), added.begin(), added.end());
    e["Marigold_Key_DocLayerData"] = LayerRecords(layers);
    e["Marigold_Key_DocLayerCount"] = static_cast<int32_t>(layers.size());
}

struct HeldLayersDamage {
    const char* name;
    void (*damage)(StoredEntries& intact);
    bool layersFollow; // the layer records can be read
};

struct LayerChange {
    const char* name;
    void (*change)(host::User& user);
};

const HeldLayersDamage kHeldLayersDamage[] = {
    // A count below the records the block holds: C is held, not shown.
    {"SetCountBelowTheRecords", [](StoredEntries& e) { e["Marigold_Key_DocSetCount"] = 2; }, true},
    {"NegativeNameUnits", [](StoredEntries& e) { e["Marigold_Key_DocSetNameLen"] = -1; }, true},
    {"NameLengthAbove255",
     [](StoredEntries& e) {
         std::vector<StoredSet> sets = OverFourLayers();
         sets[1].name = std::u16string(300, u'b');
         e = StoreSets(sets);
     },
     true},
    // The bytes of a part record after the whole ones stay as they are.
    {"LayerBlockWithAPartRecord",
     [](StoredEntries& e) {
         Bytes& block = BytesAt(e, "Marigold_Key_DocLayerData");
         block.insert(block.end(), {0, 0, 0, 1, 0});
     },
     true},
    // A record of a set not stored, and one of A naming no layer until a layer is added.
    {"LayerRecordsNamingNoSetOrNoLayer",
     [](StoredEntries& e) {
         AppendLayerRecords(e, {StoredLayer{7, 2, 0}, StoredLayer{0, 4, 2}});
     },
     true},
    {"NegativeLayerCount", [](StoredEntries& e) { e["Marigold_Key_DocLayerCount"] = -1; }, true},
    {"LayerCountOfTheWrongType",
     [](StoredEntries& e) {
         e["Marigold_Key_DocLayerCount"] = Bytes{0, 0, 0, 4};
     },
     true},
    // What another version or no version at all stores cannot be told apart from other bytes.
    {"NewerVersion", [](StoredEntries& e) { e["Marigold_Key_DocVersion"] = 3; }, false},
    {"NoVersion", [](StoredEntries& e) { e.erase("Marigold_Key_DocVersion"); }, false},
    {"VersionOfTheWrongType",
     [](StoredEntries& e) {
         e["Marigold_Key_DocVersion"] = Bytes{0, 0, 0, 2};
     },
     false},
    {"LayerBlockOfTheWrongType", [](StoredEntries& e) { e["Marigold_Key_DocLayerData"] = 4; },
     false},
};

const LayerChange kLayerChanges[] = {
    {"AddAtTheTop", [](host::User& user) { user.addLayer("Title", 0); }},
    {"AddInTheMiddle", [](host::User& user) { user.addLayer("Between", 2); }},
    {"Delete", [](host::User& user) { user.deleteLayer(user.layer("Back")); }},
    {"Move", [](host::User& user) { user.moveLayer(user.layer("Front"), 0); }},
};

const Titles kFourLayers = {"Back", "Mid", "Front", "Notes"};

class HeldLayerRecordsTest
    : public StoredSetsFixture,
      public ::testing::WithParamInterface<std::tuple<HeldLayersDamage, LayerChange>> {
protected:
    host::Document& openOverFourLayers(const StoredEntries& entries) {
        startWithDocument({"Plain"});
        fixtures::DocumentBuilder builder("Held");
        builder.layers(kFourLayers);
        AddEntries(builder, entries);
        return builder.openIn(host());
    }
};

TEST_P(HeldLayerRecordsTest, ASaveCloseAndOpenShowsTheSetsShownBeforeTheSave) {
    const auto& [damage, change] = GetParam();
    StoredEntries entries = StoreSets(OverFourLayers());
    damage.damage(entries);
    host::Document& document = openOverFourLayers(entries);
    ASSERT_TRUE(panelObject().mStoredSetsHeld);

    change.change(host().user());
    const Titles shown = loaded();
    const Titles layers = TitlesOf(document);
    const StoredEntries expected =
        damage.layersFollow ? Following(entries, kFourLayers, layers) : entries;
    EXPECT_EQ(EntriesOf(document), expected);

    const auto file = tempRoot() / "Held.ai";
    host().user().save(document, file);
    host().user().close(document);
    host::Document& reopened = host().user().openDocument(file);

    ASSERT_EQ(TitlesOf(reopened), layers);
    EXPECT_EQ(loaded(), shown);
    EXPECT_EQ(EntriesOf(reopened), expected);
    EXPECT_TRUE(errors().empty() || errors().front() == "Error: unknown document version!");
}

INSTANTIATE_TEST_SUITE_P(Rows, HeldLayerRecordsTest,
                         ::testing::Combine(::testing::ValuesIn(kHeldLayersDamage),
                                            ::testing::ValuesIn(kLayerChanges)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Print All Sets saves the document and opens it again from that file: the held sets' layer
// records have followed the layers by then, and the user, told of the damage on opening the
// document, is not told again.
class HeldDocumentFixture : public PrintFixture {
public:
    // A saved document whose stored sets are held: A and B shown, C held.
    host::Document& openHeld() {
        startWithDocument({"Plain"});
        StoredEntries entries = StoreSets(OverFourLayers());
        entries["Marigold_Key_DocSetCount"] = 2;
        fixtures::DocumentBuilder builder("Poster.ai");
        builder.layers(kFourLayers).filePath(documentFile().string());
        AddEntries(builder, entries);
        return builder.openIn(host());
    }
};

class HeldPrintTest : public HeldDocumentFixture,
                      public ::testing::WithParamInterface<LayerChange> {};

TEST_P(HeldPrintTest, TheReopenedDocumentShowsTheSetsPrinted) {
    openHeld();
    ASSERT_EQ(setNames(), (Titles{"A", "B"}));
    GetParam().change(host().user());
    const std::vector<SetView> shown = sets();

    ASSERT_TRUE(print(kMenuPrintAllSets));

    EXPECT_EQ(jobs().size(), 2u);
    EXPECT_EQ(sets(), shown);
    EXPECT_EQ(messages(), Titles{kDamaged});
    EXPECT_TRUE(panelObject().mStoredSetsHeld);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeldPrintTest, ::testing::ValuesIn(kLayerChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The damage alert comes when the user opens the document, once: not at a return to it, nor
// when Print opens it again after its jobs; a document the user opens again is told again.
class DamageAlertTest;

struct DamageAlertRow {
    const char* name;
    void (*act)(DamageAlertTest& test, host::Document& held);
    std::size_t alerts;
};

class DamageAlertTest : public HeldDocumentFixture,
                        public ::testing::WithParamInterface<DamageAlertRow> {
public:
    void switchAwayAndBack(host::Document& held) {
        host().user().switchTo(host().user().newDocument({"Elsewhere"}));
        host().user().switchTo(held);
    }
    void switchAwayAndBack() { switchAwayAndBack(host().user().currentDocument()); }
    void printAll() { ASSERT_TRUE(print(kMenuPrintAllSets)); }
    void saveCloseAndOpen(host::Document& held) {
        host().user().save(held);
        host().user().close(held);
        host().user().openDocument(documentFile());
    }
};

TEST_P(DamageAlertTest, TheUserIsToldOnOpeningTheDocument) {
    host::Document& held = openHeld();
    ASSERT_EQ(messages(), Titles{kDamaged});

    GetParam().act(*this, held);

    EXPECT_EQ(messages(), Titles(GetParam().alerts, kDamaged));
    EXPECT_EQ(setNames(), (Titles{"A", "B"}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamageAlertTest,
    ::testing::Values(DamageAlertRow{"SwitchAwayAndBack",
                                     [](DamageAlertTest& t, host::Document& held) {
                                         t.switchAwayAndBack(held);
                                         t.switchAwayAndBack(held);
                                     },
                                     1},
                      DamageAlertRow{"PrintAllSets",
                                     [](DamageAlertTest& t, host::Document&) { t.printAll(); }, 1},
                      DamageAlertRow{"PrintThenSwitchAwayAndBack",
                                     [](DamageAlertTest& t, host::Document&) {
                                         t.printAll();
                                         t.switchAwayAndBack();
                                     },
                                     1},
                      DamageAlertRow{"SaveCloseAndOpen",
                                     [](DamageAlertTest& t, host::Document& held) {
                                         t.saveCloseAndOpen(held);
                                     },
                                     2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
