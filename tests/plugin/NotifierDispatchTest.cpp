// Which notifier reaches which handler, and what the host is answered.
#include "MarigoldFixture.h"

#include "host/User.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

namespace marigold_test {
namespace {

// One notifier type the plug-in registers, with the code the host must get back with no document
// open and with one open.
struct NotifierRow {
    const char* name;
    const char* type;
    ASErr withoutDocument;
    ASErr withDocument;
};

// The document switch answers what its handler answers; the layer refreshes are answered 0
// whatever theirs say. A document without stored sets switches to an empty list.
const NotifierRow kNotifierRows[] = {
    {"DocumentOpened", "AI Document Opened Notifier", 0, 0},
    {"DocumentChanged", "AI Document Changed Notifier", 0, 0},
    {"DocumentAboutToClose", "AI Document About To Close Notifier", 0, 0},
    {"DocumentWritePreprocess", "AI Document Write Preprocess Notifier", 0, 0},
    {"LayerListChanged", "AI Edit Layer List Changed Notifier", 0, 0},
    {"CurrentLayer", "AI Current Layer Notifier", 0, 0},
    {"LayerDeletion", "AI Layer Deletion Notifier", 0, 0},
    {"LayerSet", "AI Layer Set Notifier", 0, 0},
    {"LayerOptions", "AI Layer Options Notifier", 0, 0},
    {"AllPluginsStarted", "AI All Plug-ins Started Notifier", 0, 0},
};

class NotifierDispatchTest : public MarigoldFixture,
                             public ::testing::WithParamInterface<NotifierRow> {};

TEST_P(NotifierDispatchTest, AnswersAsTheNotifierTableSays) {
    startMarigold();
    const NotifierRow& row = GetParam();
    // Null when the plug-in did not register the type, so this also checks the registration made
    // at start-up.
    const AINotifierHandle handle = registeredHandle(row.type);
    ASSERT_NE(handle, nullptr);

    // Sent first with no document, then again after the user opens a two-layer document, so one
    // start checks both answers.
    EXPECT_EQ(host().notify(plugin(), handle, row.type), row.withoutDocument);
    host().user().newDocument({"Ink", "Paper"});
    EXPECT_EQ(host().notify(plugin(), handle, row.type), row.withDocument);
}

INSTANTIATE_TEST_SUITE_P(Rows, NotifierDispatchTest, ::testing::ValuesIn(kNotifierRows),
                         [](const auto& info) { return std::string(info.param.name); });

using UnknownNotifierTest = MarigoldFixture;

TEST_F(UnknownNotifierTest, AHandleThePlugInNeverRegisteredIsAnsweredZero) {
    startMarigold();
    host().user().newDocument({"Ink"});
    AINotifierHandle foreign = nullptr;
    // Registered for the plug-in under another owner, so this handle is not one the plug-in
    // registered itself.
    ASSERT_EQ(host().notifiers().add(plugin(), "SomeoneElse", "AI Edit Layer List Changed Notifier",
                                     &foreign),
              0);

    EXPECT_EQ(host().notify(plugin(), foreign, "AI Edit Layer List Changed Notifier"), 0);
    // A null handle is answered 0 as well.
    EXPECT_EQ(host().notify(plugin(), nullptr, "AI Layer Set Notifier"), 0);
}

TEST_F(UnknownNotifierTest, NotifiersBeforeTheApplicationStartedFindNoPanelAndAnswerZero) {
    registerMarigold();
    // Only the startup message is sent and the application is not started, so no panel exists when
    // the notifiers arrive.
    ASSERT_EQ(host().sendMessage(plugin(), "SP Interface", "Startup"), 0);
    host().user().newDocument({"Ink"});

    for (const NotifierRow& row : kNotifierRows) {
        EXPECT_EQ(host().notify(plugin(), registeredHandle(row.type), row.type), 0) << row.type;
    }
    // None of the notifiers created the panel along the way.
    EXPECT_EQ(panel(), nullptr);
}

} // namespace
} // namespace marigold_test
