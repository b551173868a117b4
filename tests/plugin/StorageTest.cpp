// The sets live in the document: every change writes them into its dictionary byte for byte,
// and a document that becomes current brings its stored sets back, filtered when it is an
// export copy that carries a command.
#include "DocumentEntries.h"
#include "SetListFixture.h"

#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/DocumentFiles.h"
#include "host/Documents.h"
#include "host/Encoding.h"
#include "host/User.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

class StorageTest : public SetListFixture {
protected:
    // Marigold over a plain document, then a document holding `entries` opened as a person
    // opens a file: it becomes current and the panel reads it.
    host::Document& openStored(const Titles& layers, const StoredEntries& entries) {
        if (!hasHost() || panel() == nullptr) {
            startWithDocument({"Plain"});
        }
        fixtures::DocumentBuilder builder("Stored");
        builder.layers(layers);
        AddEntries(builder, entries);
        return builder.openIn(host());
    }

    StoredEntries stored() { return EntriesOf(host().user().currentDocument()); }

    Titles storedKeys() {
        Titles keys;
        for (const auto& [key, value] : stored()) {
            keys.push_back(key);
        }
        return keys;
    }

    // A person clicks the set's name, which selects it and so writes the list.
    void clickSet(int32_t set) {
        ASSERT_TRUE(host().dialogUser().clickEntry(panel(), kMgdSetListItem, {set}));
    }

    std::vector<int32_t> entryIds() {
        std::vector<int32_t> ids;
        for (const auto& entry : host().dialogs().hierarchyEntries(listItem())) {
            ids.push_back(entry.id);
        }
        return ids;
    }
};

// One set named A_set, selected, eye on, collapsed, holding the document's layer at position 2.
TEST_F(StorageTest, TheExampleIsWrittenByteForByteAndComesBackAfterAReopen) {
    host::Document& document = startWithDocument({"Ink", "Paper", "Notes"});
    newSet("A_set", {2});
    ASSERT_TRUE(clickEye(0));

    const StoredEntries expected = {
        {"Marigold_Key_DocVersion", 2},
        {"Marigold_Key_DocSetData", BigEndian({0, 1, 1, 5, 0})},
        {"Marigold_Key_DocSetCount", 1},
        {"Marigold_Key_DocSetNameData",
         Bytes{0x00, 0x41, 0x00, 0x5F, 0x00, 0x73, 0x00, 0x65, 0x00, 0x74, 0, 0, 0, 0,
               0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0}},
        {"Marigold_Key_DocSetNameLen", 14},
        {"Marigold_Key_DocLayerData", BigEndian({0, 2, 0})},
        {"Marigold_Key_DocLayerCount", 1}};
    EXPECT_EQ(stored(), expected);

    const std::vector<SetView> shown = sets();
    const auto file = tempRoot() / "example.ai";
    host().user().save(document, file);
    host().user().close(document);
    ASSERT_TRUE(sets().empty());
    host().user().openDocument(file);

    EXPECT_EQ(sets(), shown);
    EXPECT_EQ(shown[0], (SetView{"A_set", true, true, {"Notes"}, true, false, true}));
    EXPECT_EQ(stored(), expected);
    EXPECT_TRUE(alertTexts().empty());
    expectItemsMatchEntries();
}

TEST_F(StorageTest, ANameOf255UnitsTakesASlotOf264Units) {
    const std::u16string name(255, u'\u00e9');
    openStored({"Ink"}, StoreSets({StoredSet{name, false, false, false, {0}}}));
    clickSet(0);

    const auto entries = stored();
    EXPECT_EQ(std::get<int32_t>(entries.at("Marigold_Key_DocSetNameLen")), 264);
    EXPECT_EQ(entries.at("Marigold_Key_DocSetNameData"),
              host::Dictionary::Value(NameSlots({StoredSet{name, false, false, false, {}}})));
    EXPECT_EQ(host::encoding::fromUtf8(sets()[0].name), name);
}

// Version 1 records have no expansion field: the sets come back as the list makes them.
TEST_F(StorageTest, AVersion1DocumentLoads) {
    openStored({"Ink", "Paper"}, StoreSets({StoredSet{u"Front", true, true, true, {0}},
                                            StoredSet{u"Back", false, false, true, {1, 0}}},
                                           1));

    EXPECT_EQ(sets(),
              (std::vector<SetView>{{"Front", true, true, {"Ink"}, true, false, true},
                                    {"Back", false, true, {"Paper", "Ink"}, false, false, true}}));
    EXPECT_TRUE(alertTexts().empty());
    // The next write stores version 2.
    clickSet(1);
    EXPECT_EQ(std::get<int32_t>(stored().at("Marigold_Key_DocVersion")), 2);
    EXPECT_EQ(stored().at("Marigold_Key_DocSetData"),
              host::Dictionary::Value(BigEndian({0, 0, 1, 5, 0, 1, 1, 0, 4, 0})));
}

class UnknownVersionTest : public StorageTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(UnknownVersionTest, IsToldAndLoadsNothingAndTheCommandKeyGoes) {
    StoredEntries entries = StoreSets({StoredSet{u"Front", true, true, false, {0}}});
    entries["Marigold_Key_DocVersion"] = GetParam();
    entries["Marigold_Key_CommandMenu"] = 5;
    openStored({"Ink"}, entries);

    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(errors(), Titles{"Error: unknown document version!"});
    EXPECT_EQ(lastAnswer("AI Edit Layer List Changed Notifier"), 0);
    // The sets' own keys stay until the next write.
    entries.erase("Marigold_Key_CommandMenu");
    EXPECT_EQ(stored(), entries);
}

INSTANTIATE_TEST_SUITE_P(Versions, UnknownVersionTest, ::testing::Values(0, 3));

TEST_F(StorageTest, ACommandBelow1IsToldAndLoadsNothing) {
    StoredEntries entries = StoreSets({StoredSet{u"Front", true, true, false, {0}}});
    entries["Marigold_Key_CommandMenu"] = 0;
    openStored({"Ink"}, entries);

    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(errors(), Titles{"Error: unknown command menu id!"});
    EXPECT_FALSE(stored().count("Marigold_Key_CommandMenu"));
}

// An export copy of the selected sets with none of them stored as selected: nothing is loaded,
// and the copy is still written (all keys go with the empty list) and marked.
TEST_F(StorageTest, Command7WithNoSetStoredAsSelectedLoadsNothingAndStillWrites) {
    StoredEntries entries = StoreSets({StoredSet{u"Front", false, true, false, {0}},
                                       StoredSet{u"Back", false, false, false, {1}}});
    entries["Marigold_Key_CommandMenu"] = 7;
    startWithDocument({"Plain"});
    const int undoBefore = undoCalls();
    openStored({"Ink", "Paper"}, entries);

    EXPECT_TRUE(sets().empty());
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    EXPECT_TRUE(documentModified());
}

TEST_F(StorageTest, Command7LoadsTheSetsStoredAsSelected) {
    StoredEntries entries = StoreSets({StoredSet{u"Front", false, true, false, {0}},
                                       StoredSet{u"Back", true, false, false, {1}}});
    entries["Marigold_Key_CommandMenu"] = 7;
    const host::Document& copy = openStored({"Ink", "Paper"}, entries);

    EXPECT_EQ(setNames(), Titles{"Back"});
    EXPECT_EQ(entryIds(), std::vector<int32_t>{1});
    // Ink, held by no kept set, is purged: Paper moves up to index 0, and the refresh after
    // the purge finds Back's layer the only one shown, so its eye comes on.
    ASSERT_EQ(copy.layers.size(), 1u);
    EXPECT_EQ(copy.layers[0]->titleUtf8(), "Paper");
    EXPECT_EQ(stored(), StoreSets({StoredSet{u"Back", true, true, false, {0}}}));
}

// The set kept is the third stored one, with its stored set index as its ID and only the
// layer records of that set.
TEST_F(StorageTest, Command9KeepsOnlyTheSetAtTheKeptIndex) {
    startWithDocument({"Plain"});
    panelObject().mKeepSetIndex = 2;
    StoredEntries entries = StoreSets(
        {StoredSet{u"A", false, false, false, {0}}, StoredSet{u"B", false, false, false, {1}},
         StoredSet{u"C", false, false, false, {2, 0}}, StoredSet{u"D", false, false, false, {3}},
         StoredSet{u"E", false, false, false, {1}}});
    entries["Marigold_Key_CommandMenu"] = 9;
    openStored({"L0", "L1", "L2", "L3"}, entries);

    EXPECT_EQ(setNames(), Titles{"C"});
    EXPECT_EQ(entryIds(), std::vector<int32_t>{2});
    // The layers no kept set holds are purged; the refresh that follows the purge lists the
    // set's layers in the document's order.
    EXPECT_EQ(sets()[0].layers, (Titles{"L0", "L2"}));
    EXPECT_EQ(host().user().currentDocument().layers.size(), 2u);
    EXPECT_FALSE(stored().count("Marigold_Key_CommandMenu"));
    EXPECT_EQ(std::get<int32_t>(stored().at("Marigold_Key_DocSetCount")), 1);
}

TEST_F(StorageTest, Command9WithoutAKeptIndexLoadsEverySet) {
    StoredEntries entries = StoreSets(
        {StoredSet{u"A", false, false, false, {0}}, StoredSet{u"B", false, false, false, {0}}});
    entries["Marigold_Key_CommandMenu"] = 9;
    const int undoBefore = undoCalls();
    openStored({"L0"}, entries);

    EXPECT_EQ(setNames(), (Titles{"A", "B"}));
    EXPECT_EQ(undoCalls(), undoBefore);
    EXPECT_FALSE(stored().count("Marigold_Key_CommandMenu"));
}

// The command stored in a document travels with its file, and opening the file filters the
// sets by it; the open copy no longer holds the command, the file still does.
TEST_F(StorageTest, AStoredCommandFiltersTheFileWhenItIsOpened) {
    host::Document& document = startWithDocument({"Ink", "Paper"});
    newSet("Front", {0});
    newSet("Back", {1});
    selectSets({0});
    ASSERT_EQ(MgdPanel::SaveCommandToDocDic(7), kNoErr);
    const auto file = tempRoot() / "copy.ai";
    host().user().save(document, file);

    host().user().openDocument(file);

    EXPECT_EQ(setNames(), Titles{"Front"});
    EXPECT_FALSE(stored().count("Marigold_Key_CommandMenu"));
    EXPECT_EQ(
        std::get<int32_t>(EntriesOf(*host::readDocumentFile(file)).at("Marigold_Key_CommandMenu")),
        7);
}

TEST_F(StorageTest, DeletingTheLastSetRemovesAllEightKeysAndTheReloadShowsNoSet) {
    StoredEntries entries = StoreSets({StoredSet{u"Only", true, false, false, {0}}});
    host::Document& document = openStored({"Ink"}, entries);
    document.dictionary.set("Marigold_Key_CommandMenu", 12);
    clickSet(0);
    ASSERT_EQ(storedKeys().size(), 8u);

    clickButton(kMgdDeleteButtonItem);

    EXPECT_TRUE(storedKeys().empty());
    host().user().newDocument({"Other"});
    host().user().switchTo(document);
    EXPECT_TRUE(sets().empty());
    EXPECT_TRUE(alertTexts().empty());
}

// Whatever its stored eye says, a set without layers has its eye off and disabled.
TEST_F(StorageTest, ASetWithoutLayerRecordsComesBackWithoutLayers) {
    openStored({"Ink"}, StoreSets({StoredSet{u"Empty", false, true, true, {}},
                                   StoredSet{u"Full", false, false, false, {0}}}));

    EXPECT_EQ(sets()[0], (SetView{"Empty", false, false, {}, false, true, false}));
    expectItemsMatchEntries();
}

// A layer the document no longer has does not come back; its set keeps its stored eye while
// another of its layers is there, and follows the list's rule when none is.
TEST_F(StorageTest, LayersGoneFromTheDocumentDoNotComeBack) {
    openStored({"Ink", "Paper"}, StoreSets({StoredSet{u"Half", false, true, false, {-1, 0, 7}},
                                            StoredSet{u"Gone", false, true, false, {-1, 5}}}));

    EXPECT_EQ(sets(), (std::vector<SetView>{{"Half", true, true, {"Ink"}, false, false, true},
                                            {"Gone", false, false, {}, false, false, false}}));
    EXPECT_TRUE(alertTexts().empty());
    expectItemsMatchEntries();
}

// The list holds a layer that went from the document while a plug-in call was running, before
// the refresh that the host announces once the call is over: a write meanwhile stores the
// layer as -1, and the refresh then drops it and writes again.
TEST_F(StorageTest, ALayerGoneBeforeTheRefreshIsWrittenAsMinusOne) {
    startWithDocument({"Ink", "Paper"});
    newSet("Both", {0, 1});
    newSet("Other", {1});
    {
        host::PluginCallScope running(host());
        host().documents().deleteLayer(host().user().layer("Ink"));
        clickSet(0);
        EXPECT_EQ(stored().at("Marigold_Key_DocLayerData"),
                  host::Dictionary::Value(BigEndian({0, -1, 0, 0, 0, 1, 1, 0, 0})));
    }
    EXPECT_EQ(stored().at("Marigold_Key_DocLayerData"),
              host::Dictionary::Value(BigEndian({0, 0, 0, 1, 0, 0})));
    EXPECT_EQ(sets()[0].layers, Titles{"Paper"});
}

struct WriteFailureRow {
    const char* name;
    const char* operation;
    int n;
    int32_t setCountAfter; // what the document stores as the set count afterwards
};

class WriteFailureTest : public StorageTest,
                         public ::testing::WithParamInterface<WriteFailureRow> {};

// A failed write ends the change there: the host is not told of it, and what was written
// before the failure stays beside the older entries.
TEST_P(WriteFailureTest, EndsTheChangeWithoutTheHostsCalls) {
    const WriteFailureRow& row = GetParam();
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0});
    const StoredEntries before = stored();
    const int undoBefore = undoCalls();
    host().user().currentDocument().modified = false;

    host().failOperationAt(row.operation, row.n, kCantHappenErr);
    newSet("Second", {1});

    EXPECT_EQ(setNames(), (Titles{"First", "Second"}));
    EXPECT_EQ(undoCalls(), undoBefore);
    EXPECT_FALSE(documentModified());
    const StoredEntries after = stored();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(std::get<int32_t>(after.at("Marigold_Key_DocSetCount")), row.setCountAfter);
    for (const std::string& key :
         {std::string("Marigold_Key_DocLayerData"), std::string("Marigold_Key_DocLayerCount")}) {
        EXPECT_EQ(after.at(key), before.at(key)) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WriteFailureTest,
    ::testing::Values(WriteFailureRow{"Version", "AIDictionarySuite.SetIntegerEntry", 1, 1},
                      WriteFailureRow{"SetRecords", "AIDictionarySuite.SetBinaryEntry", 1, 1},
                      WriteFailureRow{"LayerRecords", "AIDictionarySuite.SetBinaryEntry", 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadFailureRow {
    const char* name;
    const char* operation;
    int n;
    Titles setsBuilt;
};

class ReadFailureTest : public StorageTest, public ::testing::WithParamInterface<ReadFailureRow> {};

// A host failure while the sets are built ends the read: the sets built so far stay, the
// switch answers the failure, and the command key goes all the same.
TEST_P(ReadFailureTest, KeepsWhatWasBuiltAndDropsTheCommandKey) {
    const ReadFailureRow& row = GetParam();
    startWithDocument({"Plain"});
    StoredEntries entries = StoreSets({StoredSet{u"Front", false, false, false, {0}},
                                       StoredSet{u"Back", false, false, false, {1}}});
    entries["Marigold_Key_CommandMenu"] = 5;
    host().failOperationAt(row.operation, row.n, kCantHappenErr);
    openStored({"Ink", "Paper"}, entries);

    EXPECT_NE(lastAnswer("AI Edit Layer List Changed Notifier"), 0);
    EXPECT_EQ(setNames(), row.setsBuilt);
    EXPECT_FALSE(stored().count("Marigold_Key_CommandMenu"));
    expectItemsMatchEntries();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadFailureTest,
    ::testing::Values(
        ReadFailureRow{"SecondLayersTitle", "AILayerSuite.GetLayerTitle", 2, {"Front", "Back"}},
        ReadFailureRow{"FirstLayersVisibility", "AILayerSuite.GetLayerVisible", 1, {"Front"}},
        ReadFailureRow{"SecondEyeItem", "ADM Dialog Suite CreateItem", 3, {"Front"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored document may name one layer twice in a set. The layer counts once for the eye,
// whichever road sets the eye: the refresh, the click, an undo, the reopen.
TEST_F(StorageTest, ASetHoldingALayerTwiceKeepsItsEyeByTheLayersShown) {
    host::Document& document = openStored(
        {"Ink", "Paper", "Notes"}, StoreSets({StoredSet{u"Twice", true, false, false, {0, 1, 0}}}));
    host().user().setVisible(host().user().layer("Notes"), false);
    ASSERT_EQ(sets()[0].layers, (Titles{"Ink", "Ink", "Paper"}));
    EXPECT_TRUE(sets()[0].eyeOn);

    ASSERT_TRUE(clickEye(0));
    EXPECT_EQ(visibleLayers(), Titles{});
    EXPECT_FALSE(sets()[0].eyeOn);
    ASSERT_TRUE(clickEye(0));
    EXPECT_EQ(visibleLayers(), (Titles{"Ink", "Paper"}));
    EXPECT_TRUE(sets()[0].eyeOn);

    answerRename(DialogChoice{u"Renamed", std::nullopt});
    clickButton(kMgdRenameButtonItem);
    clickButton(kMgdUndoButtonItem);
    ASSERT_EQ(setNames(), Titles{"Twice"});
    EXPECT_TRUE(sets()[0].eyeOn);

    const std::vector<SetView> shown = sets();
    const StoredEntries written = stored();
    const auto file = tempRoot() / "twice.ai";
    host().user().save(document, file);
    host().user().close(document);
    host().user().openDocument(file);
    EXPECT_EQ(sets(), shown);
    EXPECT_EQ(stored(), written);
    EXPECT_TRUE(alertTexts().empty());
    expectItemsMatchEntries();
}

} // namespace
} // namespace marigold_test
