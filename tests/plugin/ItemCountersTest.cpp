// The picture items beside the list's entries: an eye or a layer icon goes exactly when its
// entry goes, and the item counters always equal the items that exist. At 5000 items of a
// kind the panel refuses more.
#include "DocumentEntries.h"
#include "SetListFixture.h"
#include "ShownPictures.h"

#include "MgdCommandMenuId.h"
#include "MgdPanel.h"
#include "MgdPanelListRecords.h"
#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/Documents.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

using ItemCountersTest = SetListFixture;

TEST_F(ItemCountersTest, ItemsFollowTheEntriesThroughALongRunOfChanges) {
    startWithDocument({"Ink", "Paper", "Notes", "Guides"}, {"Guides"});
    host::DialogUser& user = host().dialogUser();
    const auto expand = [&](int32_t set) {
        ASSERT_TRUE(user.toggleExpansion(panel(), kMgdSetListItem, {set}));
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        Titles names; // the sets after the step
    };
    const std::vector<Step> steps{
        {"new with two layers",
         [&] {
             newSet("Print", {0, 1});
         },
         {"Print"}},
        {"new with one layer", [&] { newSet("Paper", {1}); }, {"Print", "Paper"}},
        {"new without layers", [&] { newSet("Empty", {}); }, {"Print", "Paper", "Empty"}},
        {"expand", [&] { expand(0); }, {"Print", "Paper", "Empty"}},
        {"duplicate",
         [&] {
             selectSets({0});
             chooseCommand(kMenuSetDuplicate);
         },
         {"Print", "Paper", "Empty", "Print copy"}},
        {"edit",
         [&] {
             selectSets({1});
             answerEdit(DialogChoice{std::nullopt, std::vector<int32_t>{0, 2, 3}});
             chooseCommand(kMenuSetEdit);
         },
         {"Print", "Paper", "Empty", "Print copy"}},
        {"eye on", [&] { clickEye(1); }, {"Print", "Paper", "Empty", "Print copy"}},
        {"user deletes a layer",
         [&] { host().user().deleteLayer(host().user().layer("Paper")); },
         {"Print", "Paper", "Empty", "Print copy"}},
        {"user adds a layer",
         [&] { host().user().addLayer("Extra", 0); },
         {"Print", "Paper", "Empty", "Print copy"}},
        {"new with the new layer",
         [&] {
             newSet("Extra", {0, 1});
         },
         {"Print", "Paper", "Empty", "Print copy", "Extra"}},
        {"collapse and expand",
         [&] {
             expand(0);
             expand(3);
         },
         {"Print", "Paper", "Empty", "Print copy", "Extra"}},
        {"delete a layer entry",
         [&] {
             selectEntries({{3, 0}});
             clickButton(kMgdDeleteButtonItem);
         },
         {"Print", "Paper", "Empty", "Print copy", "Extra"}},
        {"delete sets",
         [&] {
             selectSets({1, 2});
             chooseCommand(kMenuSetDelete);
         },
         {"Print", "Print copy", "Extra"}},
        {"user reorders layers",
         [&] { host().user().moveLayer(host().user().layer("Ink"), 4); },
         {"Print", "Print copy", "Extra"}},
        {"rename",
         [&] {
             selectSets({0});
             answerRename(DialogChoice{u"Renamed", std::nullopt});
             clickButton(kMgdRenameButtonItem);
         },
         {"Renamed", "Print copy", "Extra"}},
        {"eye click", [&] { clickEye(0); }, {"Renamed", "Print copy", "Extra"}},
        {"delete every set",
         [&] {
             selectSets({0, 1, 2});
             clickButton(kMgdDeleteButtonItem);
         },
         {}},
        {"new after empty", [&] { newSet("Again", {0}); }, {"Again"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(setNames(), step.names);
        expectItemsMatchEntries();
    }
}

// Building 5000 real items is the benchmark's work; here the counters stand as if the panel
// held 4999 or 5000 items of the kind already.
struct LimitRow {
    const char* name;
    bool layers; // the layer icon limit, else the eye limit
    int32_t counted;
    bool made;
};

class ItemLimitTest : public SetListFixture, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(ItemLimitTest, TheFiveThousandthItemIsTheLast) {
    const LimitRow& row = GetParam();
    startWithDocument({"Ink"});
    MgdPanel& panel = panelObject();
    (row.layers ? panel.mLayerItemCount : panel.mEyeItemCount) = row.counted;
    const int undoBefore = undoCalls();

    newSet("Limit", {0});

    const auto entries = host().dialogs().hierarchyEntries(listItem());
    if (!row.layers) {
        ASSERT_EQ(entries.size(), row.made ? 1u : 0u);
        EXPECT_EQ(messages(), row.made ? Titles{} : Titles{"Cannot create any more sets"});
        EXPECT_EQ(panel.mEyeItemCount, row.counted + (row.made ? 1 : 0));
        if (row.made) {
            const auto* set = static_cast<const MgdPanelEntryData*>(entries[0].userData);
            EXPECT_EQ(host().dialogs().itemInfo(set->item)->id, kMgdFirstLayerIconItem - 1);
        }
    } else {
        // The set itself is made; only its layer is refused, and the command ends there.
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_EQ(entries[0].children.size(), row.made ? 1u : 0u);
        EXPECT_EQ(messages(), row.made ? Titles{} : Titles{"Canot create any more layers"});
        if (!row.made) {
            // A set without layers as the list has them everywhere: no child list, its eye off
            // and not to be clicked.
            const SetView refused = sets()[0];
            EXPECT_FALSE(refused.hasChildList);
            EXPECT_FALSE(refused.eyeOn);
            EXPECT_FALSE(refused.eyeEnabled);
            EXPECT_FALSE(clickEye(0) && sets()[0].eyeOn);
        }
        EXPECT_EQ(panel.mLayerItemCount, row.counted + (row.made ? 1 : 0));
        if (row.made) {
            const auto* layer =
                static_cast<const MgdPanelEntryData*>(entries[0].children[0].userData);
            EXPECT_EQ(host().dialogs().itemInfo(layer->item)->id, kMgdFillerItem);
            // The filler, made first with that ID, is still the item the ID finds.
            EXPECT_EQ(panelItem(kMgdFillerItem).picture, kFillerPicture);
            EXPECT_EQ(panelItem(kMgdFillerItem).bounds.top, kMgdListTop + kMgdEntryHeight);
        }
    }
    // A set made, even one whose layer was refused, is stored like any change.
    EXPECT_EQ(undoCalls(), undoBefore + (row.made || row.layers ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemLimitTest,
                         ::testing::Values(LimitRow{"Set4999", false, 4999, true},
                                           LimitRow{"Set5000", false, 5000, false},
                                           LimitRow{"Layer4999", true, 4999, true},
                                           LimitRow{"Layer5000", true, 5000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemCountersTest, DuplicateStopsAtTheLimitsToo) {
    startWithDocument({"Ink"});
    newSet("Source", {0});
    MgdPanel& panel = panelObject();

    panel.mEyeItemCount = 5000;
    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));
    panel.mEyeItemCount = 1;
    panel.mLayerItemCount = 5000;
    selectSets({0});
    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));

    EXPECT_EQ(messages(), (Titles{"Cannot create any more sets", "Canot create any more layers"}));
    // The second duplicate got its set entry before its layer was refused; it does not keep
    // its source's "on" eye without a layer to show.
    ASSERT_TRUE(sets()[0].eyeOn);
    EXPECT_EQ(setNames(), (Titles{"Source", "Source copy"}));
    EXPECT_EQ(sets()[1].layers, Titles{});
    EXPECT_FALSE(sets()[1].hasChildList);
    EXPECT_FALSE(sets()[1].eyeOn);
    EXPECT_FALSE(sets()[1].eyeEnabled);
}

// A command stopped at the layer limit keeps what it made before the limit, and the document
// stores exactly that; every eye then follows the document's visible layers. The documents
// hold real entries: sets of all 101 layers, written straight into the document, fill the
// list up to the limit, beside the set the command works on.
enum class LimitCommand { Edit, New, Duplicate };

struct ShownSet {
    std::string name;
    int32_t layers; // the set holds L0 up to L(layers - 1)
    bool selected;
    bool eyeOn;
    bool eyeEnabled;
};

struct StoppedRow {
    const char* name;
    LimitCommand command;
    int32_t fullSets;            // sets holding every layer, before "Mine"
    int32_t mine;                // layers of "Mine", stored selected after the full sets
    int32_t visible;             // L0 up to L(visible - 1) are visible, the others hidden
    std::vector<ShownSet> after; // the sets after the full ones
};

class StoppedAtTheLimitTest : public SetListFixture,
                              public ::testing::WithParamInterface<StoppedRow> {
protected:
    static constexpr int32_t kLayers = 101;

    static std::string title(int32_t layer) { return "L" + std::to_string(layer); }

    static std::vector<int32_t> firstLayers(int32_t count) {
        std::vector<int32_t> layers(static_cast<std::size_t>(count));
        std::iota(layers.begin(), layers.end(), 0);
        return layers;
    }

    static StoredSet stored(const ShownSet& set) {
        return StoredSet{std::u16string(set.name.begin(), set.name.end()), set.selected, set.eyeOn,
                         false, firstLayers(set.layers)};
    }

    static SetView view(const ShownSet& set) {
        SetView shown;
        shown.name = set.name;
        shown.eyeOn = set.eyeOn;
        shown.eyeEnabled = set.eyeEnabled;
        shown.selected = set.selected;
        shown.hasChildList = set.layers > 0;
        for (int32_t layer = 0; layer < set.layers; ++layer) {
            shown.layers.push_back(title(layer));
        }
        return shown;
    }

    // The full sets, then `tail`.
    static std::vector<ShownSet> withFullSets(const StoppedRow& row,
                                              const std::vector<ShownSet>& tail) {
        std::vector<ShownSet> sets;
        for (int32_t n = 0; n < row.fullSets; ++n) {
            sets.push_back(ShownSet{"Full " + std::to_string(n), kLayers, false,
                                    row.visible == kLayers, true});
        }
        sets.insert(sets.end(), tail.begin(), tail.end());
        return sets;
    }

    // Marigold over a plain document; then the document near the limit becomes current, so
    // that the panel reads it and takes its first snapshot of it.
    host::Document& start(const StoppedRow& row) {
        startWithDocument({"Plain"});
        fixtures::DocumentBuilder builder("Near the limit");
        std::vector<std::string> titles;
        for (int32_t layer = 0; layer < kLayers; ++layer) {
            titles.push_back(title(layer));
        }
        builder.layers(titles);
        for (int32_t layer = row.visible; layer < kLayers; ++layer) {
            builder.hidden(title(layer));
        }
        std::vector<StoredSet> sets;
        for (const ShownSet& set : withFullSets(row, {mineBefore(row)})) {
            sets.push_back(stored(set));
        }
        AddEntries(builder, StoreSets(sets));
        return builder.openIn(host());
    }

    static ShownSet mineBefore(const StoppedRow& row) {
        return ShownSet{"Mine", row.mine, true, row.mine == row.visible, row.mine > 0};
    }

    // Each entry on its own, so that a difference names its key rather than filling the log
    // with thousands of bytes.
    static void expectStored(const StoredEntries& stored, const StoredEntries& expected) {
        EXPECT_EQ(stored.size(), expected.size());
        for (const auto& [key, value] : expected) {
            const auto found = stored.find(key);
            ASSERT_NE(found, stored.end()) << key;
            EXPECT_TRUE(found->second == value) << key;
        }
    }
};

TEST_P(StoppedAtTheLimitTest, ThePartMadeIsShownStoredAndUndone) {
    const StoppedRow& row = GetParam();
    host::Document& document = start(row);
    const std::vector<SetView> before = sets();
    ASSERT_EQ(before.size(), static_cast<std::size_t>(row.fullSets) + 1);
    ASSERT_EQ(before.back(), view(mineBefore(row)));
    const int undoBefore = undoCalls();
    document.modified = false;

    switch (row.command) {
    case LimitCommand::Edit:
        answerEdit(DialogChoice{std::nullopt, firstLayers(kLayers)});
        ASSERT_TRUE(chooseCommand(kMenuSetEdit));
        break;
    case LimitCommand::New:
        clickNew(DialogChoice{u"Extra", firstLayers(kLayers)});
        break;
    case LimitCommand::Duplicate:
        ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));
        break;
    }

    EXPECT_EQ(messages(), Titles{"Canot create any more layers"});
    const std::vector<SetView> after = sets();
    ASSERT_EQ(after.size(), static_cast<std::size_t>(row.fullSets) + row.after.size());
    for (std::size_t n = 0; n < row.after.size(); ++n) {
        EXPECT_EQ(after[static_cast<std::size_t>(row.fullSets) + n], view(row.after[n]));
    }
    EXPECT_EQ(after.front(), view(withFullSets(row, {}).front()));
    std::vector<StoredSet> expected;
    for (const ShownSet& set : withFullSets(row, row.after)) {
        expected.push_back(stored(set));
    }
    expectStored(EntriesOf(document), StoreSets(expected));
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    EXPECT_TRUE(documentModified());
    EXPECT_EQ(panelObject().mLayerItemCount, 5000);
    expectItemsMatchEntries();

    clickButton(kMgdUndoButtonItem);
    EXPECT_EQ(sets(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StoppedAtTheLimitTest,
    ::testing::Values(
        // 49 x 101 + 1 entries: Mine's one layer goes, then 51 of the 101 chosen fit. Exactly
        // those are visible, so its eye is on.
        StoppedRow{"Edit", LimitCommand::Edit, 49, 1, 51, {{"Mine", 51, true, true, true}}},
        // 49 x 101 + 51 entries: the new set gets no layer at all.
        StoppedRow{"New",
                   LimitCommand::New,
                   49,
                   51,
                   51,
                   {{"Mine", 51, false, true, true}, {"Extra", 0, true, false, false}}},
        // 48 x 101 + 101 entries, every layer visible: the copy gets 51 of Mine's layers, and
        // with the other 50 visible its eye is off although Mine's is on.
        StoppedRow{"Duplicate",
                   LimitCommand::Duplicate,
                   48,
                   101,
                   101,
                   {{"Mine", 101, false, true, true}, {"Mine copy", 51, true, false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
