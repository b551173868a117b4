// Which buttons and panel-menu entries a user may use. Until sets exist every count is zero, so
// only an open document makes a difference: New, and nothing else.
#include "MarigoldFixture.h"

#include "host/DialogUser.h"
#include "host/User.h"

#include <gtest/gtest.h>

namespace marigold_test {
namespace {

struct EnablingRow {
    const char* name;
    bool documentOpen;
    std::vector<bool> buttons;     // items 1 to 7
    std::vector<bool> menuEntries; // positions 0 to 12
};

class EnablingTest : public MarigoldFixture, public ::testing::WithParamInterface<EnablingRow> {};

TEST_P(EnablingTest, ButtonsAndMenuEntriesFollowTheCounts) {
    const EnablingRow& row = GetParam();
    if (row.documentOpen) {
        host().user().newDocument({"Ink", "Paper"});
    }
    startMarigold();

    std::vector<bool> buttons;
    for (int32_t item = 1; item <= 7; ++item) {
        buttons.push_back(panelItem(item).enabled);
    }
    EXPECT_EQ(buttons, row.buttons);
    std::vector<bool> entries;
    for (const host::EntryInfo& entry :
         host().dialogs().listEntries(host().dialogs().findItem(panel(), -5))) {
        entries.push_back(entry.enabled);
    }
    EXPECT_EQ(entries, row.menuEntries);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnablingTest,
    ::testing::Values(EnablingRow{"NoDocument",
                                  false,
                                  {false, false, false, false, false, false, false},
                                  std::vector<bool>(13, false)},
                      EnablingRow{"DocumentWithoutSets",
                                  true,
                                  {true, false, false, false, false, false, false},
                                  {true, false, false, false, false, false, false, false, false,
                                   false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

using DisabledPanelTest = MarigoldFixture;

TEST_F(DisabledPanelTest, WithoutADocumentMenuEntriesCannotBeChosen) {
    startMarigold();
    host().dialogUser().show(panel(), true);
    for (int32_t command = 1; command <= 13; ++command) {
        EXPECT_FALSE(host().dialogUser().choosePanelMenuEntry(panel(), command)) << command;
    }
}

} // namespace
} // namespace marigold_test
