// Hierarchy list editing: entries taken out and put back with what they carry, removal with
// the child list, selection counts by level and in the whole hierarchy, find by text.
#include "AdmTest.h"

#include "host/Alerts.h"

#include <functional>
#include <gtest/gtest.h>

namespace admtest {
namespace {

// Each test starts with the panel's list holding the top-level entries a, b, c and d.
class HierarchyEditTest : public PanelListTest {
protected:
    void SetUp() override { makePanelList({"a", "b", "c", "d"}); }
    // Creates the child list of parent and fills it with texts in order. The returned handle is
    // what the tests compare against GetChildList.
    ADMHierarchyListRef children(ADMListEntryRef parent, const std::vector<std::string>& texts) {
        ADMHierarchyListRef list = s().listEntry->CreateChildList(parent);
        fill(list, texts);
        return list;
    }
    // Reads the selection through the host's own count and index calls. The choice is either the
    // list's level only or the whole hierarchy below it, so both ways of asking are checked.
    std::vector<std::string> selectedTexts(bool wholeHierarchy) {
        std::vector<std::string> result;
        const int32_t count = wholeHierarchy ? s().hier->NumberOfSelectedEntriesInHierarchy(mList)
                                             : s().hier->NumberOfSelectedEntries(mList);
        for (int32_t i = 0; i < count; ++i)
            result.push_back(text(s().listEntry,
                                  wholeHierarchy ? s().hier->IndexSelectedEntryInHierarchy(mList, i)
                                                 : s().hier->IndexSelectedEntry(mList, i)));
        return result;
    }
};

TEST_F(HierarchyEditTest, TakenOutEntriesKeepUserDataChildrenAndExpansionWhenPutBack) {
    // The address of this local is the user data, so putting b back must return the same pointer.
    int record = 7;
    ADMListEntryRef b = entry(1);
    ADMHierarchyListRef bChildren = children(b, {"b1", "b2"});
    s().listEntry->SetUserData(b, &record);
    s().listEntry->Expand(b, true);
    s().listEntry->Select(b, true);

    // Taking b out returns b's own handle. Out of the list, b reports no list and an index of -1.
    ADMListEntryRef taken = s().hier->UnlinkEntry(mList, 1);
    EXPECT_EQ(taken, b);
    EXPECT_EQ(texts(mList), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(s().listEntry->GetList(b), nullptr);
    EXPECT_EQ(s().listEntry->GetIndex(b), -1);

    // With a, c and d left, index 3 is one past the last entry, so b is put back at the end.
    s().hier->InsertGivenEntry(mList, b, 3);
    EXPECT_EQ(texts(mList), (std::vector<std::string>{"a", "c", "d", "b"}));
    EXPECT_EQ(s().listEntry->GetUserData(b), &record);
    EXPECT_EQ(s().listEntry->GetChildList(b), bChildren);
    EXPECT_EQ(texts(bChildren), (std::vector<std::string>{"b1", "b2"}));
    EXPECT_TRUE(s().listEntry->IsExpanded(b));
    EXPECT_TRUE(s().listEntry->IsSelected(b));
    EXPECT_EQ(s().listEntry->GetIndex(b), 3);
    EXPECT_EQ(s().listEntry->GetList(b), mList);
    EXPECT_EQ(s().hier->GetParentEntry(bChildren), b);
    // An entry of the child list reports the same list item as the top level does.
    EXPECT_EQ(s().listEntry->GetItem(s().hier->IndexEntry(bChildren, 0)), mItem);
    EXPECT_TRUE(host().misuse().entries().empty());
}

TEST_F(HierarchyEditTest, BlocksOfTakenOutEntriesGoBackInTheirOrder) {
    // The panel's move of selected sets: take them out from the last to the first, put them
    // back the last first at one index.
    std::vector<ADMListEntryRef> kept;
    // Index 3 (d) is taken out before index 1 (b), so the lower index still points at b. Inserting
    // each one at the front leaves kept holding {b, d}.
    for (int32_t index : {3, 1})
        kept.insert(kept.begin(), s().hier->UnlinkEntry(mList, index));
    // Walking kept backwards puts d in at 0 and then b in at 0, which gives b d a c.
    for (auto at = kept.rbegin(); at != kept.rend(); ++at)
        s().hier->InsertGivenEntry(mList, *at, 0);
    EXPECT_EQ(texts(mList), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Swapping the first and last entries of b d a c gives c d a b.
    s().hier->SwapEntries(mList, 0, 3);
    EXPECT_EQ(texts(mList), (std::vector<std::string>{"c", "d", "a", "b"}));
}

TEST_F(HierarchyEditTest, RemovingAnEntryDestroysItsChildList) {
    ADMListEntryRef b = entry(1);
    ADMHierarchyListRef bChildren = children(b, {"b1"});
    ADMListEntryRef b1 = s().hier->IndexEntry(bChildren, 0);
    // Removing b also destroys bChildren and b1, which makes both handles stale.
    s().hier->RemoveEntry(mList, 1);
    EXPECT_EQ(texts(mList), (std::vector<std::string>{"a", "c", "d"}));
    // The log is cleared so that only the two questions below, one for each stale handle, are
    // counted.
    host().misuse().clear();
    EXPECT_EQ(s().hier->NumberOfEntries(bChildren), 0);
    EXPECT_EQ(s().listEntry->GetUserData(b1), nullptr);
    EXPECT_EQ(host().misuse().entries().size(), 2u) << "both handles are stale";
    // A child list deleted and made again starts empty.
    ADMListEntryRef a = entry(0);
    children(a, {"a1"});
    // Deleting the child list leaves a with none. The list that CreateChildList makes after that
    // does not carry a1 over.
    s().listEntry->DeleteChildList(a);
    EXPECT_EQ(s().listEntry->GetChildList(a), nullptr);
    EXPECT_EQ(s().hier->NumberOfEntries(s().listEntry->CreateChildList(a)), 0);
}

TEST_F(HierarchyEditTest, SelectionIsCountedByLevelOrThroughTheWholeHierarchyInListOrder) {
    ADMHierarchyListRef bChildren = children(entry(1), {"b1", "b2"});
    ADMHierarchyListRef dChildren = children(entry(3), {"d1"});
    // The entries are selected in an order unlike the list's own order, to show that the answers
    // are sorted by position and not by when each entry was selected.
    for (ADMListEntryRef e : {s().hier->IndexEntry(dChildren, 0), entry(3),
                              s().hier->IndexEntry(bChildren, 1), entry(0)})
        s().listEntry->Select(e, true);
    EXPECT_EQ(selectedTexts(false), (std::vector<std::string>{"a", "d"}));
    // The whole hierarchy is walked parent before children: a, b's child b2, d, then d1. Asking
    // about the level alone gives only a and d.
    EXPECT_EQ(selectedTexts(true), (std::vector<std::string>{"a", "b2", "d", "d1"}));
    EXPECT_EQ(s().hier->NumberOfSelectedEntries(bChildren), 1);
    s().hier->DeselectAll(mList);
    // DeselectAll on the top list also clears the selected children, so the hierarchy count drops
    // to 0.
    EXPECT_EQ(s().hier->NumberOfSelectedEntriesInHierarchy(mList), 0);
}

// The host keeps the selection as the list changes instead of walking the list for every
// question; after each change here both answers are asked again, so each change meets a
// selection already worked out.
TEST_F(HierarchyEditTest, SelectionAnswersFollowEveryChangeOfTheList) {
    children(entry(1), {"b1", "b2"});
    children(entry(3), {"d1"});
    s().listEntry->Select(entry(0), true);
    s().listEntry->Select(s().hier->IndexEntry(s().listEntry->GetChildList(entry(1)), 1), true);
    s().listEntry->Select(entry(3), true);
    // The selected entries are now a, b2, d and d1. The steps below start from this state.
    s().listEntry->Select(s().hier->IndexEntry(s().listEntry->GetChildList(entry(3)), 0), true);
    using Texts = std::vector<std::string>;
    // b is kept by handle because it is taken out and put back later, while entry(1) changes with
    // each step.
    ADMListEntryRef b = entry(1);
    struct Step {
        const char* name;
        std::function<void()> change;
        Texts top, deep;
    };
    // Trace: removing index 2 drops c. Removing d drops d1 with it. e is added and selected,
    // giving a b e. The swap gives e b a. Taking b out loses b2, and putting b back first restores
    // it. Deleting b's child list loses b2 again. Deselecting entry(1), which is e, leaves a.
    const std::vector<Step> steps = {
        {"as selected", [] {}, {"a", "d"}, {"a", "b2", "d", "d1"}},
        {"an unselected entry removed",
         [&] { s().hier->RemoveEntry(mList, 2); },
         {"a", "d"},
         {"a", "b2", "d", "d1"}},
        {"a selected entry with a selected child removed",
         [&] { s().hier->RemoveEntry(mList, s().listEntry->GetIndex(entry(2))); },
         {"a"},
         {"a", "b2"}},
        {"an entry inserted", [&] { fill(mList, {"e"}); }, {"a"}, {"a", "b2"}},
        {"it selected",
         [&] { s().listEntry->Select(entry(2), true); },
         {"a", "e"},
         {"a", "b2", "e"}},
        {"two entries swapped",
         [&] { s().hier->SwapEntries(mList, 0, 2); },
         {"e", "a"},
         {"e", "b2", "a"}},
        {"an entry holding a selected child taken out",
         [&] { s().hier->UnlinkEntry(mList, 1); },
         {"e", "a"},
         {"e", "a"}},
        {"and put back first",
         [&] { s().hier->InsertGivenEntry(mList, b, 0); },
         {"e", "a"},
         {"b2", "e", "a"}},
        {"its child list deleted",
         [&] { s().listEntry->DeleteChildList(b); },
         {"e", "a"},
         {"e", "a"}},
        {"one deselected", [&] { s().listEntry->Select(entry(1), false); }, {"a"}, {"a"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(selectedTexts(false), step.top);
        EXPECT_EQ(selectedTexts(true), step.deep);
        // After every step, each top-level entry's index must also equal its position in the list.
        for (int32_t i = 0; i < s().hier->NumberOfEntries(mList); ++i)
            EXPECT_EQ(s().listEntry->GetIndex(entry(i)), i);
    }
    EXPECT_TRUE(host().misuse().entries().empty());
}

// b's children hold "layer" and "c", so the same texts are found or missed depending on which list
// is searched.
TEST_F(HierarchyEditTest, FindByTextSearchesTheLevelItIsAskedAbout) {
    ADMHierarchyListRef bChildren = children(entry(1), {"layer", "c"});
    struct Row {
        ADMHierarchyListRef list;
        const char16_t* text;
        ADMListEntryRef found;
    };
    // "C" finds nothing, because the search matches case. "layer" exists only among b's children,
    // so it is not found in the top list.
    const std::vector<Row> rows = {
        {mList, u"c", entry(2)},
        {mList, u"layer", nullptr},
        {mList, u"C", nullptr},
        {bChildren, u"layer", s().hier->IndexEntry(bChildren, 0)},
        {bChildren, u"c", s().hier->IndexEntry(bChildren, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(utf8(row.text));
        EXPECT_EQ(s().hier->FindEntryW(row.list, reinterpret_cast<const ASUnicode*>(row.text)),
                  row.found);
    }
}

// The host answers a search from an index it keeps as the list changes: whatever changed, the
// answer is the first entry, in the list's order, with the text.
TEST_F(HierarchyEditTest, FindByTextAnswersTheFirstInOrderAfterEveryChange) {
    // Sets an entry's text, casting the char16_t literal to the host's ASUnicode type.
    const auto rename = [&](ADMListEntryRef e, const char16_t* t) {
        s().listEntry->SetTextW(e, reinterpret_cast<const ASUnicode*>(t));
    };
    // Numbers the entries from index to the end with consecutive IDs, so each answer below can be
    // identified by its ID.
    const auto numberFrom = [&](int32_t index, int32_t id) {
        for (; index < s().hier->NumberOfEntries(mList); ++index)
            s().listEntry->SetID(entry(index), id++);
    };
    numberFrom(0, 1); // a to d are 1 to 4
    rename(entry(1), u"x");
    rename(entry(3), u"x");
    const ADMListEntryRef b = entry(1);
    // b's own child also reads "x". It must never be found, because only the top list is searched.
    const ADMHierarchyListRef bChildren = children(b, {"x"});
    struct Step {
        const char* name;
        std::function<void()> change;
        int32_t found; // the ID of the entry found for "x", 0 for none
    };
    // Trace: after the swap the list is d b c a, and the first "x" is d (4). After b is taken out,
    // c a leaves a (1). b comes back reading "y", so a (1) is still first. When c reads "x" it
    // comes before a (3). Refilled with w x x, numbered 6 to 8, the first "x" is 7.
    const std::vector<Step> steps = {
        {"b and d read x", [] {}, 2},
        {"a renamed x", [&] { rename(entry(0), u"x"); }, 1},
        {"a and d swapped", [&] { s().hier->SwapEntries(mList, 0, 3); }, 4}, // d b c a
        {"d removed", [&] { s().hier->RemoveEntry(mList, 0); }, 2},          // b c a
        {"b taken out", [&] { s().hier->UnlinkEntry(mList, 0); }, 1},        // c a
        {"b renamed y while out and put back first",
         [&] {
             rename(b, u"y");
             s().hier->InsertGivenEntry(mList, b, 0);
         },
         1},
        {"c renamed x", [&] { rename(entry(1), u"x"); }, 3},
        {"c renamed back", [&] { rename(entry(1), u"c"); }, 1},
        {"a new first entry reads x",
         [&] {
             rename(s().hier->InsertEntry(mList, 0), u"x");
             s().listEntry->SetID(entry(0), 5);
         },
         5},
        {"b's child renamed, in a list of its own",
         [&] { rename(s().hier->IndexEntry(bChildren, 0), u"z"); }, 5},
        {"every entry removed",
         [&] {
             while (s().hier->NumberOfEntries(mList) > 0)
                 s().hier->RemoveEntry(mList, 0);
         },
         0},
        {"filled again",
         [&] {
             fill(mList, {"w", "x", "x"});
             numberFrom(0, 6);
         },
         7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const ADMListEntryRef found =
            s().hier->FindEntryW(mList, reinterpret_cast<const ASUnicode*>(u"x"));
        // A found entry is turned into its ID, and no entry into 0, to match the expected value.
        EXPECT_EQ(found ? s().listEntry->GetID(found) : 0, step.found);
    }
    EXPECT_TRUE(host().misuse().entries().empty());
}

TEST_F(HierarchyEditTest, TextsOfAnyLengthAreReadBackToTheBufferSize) {
    // The text is set to 300 units, longer than the 255 units read back below.
    const std::u16string longName(300, u'x');
    s().listEntry->SetTextW(entry(0), reinterpret_cast<const ASUnicode*>(longName.c_str()));
    ASUnicode buffer[257];
    // Sentinels are placed at 255 and 256. The host is expected to write its terminator over the
    // one at 255 and leave the one at 256 alone.
    buffer[255] = buffer[256] = 0xBEEF;
    // With a maxLength of 255, units 0 to 254 hold text and unit 255 holds the terminator, so 256
    // units are written in all.
    s().listEntry->GetTextW(entry(0), buffer, 255);
    EXPECT_EQ(buffer[254], u'x');
    EXPECT_EQ(buffer[255], 0);
    EXPECT_EQ(buffer[256], 0xBEEF) << "nothing written past maxLength + 1 units";
    // Reading back only part of the text does not shorten what the host stores: the entry still
    // holds all 300 units.
    EXPECT_EQ(dm().hierarchyEntries(mItem)[0].text, longName);
}

TEST_F(HierarchyEditTest, InsertPositionsAndIndexes) {
    // Index 0 inserts at the front, giving five entries. An index of -1 then appends, so last ends
    // up at index 5.
    ADMListEntryRef first = s().hier->InsertEntry(mList, 0);
    ADMListEntryRef last = s().hier->InsertEntry(mList, -1);
    EXPECT_EQ(s().listEntry->GetIndex(first), 0);
    EXPECT_EQ(s().listEntry->GetIndex(last), 5);
    // With six entries, index 9 is past the end. The host inserts nothing, returns null and logs
    // one misuse naming InsertEntry.
    EXPECT_EQ(s().hier->InsertEntry(mList, 9), nullptr);
    ASSERT_EQ(host().misuse().entries().size(), 1u);
    EXPECT_NE(host().misuse().entries()[0].find("InsertEntry"), std::string::npos);
}

// An entry taken out goes back only where a new one could go; past the end it stays out.
TEST_F(HierarchyEditTest, AnEntryTakenOutIsNotPutBackPastTheEnd) {
    ADMListEntryRef b = s().hier->UnlinkEntry(mList, 1);
    // With only a, c and d left, index 4 is past the end and -2 is out of range. Both calls are
    // refused and b stays out.
    s().hier->InsertGivenEntry(mList, b, 4);
    s().hier->InsertGivenEntry(mList, b, -2);
    EXPECT_EQ(texts(mList), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(s().listEntry->GetIndex(b), -1);
    ASSERT_EQ(host().misuse().entries().size(), 2u);
    EXPECT_NE(host().misuse().entries()[0].find("InsertGivenEntry"), std::string::npos);
    EXPECT_NE(host().misuse().entries()[0].find("out of range"), std::string::npos);

    // Index 3 is the position just past the last entry, where a new entry could go, so b is
    // accepted there.
    s().hier->InsertGivenEntry(mList, b, 3);
    EXPECT_EQ(texts(mList), (std::vector<std::string>{"a", "c", "d", "b"}));
}

} // namespace
} // namespace admtest
