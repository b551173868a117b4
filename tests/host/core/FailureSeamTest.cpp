// The seam that makes one call of a host operation fail, for tests of what a plug-in does when
// the host refuses: the armed call answers the code and changes nothing, the calls around it
// work, and disarming leaves the operation alone.
#include "RecordingPlugin.h"

#include "fixtures/DocumentBuilder.h"
#include "host/Alerts.h"
#include "host/DialogManager.h"
#include "host/Documents.h"
#include "host/Preferences.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace coretest;

namespace {

// A single refusal code is used for every arming, so each row checks the exact code back.
constexpr ASErr kRefused = kCantHappenErr;

// The using declarations make host() and tempRoot() public, so withDictionary and the row lambdas
// can call them through a FailureSeamTest reference.
class FailureSeamTest : public CoreTest {
public:
    using CoreTest::host;
    using CoreTest::tempRoot;

    void SetUp() override {
        layers = suite<AILayerSuite>(host(), sdk::kAILayerSuite);
        doc = suite<AIDocumentSuite>(host(), sdk::kAIDocumentSuite);
        dict = suite<AIDictionarySuite>(host(), sdk::kAIDictionarySuite);
        prefs = suite<AIPreferenceSuite>(host(), sdk::kAIPreferenceSuite);
        list = suite<AIDocumentListSuite>(host(), sdk::kAIDocumentListSuite);
        dialogs = suite<ADMDialogSuite>(host(), sdk::kADMDialogSuite);
        document = &fixtures::DocumentBuilder("Poster").layers({"Ink", "Paper"}).openIn(host());
        // "Ink" is the first layer; its handle is the one the layer rows read.
        ink = document->layers[0]->handle;
    }

    const AILayerSuite* layers = nullptr;
    const AIDocumentSuite* doc = nullptr;
    const AIDictionarySuite* dict = nullptr;
    const AIPreferenceSuite* prefs = nullptr;
    const AIDocumentListSuite* list = nullptr;
    host::Document* document = nullptr;
    // Written by the Open row's call and read by its changed check, so that check compares against
    // the count just before the call.
    std::size_t openBefore = 0;
    AILayerHandle ink = nullptr;

    // A floating dialog of a plug-in registered for the test.
    ADMDialogRef makePanel() {
        // Registers the recording entry point with a bundle that declares dialog 400 named
        // "Panel". Create then asks for that dialog by the same name and id.
        const SPPluginRef plugin = host().registerEntryPoint(
            &RecordingPluginMain,
            writeBundle("Seam",
                        R"({"dialogs": {"400": {"name": "Panel", "width": 206, "height": 300}}})"));
        return dialogs->Create(plugin, "Panel", 400, 5, nullptr, nullptr, 0);
    }
    const ADMDialogSuite* dialogs = nullptr;
};

// One call of the operation; `changed` tells whether it left its mark on the document.
struct SeamRow {
    const char* operation;
    std::function<ASErr(FailureSeamTest&)> call;
    std::function<bool(FailureSeamTest&)> changed; // null: the operation changes nothing
};

// Uses the current document's dictionary and releases it.
ASErr withDictionary(const FailureSeamTest& t, const std::function<ASErr(AIDictionaryRef)>& use) {
    // The result of use is returned only after the release, so the reference is released even when
    // the armed call refuses.
    AIDictionaryRef ref = nullptr;
    EXPECT_EQ(t.doc->GetDictionary(&ref), kNoErr);
    const ASErr result = use(ref);
    EXPECT_EQ(t.dict->Release(ref), kNoErr);
    return result;
}

TEST_F(FailureSeamTest, TheArmedCallAloneAnswersTheCodeAndDoesNothing) {
    const std::vector<SeamRow> rows = {
        {"AILayerSuite.CountLayers",
         [](FailureSeamTest& t) {
             int32_t count = -1;
             const ASErr result = t.layers->CountLayers(&count);
             // A refused call leaves count at -1, which shows the armed call writes nothing to its
             // out-parameter. The same pattern holds for the read rows below.
             EXPECT_EQ(count, result == kNoErr ? 2 : -1);
             return result;
         },
         nullptr},
        {"AILayerSuite.GetNthLayer",
         [](FailureSeamTest& t) {
             AILayerHandle layer = nullptr;
             const ASErr result = t.layers->GetNthLayer(0, &layer);
             EXPECT_EQ(layer, result == kNoErr ? t.ink : nullptr);
             return result;
         },
         nullptr},
        {"AILayerSuite.GetLayerTitle",
         [](FailureSeamTest& t) {
             const ASUnicode* title = nullptr;
             const ASErr result = t.layers->GetLayerTitle(t.ink, &title);
             EXPECT_EQ(title != nullptr, result == kNoErr);
             return result;
         },
         nullptr},
        {"AILayerSuite.GetLayerVisible",
         [](FailureSeamTest& t) {
             ASBoolean visible = 7;
             const ASErr result = t.layers->GetLayerVisible(t.ink, &visible);
             EXPECT_EQ(visible, result == kNoErr ? 1 : 7);
             return result;
         },
         nullptr},
        {"AIDocumentSuite.GetDocument",
         [](FailureSeamTest& t) {
             AIDocumentHandle current = nullptr;
             const ASErr result = t.doc->GetDocument(&current);
             EXPECT_EQ(current, result == kNoErr ? t.document->handle : nullptr);
             return result;
         },
         nullptr},
        {"AIDocumentSuite.SetDocumentModified",
         [](FailureSeamTest& t) {
             // The flag is reset before each call, so changed reflects only what this call did.
             t.document->modified = false;
             return t.doc->SetDocumentModified(1);
         },
         [](FailureSeamTest& t) { return t.document->modified; }},
        {"AIDictionarySuite.SetIntegerEntry",
         [](FailureSeamTest& t) {
             // The entry is erased first so has() tells whether this call stored it.
             t.document->dictionary.erase("Count");
             return withDictionary(t, [&](AIDictionaryRef ref) {
                 return t.dict->SetIntegerEntry(ref, t.dict->Key("Count"), 3);
             });
         },
         [](FailureSeamTest& t) { return t.document->dictionary.has("Count"); }},
        {"AIDictionarySuite.SetBinaryEntry",
         [](FailureSeamTest& t) {
             t.document->dictionary.erase("Data");
             const uint8_t bytes[] = {1, 2, 3};
             return withDictionary(t, [&](AIDictionaryRef ref) {
                 return t.dict->SetBinaryEntry(ref, t.dict->Key("Data"), bytes, 3);
             });
         },
         [](FailureSeamTest& t) { return t.document->dictionary.has("Data"); }},
        {"AIPreferenceSuite.GetIntegerPreference",
         [](FailureSeamTest& t) {
             // The value is set beforehand, so success reads 3 while a refusal leaves 7.
             t.host().preferences().setInteger("Seam", "Number", 3);
             int32_t value = 7;
             const ASErr result = t.prefs->GetIntegerPreference("Seam", "Number", &value);
             EXPECT_EQ(value, result == kNoErr ? 3 : 7);
             return result;
         },
         nullptr},
        {"AIPreferenceSuite.PutIntegerPreference",
         [](FailureSeamTest& t) {
             // Reset to 0, so changed is true only if this call put 5.
             t.host().preferences().setInteger("Seam", "Number", 0);
             return t.prefs->PutIntegerPreference("Seam", "Number", 5);
         },
         [](FailureSeamTest& t) { return t.host().preferences().integer("Seam", "Number") == 5; }},
        {"AIPreferenceSuite.GetUnicodeStringPreference",
         [](FailureSeamTest& t) {
             t.host().preferences().setText("Seam", "Name", u"Proof");
             const ASUnicode* value = nullptr;
             const ASErr result = t.prefs->GetUnicodeStringPreference("Seam", "Name", &value);
             EXPECT_EQ(value != nullptr, result == kNoErr);
             return result;
         },
         nullptr},
        {"AIPreferenceSuite.PutUnicodeStringPreference",
         [](FailureSeamTest& t) {
             t.host().preferences().setText("Seam", "Name", u"");
             const char16_t name[] = u"Proof";
             return t.prefs->PutUnicodeStringPreference("Seam", "Name",
                                                        reinterpret_cast<const ASUnicode*>(name));
         },
         [](FailureSeamTest& t) {
             return t.host().preferences().text("Seam", "Name") == std::u16string(u"Proof");
         }},
        {"AIDocumentListSuite.Open",
         [](FailureSeamTest& t) {
             // The file is saved only on the row's first call; later calls reuse it.
             const auto file = t.tempRoot() / "Poster.ai";
             if (!std::filesystem::exists(file)) {
                 t.host().user().save(*t.document, file);
             }
             // The count is recorded before Open so changed can see whether a new document
             // appeared.
             t.openBefore = t.host().documents().count();
             AIDocumentHandle opened = nullptr;
             return t.list->Open(file.c_str(), -1, 0, 0, &opened);
         },
         [](FailureSeamTest& t) { return t.host().documents().count() > t.openBefore; }},
    };
    for (const SeamRow& row : rows) {
        SCOPED_TRACE(row.operation);
        // Arming at 2 makes the second call from now the refused one: call one succeeds, call two
        // answers kRefused and leaves no mark, and call three succeeds.
        host().failOperationAt(row.operation, 2, kRefused);
        EXPECT_EQ(row.call(*this), kNoErr) << "the first call is not the armed one";
        EXPECT_EQ(row.call(*this), kRefused);
        if (row.changed) {
            EXPECT_FALSE(row.changed(*this)) << "the refused call changed the document";
        }
        EXPECT_EQ(row.call(*this), kNoErr) << "only the armed call fails";
        if (row.changed) {
            EXPECT_TRUE(row.changed(*this));
        }
        // Arming at 1 and then at 0 shows that 0 disarms. Otherwise the next call would be the
        // armed first one and fail.
        host().failOperationAt(row.operation, 1, kRefused);
        host().failOperationAt(row.operation, 0, kRefused);
        EXPECT_EQ(row.call(*this), kNoErr) << "disarmed";
    }
    // Refusals produced by the seam are not logged as misuses.
    EXPECT_TRUE(host().misuse().entries().empty()) << "a refusal asked for is no misuse";
}

TEST_F(FailureSeamTest, ArmingOneOperationLeavesTheOthersAlone) {
    // Armed at 1 for CountLayers only. The GetNthLayer and SetDocumentModified calls before it
    // succeed and do not use up the armed call, so CountLayers is still refused.
    host().failOperationAt("AILayerSuite.CountLayers", 1, kRefused);
    AILayerHandle layer = nullptr;
    EXPECT_EQ(layers->GetNthLayer(1, &layer), kNoErr);
    EXPECT_EQ(doc->SetDocumentModified(1), kNoErr);
    int32_t count = 0;
    EXPECT_EQ(layers->CountLayers(&count), kRefused);
}

TEST_F(FailureSeamTest, ARefusedItemCreationAnswersNoItemAndMakesNone) {
    const ADMDialogRef panel = makePanel();
    ASSERT_NE(panel, nullptr);
    const ADMRect bounds{52, 0, 72, 17};
    // The first CreateItem is refused: it answers nullptr, GetItem finds no item 20001, and a
    // second creation with the same id succeeds.
    host().failOperationAt("ADM Dialog Suite CreateItem", 1, kRefused);
    EXPECT_EQ(
        dialogs->CreateItem(panel, 20001, kADMPictureStaticType, &bounds, nullptr, nullptr, 0),
        nullptr);
    EXPECT_EQ(dialogs->GetItem(panel, 20001), nullptr);
    EXPECT_NE(
        dialogs->CreateItem(panel, 20001, kADMPictureStaticType, &bounds, nullptr, nullptr, 0),
        nullptr);
    EXPECT_TRUE(host().misuse().entries().empty());
}

TEST_F(FailureSeamTest, ARefusedPlainListEntryAnswersNoEntryAndKeepsIt) {
    const auto* items = suite<ADMItemSuite>(host(), sdk::kADMItemSuite);
    const auto* lists = suite<ADMListSuite>(host(), sdk::kADMListSuite);
    const ADMDialogRef panel = makePanel();
    ASSERT_NE(panel, nullptr);
    // The panel's menu item supplies a list, and one entry is inserted into it to be indexed.
    const ADMListRef menu = items->GetList(dialogs->GetItem(panel, kADMPanelMenuItemID));
    const ADMEntryRef entry = lists->InsertEntry(menu, -1);
    ASSERT_NE(entry, nullptr);
    // The second IndexEntry answers nullptr while the list still holds its one entry, and the
    // third answers the same entry again.
    host().failOperationAt("ADM List Suite IndexEntry", 2, kRefused);
    EXPECT_EQ(lists->IndexEntry(menu, 0), entry) << "the first call is not the armed one";
    EXPECT_EQ(lists->IndexEntry(menu, 0), nullptr);
    EXPECT_EQ(lists->NumberOfEntries(menu), 1);
    EXPECT_EQ(lists->IndexEntry(menu, 0), entry) << "only the armed call fails";
    EXPECT_TRUE(host().misuse().entries().empty());
}

} // namespace
