// The current document's layers as the plug-in reaches them.
#include "RecordingPlugin.h"

#include "fixtures/DocumentBuilder.h"
#include "host/Alerts.h"
#include "host/Documents.h"
#include "host/Encoding.h"
#include "host/User.h"

using namespace coretest;

namespace {

// Each test starts with a document of three layers, Ink, Paper and Notes in that order, with Paper
// hidden and Notes locked, so only Ink is both visible and editable.
class LayerTest : public CoreTest {
protected:
    void SetUp() override {
        // The suite is acquired before the document opens; its calls answer for whichever document
        // is current when they run.
        layers = suite<AILayerSuite>(host(), sdk::kAILayerSuite);
        fixtures::DocumentBuilder()
            .layers({"Ink", "Paper", "Notes"})
            .hidden("Paper")
            .locked("Notes")
            .openIn(host());
    }
    // Reads handles by position from 0 to the count minus one; a failing call still pushes the
    // handle it left, so the vector's length always equals the count.
    std::vector<AILayerHandle> byIndex() {
        int32_t count = 0;
        EXPECT_EQ(layers->CountLayers(&count), kNoErr);
        std::vector<AILayerHandle> handles;
        for (int32_t i = 0; i < count; ++i) {
            AILayerHandle layer = nullptr;
            EXPECT_EQ(layers->GetNthLayer(i, &layer), kNoErr);
            handles.push_back(layer);
        }
        return handles;
    }
    // Ends only when GetNextLayer writes null, so the host must give null after the last layer.
    std::vector<AILayerHandle> byWalk() {
        std::vector<AILayerHandle> handles;
        AILayerHandle layer = nullptr;
        EXPECT_EQ(layers->GetFirstLayer(&layer), kNoErr);
        while (layer != nullptr) {
            handles.push_back(layer);
            EXPECT_EQ(layers->GetNextLayer(layer, &layer), kNoErr);
        }
        return handles;
    }
    // Converts the host's UTF-16 units to UTF-8 so titles compare with plain string literals.
    std::string title(AILayerHandle layer) {
        const ASUnicode* units = nullptr;
        EXPECT_EQ(layers->GetLayerTitle(layer, &units), kNoErr);
        return host::encoding::toUtf8(host::encoding::fromUnits(units));
    }
    const AILayerSuite* layers = nullptr;
};

TEST_F(LayerTest, IndexAndWalkSeeTheSameLayersInTheDocumentsOrder) {
    const auto handles = byIndex();
    EXPECT_EQ(byWalk(), handles);
    std::vector<std::string> titles;
    std::vector<int> states; // visible, editable
    for (AILayerHandle layer : handles) {
        titles.push_back(title(layer));
        // Both start at 9, so a getter that writes nothing yields 99, which no expected state has.
        ASBoolean visible = 9, editable = 9;
        EXPECT_EQ(layers->GetLayerVisible(layer, &visible), kNoErr);
        EXPECT_EQ(layers->GetLayerEditable(layer, &editable), kNoErr);
        // Packs the flags as visible times ten plus editable: Ink gives 1*10+1 = 11, hidden Paper
        // 0*10+1 = 1, locked Notes 1*10+0 = 10.
        states.push_back(visible * 10 + editable);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Ink", "Paper", "Notes"}));
    EXPECT_EQ(states, (std::vector<int>{11, 1, 10}));

    // After the user moves Notes to position 0, both ways of reading must agree again and index 0
    // must now be Notes.
    host().user().moveLayer(host().user().layer("Notes"), 0);
    EXPECT_EQ(byWalk(), byIndex());
    EXPECT_EQ(title(byIndex()[0]), "Notes");
}

TEST_F(LayerTest, AnIndexThatNamesNoLayerLeavesNull) {
    // With three layers the valid indexes are 0 to 2; -1, 3 and 100 fall below, just past and far
    // past that range.
    for (int32_t index : {-1, 3, 100}) {
        // Starts non-null so the test can see that the failing call clears it rather than leaving
        // it untouched.
        AILayerHandle layer = reinterpret_cast<AILayerHandle>(0x1);
        EXPECT_EQ(layers->GetNthLayer(index, &layer), kBadParameterErr) << index;
        EXPECT_EQ(layer, nullptr) << index;
    }
}

TEST_F(LayerTest, ADeletedLayersHandleIsRefusedAndNeverGivenAgain) {
    const auto before = byIndex();
    // Deleting Paper leaves Ink and Notes with their handles unchanged, now at indexes 0 and 1.
    ASSERT_EQ(layers->DeleteLayer(before[1]), kNoErr);
    EXPECT_EQ(byIndex(), (std::vector<AILayerHandle>{before[0], before[2]}));

    ASBoolean visible = 0;
    EXPECT_EQ(layers->GetLayerVisible(before[1], &visible), kBadParameterErr);
    EXPECT_EQ(layers->SetLayerVisible(before[1], 1), kBadParameterErr);
    EXPECT_EQ(layers->DeleteLayer(before[1]), kBadParameterErr);
    // The refused delete is also logged, and the newest misuse entry must name the call.
    EXPECT_NE(host().misuse().entries().back().find("AILayerSuite.DeleteLayer"), std::string::npos);

    const host::Layer& added = host().user().addLayer("Paper", 1);
    // The new layer takes the deleted one's title and position, yet its handle must differ, so the
    // old handle can never come to mean a new layer.
    EXPECT_NE(added.handle, before[1]);
    EXPECT_EQ(byIndex()[1], added.handle);
}

TEST_F(LayerTest, ALayerOfAnotherDocumentIsNotACurrentLayer) {
    const AILayerHandle ink = byIndex()[0];
    fixtures::DocumentBuilder().layers({"Other"}).openIn(host());
    ASBoolean visible = 0;
    EXPECT_EQ(layers->GetLayerVisible(ink, &visible), kBadParameterErr);
}

TEST_F(LayerTest, ChangesReachTheDocumentAndLongTitlesComeWhole) {
    const auto handles = byIndex();
    ASSERT_EQ(layers->SetLayerVisible(handles[1], 1), kNoErr);
    ASSERT_EQ(layers->SetLayerEditable(handles[2], 1), kNoErr);
    EXPECT_TRUE(host().user().layer("Paper").visible);
    EXPECT_TRUE(host().user().layer("Notes").editable);

    // 300 characters, so the check catches a title cut off at some fixed length.
    const std::string longTitle(300, 'L');
    host().user().rename(host().user().layer("Ink"), longTitle);
    EXPECT_EQ(title(handles[0]), longTitle);
}

TEST_F(LayerTest, WithNoDocumentThereAreNoLayers) {
    host().user().close(host().user().currentDocument());
    // Both start at values the host must overwrite, -1 to 0 and a non-null sentinel to null;
    // having no document is not an error.
    int32_t count = -1;
    AILayerHandle first = reinterpret_cast<AILayerHandle>(0x1);
    EXPECT_EQ(layers->CountLayers(&count), kNoErr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(layers->GetFirstLayer(&first), kNoErr);
    EXPECT_EQ(first, nullptr);
}

} // namespace
