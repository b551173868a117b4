// What the user changes in the list itself (selection, expansion) reaches the document at once:
// the buttons follow, the host is told of the change and the document is marked modified.
#include "SetListFixture.h"

#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"
#include "sdk/SuiteNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace marigold_test {
namespace {

class ListNotifyTest;

struct ListChangeRow {
    const char* name;
    std::function<void(ListNotifyTest&)> act;
    bool told; // the undo call and the modified mark follow
    bool renameEnabled;
};

class ListNotifyTest : public SetListFixture, public ::testing::WithParamInterface<ListChangeRow> {
public:
    // What the table's rows do: the user's gestures, or a notification sent to the list.
    void select(const std::vector<int32_t>& sets) { selectSets(sets); }
    void expand(int32_t set) {
        ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {set}));
    }
    void send(const char* type) {
        HostSuite<ADMItemSuite> items(host(), sdk::kADMItemSuite);
        ASSERT_TRUE(items);
        items->SendNotify(listItem(), type);
    }
};

TEST_P(ListNotifyTest, AChangeInTheListIsStoredAndMarksTheDocument) {
    const ListChangeRow& row = GetParam();
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0});
    newSet("Second", {0, 1});
    selectSets({0, 1});
    ASSERT_FALSE(panelItem(kMgdRenameButtonItem).enabled);
    host().user().currentDocument().modified = false;
    const int undoBefore = undoCalls();

    row.act(*this);

    EXPECT_EQ(undoCalls(), undoBefore + (row.told ? 1 : 0));
    EXPECT_EQ(documentModified(), row.told);
    EXPECT_EQ(panelItem(kMgdRenameButtonItem).enabled, row.renameEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListNotifyTest,
    ::testing::Values(
        ListChangeRow{"SelectionClick", [](ListNotifyTest& t) { t.select({1}); }, true, true},
        ListChangeRow{"Expansion", [](ListNotifyTest& t) { t.expand(1); }, true, false},
        // A change still in progress, as a host sends while the user drags across entries.
        ListChangeRow{"IntermediateChange",
                      [](ListNotifyTest& t) { t.send(kADMIntermediateChangedNotifier); }, true,
                      false},
        ListChangeRow{"BoundsChange", [](ListNotifyTest& t) { t.send(kADMBoundsChangedNotifier); },
                      false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
