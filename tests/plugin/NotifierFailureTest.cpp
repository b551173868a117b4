// What the host is answered when a notifier's handler meets a refusal of the host: the layer
// refreshes are answered 0 whatever they return, the document switch with its handler's code.
#include "SetListFixture.h"

#include "host/Documents.h"
#include "host/User.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

struct FailureRow {
    const char* name;
    const char* refused; // the host operation that refuses once, as the misuse log names it
    std::function<void(host::User&)> change;
    const char* notifier;
    ASErr answer;
    int undoCalls;         // made during the change
    bool modified;         // the document's modified mark after it
    Titles layersOfTheSet; // as the panel shows them after it
};

void PrintTo(const FailureRow& row, std::ostream* out) {
    *out << row.name;
}

using NotifierFailureTestBase = SetListFixture;

class NotifierFailureTest : public SetListFixture,
                            public ::testing::WithParamInterface<FailureRow> {};

// The set "Both" holds Ink and Paper; the document starts unmodified.
TEST_P(NotifierFailureTest, AnswersAsTheTableSays) {
    const FailureRow& row = GetParam();
    startWithDocument({"Ink", "Paper"});
    newSet("Both", {0, 1});
    host().user().currentDocument().modified = false;
    const int undoBefore = undoCalls();

    host().failOperationAt(row.refused, 1, kCantHappenErr);
    row.change(host().user());

    EXPECT_EQ(lastAnswer(row.notifier), row.answer);
    EXPECT_EQ(undoCalls() - undoBefore, row.undoCalls);
    EXPECT_EQ(host().user().currentDocument().modified, row.modified);
    ASSERT_FALSE(sets().empty());
    EXPECT_EQ(sets()[0].layers, row.layersOfTheSet);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NotifierFailureTest,
    ::testing::Values(
        // The refresh stops at the refused count: nothing is refreshed or written.
        FailureRow{"LayerSetWithTheLayerCountRefused", "AILayerSuite.CountLayers",
                   [](host::User& user) { user.deleteLayer(user.layer("Paper")); },
                   "AI Layer Set Notifier", kNoErr, 0, false, Titles{"Ink", "Paper"}},
        // The refresh and the undo call happen; only the modified mark is refused.
        FailureRow{"LayerOptionsWithTheModifiedMarkRefused", "AIDocumentSuite.SetDocumentModified",
                   [](host::User& user) { user.rename(user.layer("Ink"), "Black ink"); },
                   "AI Layer Options Notifier", kNoErr, 1, false, Titles{"Black ink", "Paper"}},
        // The switch stops at the refused current document and answers its code.
        FailureRow{"LayerListChangedWithTheCurrentDocumentRefused", "AIDocumentSuite.GetDocument",
                   [](host::User& user) { user.newDocument({"Sketch"}); },
                   "AI Edit Layer List Changed Notifier", kCantHappenErr, 0, false,
                   Titles{"Ink", "Paper"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second title read of the refresh refused, after the renamed layer's was read: the refresh
// ends before it changes any entry, as it does at a refused count; the next one shows the new
// title.
TEST_F(NotifierFailureTestBase, ARefusedTitleReadChangesNoEntryAndTheNextRefreshShowsTheTitle) {
    startWithDocument({"Ink", "Paper", "Notes"});
    newSet("Both", {0, 1});
    newSet("Notes", {2});
    host().user().currentDocument().modified = false;
    const int undoBefore = undoCalls();

    host().failOperationAt("AILayerSuite.GetLayerTitle", 2, kCantHappenErr);
    host().user().rename(host().user().layer("Paper"), "Grey paper");

    EXPECT_EQ(sets()[0].layers, (Titles{"Ink", "Paper"}));
    EXPECT_EQ(undoCalls(), undoBefore);
    EXPECT_FALSE(host().user().currentDocument().modified);

    host().user().setLocked(host().user().layer("Notes"), true);
    EXPECT_EQ(sets()[0].layers, (Titles{"Ink", "Grey paper"}));
    EXPECT_EQ(sets()[1].layers, (Titles{"Notes"}));
}

} // namespace
} // namespace marigold_test
