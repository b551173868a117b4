// Hierarchy list geometry: entry rectangles relative to the visible area, scrolling by rows,
// and the entry draw procedure after every change of the rows.
#include "AdmTest.h"

#include <functional>
#include <gtest/gtest.h>

namespace admtest {
namespace {

// Logs "<text>@<top of the drawer's rectangle in the dialog>".
void drawEntry(ADMListEntryRef entry, ADMDrawerRef drawer) {
    ADMRect rect{};
    suites().drawer->GetBoundsRect(drawer, &rect);
    log().push_back(text(suites().listEntry, entry) + "@" + std::to_string(rect.top));
}

class HierarchyGeometryTest : public PanelListTest {
protected:
    explicit HierarchyGeometryTest(host::ChildListProcs procs = host::ChildListProcs::Own)
        : PanelListTest(procs) {}
    // The panel's list (three rows of 20 visible) holding entries a to e.
    void SetUp() override { makePanelList({"a", "b", "c", "d", "e"}); }
    int16_t top(ADMListEntryRef e) {
        ADMRect rect{};
        s().listEntry->GetBoundsRect(e, &rect);
        return rect.top;
    }
    void addChildren(ADMListEntryRef parent, const std::vector<std::string>& texts) {
        fill(s().listEntry->CreateChildList(parent), texts);
    }
};

TEST_F(HierarchyGeometryTest, EntryRectanglesFollowTheScrolledRows) {
    struct Row {
        int32_t scrolledRows;
        std::vector<int16_t> tops; // of a to e
        std::vector<bool> inView;  // of a to e
        int32_t offset;            // the list's scroll offset after it
    };
    const std::vector<Row> rows = {
        {0, {0, 20, 40, 60, 80}, {true, true, true, false, false}, 0},
        {1, {-20, 0, 20, 40, 60}, {false, true, true, true, false}, 20},
        {2, {-40, -20, 0, 20, 40}, {false, false, true, true, true}, 40},
        {5, {-40, -20, 0, 20, 40}, {false, false, true, true, true}, 40}, // no further than e
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("scrolled by " + std::to_string(row.scrolledRows));
        user().scrollList(mPanel, 11, -100);
        user().scrollList(mPanel, 11, row.scrolledRows);
        EXPECT_EQ(dm().scrollOffset(mItem), row.offset);
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(top(entry(i)), row.tops[i]) << "entry " << i;
            EXPECT_EQ(s().listEntry->IsInBounds(entry(i)) != 0, row.inView[i]) << "entry " << i;
            ADMRect rect{};
            s().listEntry->GetBoundsRect(entry(i), &rect);
            EXPECT_EQ(rect.bottom - rect.top, 20);
            EXPECT_EQ(rect.right - rect.left, 186) << "the list item's width";
        }
    }
}

TEST_F(HierarchyGeometryTest, ChildRowsShowOnlyUnderAnExpandedEntry) {
    addChildren(entry(1), {"b1", "b2"});
    ADMHierarchyListRef children = s().listEntry->GetChildList(entry(1));
    ADMListEntryRef b2 = s().hier->IndexEntry(children, 1);
    // Collapsed: the children stand on their parent's row and c follows b.
    EXPECT_EQ(top(b2), 20);
    EXPECT_EQ(top(entry(2)), 40);
    EXPECT_FALSE(s().listEntry->IsInBounds(b2));
    s().listEntry->Expand(entry(1), true);
    EXPECT_EQ(top(b2), 60);
    EXPECT_EQ(top(entry(2)), 80);
    EXPECT_FALSE(s().listEntry->IsInBounds(b2)) << "below the visible area";
    s().listEntry->MakeInBounds(b2);
    EXPECT_EQ(dm().scrollOffset(mItem), 20);
    EXPECT_EQ(top(b2), 40);
    EXPECT_EQ(top(entry(0)), -20);
    EXPECT_TRUE(s().listEntry->IsInBounds(b2));
    // The entry's own rectangle starts at 0 whatever the scrolling.
    ADMRect own{}, expanded{};
    s().listEntry->GetLocalRect(entry(1), &own);
    s().listEntry->GetExpandedLocalRect(entry(1), &expanded);
    EXPECT_EQ(own.top, 0);
    EXPECT_EQ(own.left, 0);
    EXPECT_EQ(own.right, 186);
    EXPECT_EQ(expanded.bottom, 20) << "the entry alone, not its children";
}

TEST_F(HierarchyGeometryTest, MakeInBoundsScrollsByWholeRows) {
    s().listEntry->MakeInBounds(entry(4));
    EXPECT_EQ(dm().scrollOffset(mItem), 40);
    EXPECT_EQ(top(entry(4)), 40);
    s().listEntry->MakeInBounds(entry(3));
    EXPECT_EQ(dm().scrollOffset(mItem), 40) << "already in view: nothing moves";
    s().listEntry->MakeInBounds(entry(0));
    EXPECT_EQ(dm().scrollOffset(mItem), 0);
    // Removing rows pulls the visible area back within the content.
    s().listEntry->MakeInBounds(entry(4));
    s().hier->RemoveEntry(mList, 4);
    s().hier->RemoveEntry(mList, 3);
    EXPECT_EQ(dm().scrollOffset(mItem), 0);
    EXPECT_EQ(top(entry(0)), 0);
}

// The host lays out rows only as far as a question needs and drops them from the first one a
// change moves, so each step asks about one entry only, as a plug-in does right after a change.
TEST_F(HierarchyGeometryTest, RectanglesFollowChangesInTheMiddleOfTheList) {
    addChildren(entry(1), {"b1", "b2"});
    addChildren(entry(3), {"d1"});
    const ADMListEntryRef a = entry(0), b = entry(1), c = entry(2), d = entry(3), e = entry(4);
    const ADMListEntryRef b2 = s().hier->IndexEntry(s().listEntry->GetChildList(b), 1);
    const ADMListEntryRef d1 = s().hier->IndexEntry(s().listEntry->GetChildList(d), 0);
    struct Step {
        const char* name;
        std::function<void()> change;
        ADMListEntryRef asked;
        int16_t top;    // of the asked entry, in the visible area
        int32_t offset; // the list's scroll offset
    };
    const std::vector<Step> steps = {
        {"the last row asked first", [] {}, e, 80, 0},
        {"b expanded in the middle", [&] { s().listEntry->Expand(b, true); }, c, 80, 0},
        {"an entry inserted before c", [&] { s().hier->InsertEntry(mList, 2); }, e, 140, 0},
        {"b collapsed: its children stand on its row", [&] { s().listEntry->Expand(b, false); }, b2,
         20, 0},
        {"scrolled to the end", [&] { user().scrollList(mPanel, 11, 100); }, e, 40, 60},
        {"d expanded while scrolled", [&] { s().listEntry->Expand(d, true); }, d1, 40, 60},
        {"the entry inserted removed, above the view", [&] { s().hier->RemoveEntry(mList, 2); }, e,
         40, 60},
        {"rows below removed pull the view back",
         [&] {
             s().hier->RemoveEntry(mList, 4);
             s().listEntry->Expand(d, false);
         },
         d, 40, 20},
        {"the first entry taken out and put back last",
         [&] {
             s().hier->UnlinkEntry(mList, 0);
             s().hier->InsertGivenEntry(mList, a, -1);
         },
         a, 60, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(top(step.asked), step.top);
        EXPECT_EQ(dm().scrollOffset(mItem), step.offset);
    }
}

// Each change here is made outside any plug-in call, so it is drawn as soon as it is made.
TEST_F(HierarchyGeometryTest, TheDrawProcedureRunsForTheVisibleEntriesAfterEachChange) {
    struct Change {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> drawn;
    };
    const std::vector<Change> changes = {
        {"insert", [&] { fill(mList, {"f"}); }, {"a@40", "b@60", "c@80"}},
        {"remove", [&] { s().hier->RemoveEntry(mList, 0); }, {"b@40", "c@60", "d@80"}},
        {"swap", [&] { s().hier->SwapEntries(mList, 0, 3); }, {"d@40", "b@60", "c@80"}},
        {"take out", [&] { s().hier->UnlinkEntry(mList, 1); }, {"a@40", "c@60", "d@80"}},
        {"expand", [&] { s().listEntry->Expand(entry(0), true); }, {"a@40"}},
        {"scroll", [&] { user().scrollList(mPanel, 11, 1); }, {"b@40", "c@60", "d@80"}},
        {"entry height", [&] { s().hier->SetEntryHeight(mList, 30); }, {"a@40", "b@70"}},
        {"text",
         [&] { s().listEntry->SetTextW(entry(0), reinterpret_cast<const ASUnicode*>(u"z")); },
         {"z@40", "b@60", "c@80"}},
        {"text out of view",
         [&] { s().listEntry->SetTextW(entry(4), reinterpret_cast<const ASUnicode*>(u"z")); },
         {}},
        {"selection", [&] { s().listEntry->Select(entry(0), true); }, {"a@40", "b@60", "c@80"}},
        {"user data", [&] { s().listEntry->SetUserData(entry(0), this); }, {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A fresh list for each change: a to e, a with two children, collapsed.
        s().dialog->Destroy(mPanel);
        SetUp();
        addChildren(entry(0), {"a1", "a2"});
        s().hier->SetEntryDrawProc(mList, drawEntry);
        log().clear();
        change.act();
        EXPECT_EQ(log(), change.drawn);
    }
}

struct ChildDrawRow {
    host::ChildListProcs procs;
    std::vector<std::string> opened;   // drawn when a and b are open
    std::vector<std::string> scrolled; // drawn a row further down, b1's list given a procedure
};

class ChildListDrawTest : public HierarchyGeometryTest,
                          public ::testing::WithParamInterface<ChildDrawRow> {
protected:
    ChildListDrawTest() : HierarchyGeometryTest(GetParam().procs) {}
};

// A child list made before the draw procedure was set has none; one made after takes its
// parent's only where the host hands procedures down, and otherwise starts without. Rows of a
// child list without one get the default drawing; a procedure installed on a child list
// draws its rows.
TEST_P(ChildListDrawTest, ChildRowsDrawWithTheProcedureOfTheirOwnList) {
    addChildren(entry(1), {"b1"});
    s().hier->SetEntryDrawProc(mList, drawEntry);
    addChildren(entry(0), {"a1"});
    s().listEntry->Expand(entry(1), true);
    log().clear();
    s().listEntry->Expand(entry(0), true);
    EXPECT_EQ(log(), GetParam().opened);

    s().hier->SetEntryDrawProc(s().listEntry->GetChildList(entry(1)), drawEntry);
    log().clear();
    user().scrollList(mPanel, 11, 1);
    EXPECT_EQ(log(), GetParam().scrolled);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, ChildListDrawTest,
    ::testing::Values(ChildDrawRow{host::ChildListProcs::Own, {"a@40", "b@80"}, {"b@60", "b1@80"}},
                      ChildDrawRow{host::ChildListProcs::Parents,
                                   {"a@40", "a1@60", "b@80"},
                                   {"a1@40", "b@60", "b1@80"}}),
    [](const auto& info) {
        return std::string(info.param.procs == host::ChildListProcs::Own ? "Own" : "Parents");
    });

// What a plug-in changes inside one of its procedures is drawn once, when the procedure
// returns, unless it asks for the list item to be redrawn at once.
void changeTheListInsideACall(ADMItemRef button, ADMNotifierRef) {
    const Suites& s = suites();
    ADMItemRef listItem = s.dialog->GetItem(s.item->GetDialog(button), 11);
    ADMHierarchyListRef list = s.item->GetHierarchyList(listItem);
    s.hier->RemoveEntry(list, 0);
    s.hier->SwapEntries(list, 0, 1);
    log().push_back("changed");
    s.item->Update(listItem);
    log().push_back("redrawn at once");
    s.hier->RemoveEntry(list, 0);
    s.listEntry->Select(s.hier->IndexEntry(list, 0), true);
    log().push_back("returns");
}

TEST_F(HierarchyGeometryTest, APluginCallsChangesAreDrawnWhenItReturnsOrWhenItAsks) {
    s().hier->SetEntryDrawProc(mList, drawEntry);
    s().item->SetNotifyProc(s().dialog->GetItem(mPanel, 1), changeTheListInsideACall);
    log().clear();
    ASSERT_TRUE(user().clickItem(mPanel, 1));
    EXPECT_EQ(log(), (std::vector<std::string>{"changed", "c@40", "b@60", "d@80", "redrawn at once",
                                               "returns", "b@40", "d@60", "e@80"}));
}

// A gesture that changes the list several times has it drawn once, when it is over.
TEST_F(HierarchyGeometryTest, AGestureIsDrawnOnceWhenItIsOver) {
    s().hier->SetEntryDrawProc(mList, drawEntry);
    addChildren(entry(0), {"a1", "a2"});
    // A child list starts without procedures: the plug-in gives it its own.
    s().hier->SetEntryDrawProc(s().listEntry->GetChildList(entry(0)), drawEntry);
    const std::vector<std::string> visible = {"a@40", "a1@60", "a2@80"};
    log().clear();
    ASSERT_TRUE(user().toggleExpansion(mPanel, 11, {0}));
    EXPECT_EQ(log(), visible);
    log().clear();
    ASSERT_TRUE(user().clickEntry(mPanel, 11, {0}));
    EXPECT_EQ(log(), visible);
    log().clear();
    // The range from a to a2: three entries selected by one press.
    ASSERT_TRUE(user().clickEntry(mPanel, 11, {0, 1}, kADMShiftKeyModifier));
    EXPECT_EQ(log(), visible);
    log().clear();
    user().scrollList(mPanel, 11, 0);
    EXPECT_TRUE(log().empty()) << "nothing changed, nothing drawn";
}

TEST_F(HierarchyGeometryTest, ResizingTheListItemRedrawsWhatIsNowVisible) {
    s().hier->SetEntryDrawProc(mList, drawEntry);
    ADMRect bounds{40, 20, 140, 206};
    s().item->SetBoundsRect(mItem, &bounds);
    EXPECT_EQ(log(), (std::vector<std::string>{"a@40", "b@60", "c@80", "d@100", "e@120"}));
    log().clear();
    s().item->Move(mItem, 0, 50);
    EXPECT_TRUE(log().empty()) << "a move keeps the size: no row moves within the list";
}

TEST_F(HierarchyGeometryTest, RowsBeyondSixteenBitCoordinatesStayInOrder) {
    std::vector<std::string> many(1700, "x");
    fill(mList, many); // with a to e: rows of 20 down to 34100
    struct Row {
        int32_t index;
        int16_t top, bottom;
    };
    const std::vector<Row> rows = {
        {1637, 32740, 32760},
        {1638, 32760, 32767},
        {1700, 32767, 32767},
    };
    for (const Row& row : rows) {
        ADMRect rect{};
        s().listEntry->GetBoundsRect(entry(row.index), &rect);
        EXPECT_EQ(rect.top, row.top) << row.index;
        EXPECT_EQ(rect.bottom, row.bottom) << row.index;
    }
    s().listEntry->MakeInBounds(entry(1704));
    EXPECT_EQ(top(entry(1704)), 40);
    EXPECT_EQ(top(entry(0)), INT16_MIN);
    int16_t previous = INT16_MIN;
    for (int32_t i = 0; i < 1705; ++i) {
        ADMRect rect{};
        s().listEntry->GetBoundsRect(entry(i), &rect);
        ASSERT_LE(previous, rect.top) << i;
        ASSERT_LE(rect.top, rect.bottom) << i;
        previous = rect.top;
    }
}

} // namespace
} // namespace admtest
