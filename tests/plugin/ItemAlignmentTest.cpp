// Every eye and layer icon stands level with its entry whatever the list shows, also when only
// the layer rows of an opened set are in view.
#include "SetListFixture.h"

#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

class ItemAlignmentTest : public SetListFixture {
protected:
    // A click in the eye column, level with the middle of the entry's row.
    void clickBeside(const std::vector<int32_t>& path) {
        const auto row =
            host().dialogs().entryRectInDialog(host().dialogs().entryAt(listItem(), path));
        ASSERT_TRUE(row.has_value());
        const ADMPoint point{static_cast<int16_t>((row->top + row->bottom) / 2),
                             static_cast<int16_t>(kMgdEyeColumnWidth / 2)};
        host().dialogUser().press(panel(), point);
        host().dialogUser().release(panel(), point);
    }
};

TEST_F(ItemAlignmentTest, WithOnlyLayerRowsInViewAClickBesideALayerAppliesNoSet) {
    Titles layers;
    std::vector<int32_t> all;
    for (int n = 0; n < 15; ++n) {
        layers.push_back("L" + std::to_string(n));
        all.push_back(n);
    }
    startWithDocument(layers);
    newSet("First", {0});
    newSet("All", all);
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {1}));
    const int undoBefore = undoCalls();

    // Past both set rows: the list shows the layers of "All" only.
    ASSERT_TRUE(host().dialogUser().scrollList(panel(), kMgdSetListItem, 2));
    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_LE(entries[1].bounds.bottom, 0) << "a set row is still in view";
    ASSERT_TRUE(entries[1].children[0].inView);
    expectItemsMatchEntries();

    for (int32_t layer : {0, 4}) {
        SCOPED_TRACE("beside layer " + std::to_string(layer));
        clickBeside({1, layer});
        EXPECT_EQ(visibleLayers(), layers);
        EXPECT_EQ(undoCalls(), undoBefore);
    }

    // Back at the top, the click beside a set's row reaches its eye.
    scrollToTop();
    expectItemsMatchEntries();
    clickBeside({0});
    EXPECT_EQ(visibleLayers(), Titles{"L0"});
}

} // namespace
} // namespace marigold_test
