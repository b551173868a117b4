// The current document's dictionary as the plug-in reaches it.
#include "RecordingPlugin.h"

#include "fixtures/DocumentBuilder.h"
#include "host/Alerts.h"
#include "host/Documents.h"
#include "host/User.h"

using namespace coretest;

namespace {

// Fixture that opens a document named "Stored" with one layer, an integer entry of 2 and a
// five-byte block entry, then takes one dictionary reference through the document suite. Every
// test starts from that reference.
class DictionaryTest : public CoreTest {
protected:
    void SetUp() override {
        dict = suite<AIDictionarySuite>(host(), sdk::kAIDictionarySuite);
        doc = suite<AIDocumentSuite>(host(), sdk::kAIDocumentSuite);
        // The builder's document is kept by address so tests can check the host-side dictionary
        // directly, next to what the suite answers.
        document = &fixtures::DocumentBuilder("Stored")
                        .layers({"Ink"})
                        .integerEntry("Marigold_Key_DocVersion", 2)
                        .bytesEntry("Marigold_Key_DocSetData", {0, 0, 0, 1, 0xFF})
                        .openIn(host());
        // The reference is taken from the current document, which is the one just opened.
        ASSERT_EQ(doc->GetDictionary(&ref), kNoErr);
    }
    void TearDown() override {
        // Tests that release the reference themselves set it to nullptr, and this check keeps
        // TearDown from releasing it a second time.
        if (ref != nullptr) {
            EXPECT_EQ(dict->Release(ref), kNoErr);
        }
    }
    const AIDictionarySuite* dict = nullptr;
    const AIDocumentSuite* doc = nullptr;
    host::Document* document = nullptr;
    AIDictionaryRef ref = nullptr;
};

TEST_F(DictionaryTest, KeysAreTheSameForTheSameNameForTheWholeRun) {
    // Keys compare as values: the same name yields the same key on every call, and different names
    // yield different keys.
    EXPECT_EQ(dict->Key("Marigold_Key_DocSetCount"), dict->Key("Marigold_Key_DocSetCount"));
    EXPECT_NE(dict->Key("Marigold_Key_DocSetCount"), dict->Key("Marigold_Key_DocLayerCount"));
    // A null name yields a null key rather than a key for an empty name.
    EXPECT_EQ(dict->Key(nullptr), nullptr);
}

TEST_F(DictionaryTest, EntriesReadWriteAndDeleteAsTheDocumentShows) {
    const AIDictKey version = dict->Key("Marigold_Key_DocVersion");
    const AIDictKey absent = dict->Key("Marigold_Key_CommandMenu");

    EXPECT_EQ(dict->IsKnown(ref, version), 1);
    EXPECT_EQ(dict->IsKnown(ref, absent), 0);

    int32_t number = 7;
    EXPECT_EQ(dict->GetIntegerEntry(ref, version, &number), kNoErr);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(dict->GetIntegerEntry(ref, absent, &number), kNotFoundErr);
    EXPECT_EQ(dict->SetIntegerEntry(ref, absent, -9), kNoErr);
    // Setting an entry for a key the document lacked writes through to the document's own
    // dictionary, where the stored variant holds int32_t -9.
    EXPECT_EQ(std::get<int32_t>(*document->dictionary.find("Marigold_Key_CommandMenu")), -9);

    // DeleteEntry answers kNoErr whether the key is present or not, so a repeated delete is not an
    // error.
    EXPECT_EQ(dict->DeleteEntry(ref, absent), kNoErr);
    EXPECT_EQ(dict->DeleteEntry(ref, absent), kNoErr); // absent: still 0
    EXPECT_FALSE(document->dictionary.has("Marigold_Key_CommandMenu"));
}

// An entry read as the other kind is answered as the interface says, without a misuse: the
// value and the size asked for stay untouched.
TEST_F(DictionaryTest, AnEntryOfTheOtherKindIsAnsweredWithoutAMisuse) {
    // The log is cleared first so the final check sees only misuses from the mismatched reads
    // below.
    host().misuse().clear();
    int32_t number = 7;
    EXPECT_EQ(dict->GetIntegerEntry(ref, dict->Key("Marigold_Key_DocSetData"), &number),
              kBadParameterErr);
    EXPECT_EQ(number, 7);
    // A null buffer with size 0 is the size query. On the integer entry it still answers
    // kBadParameterErr and reports no size.
    int32_t size = 0;
    EXPECT_EQ(dict->GetBinaryEntry(ref, dict->Key("Marigold_Key_DocVersion"), nullptr, &size),
              kBadParameterErr);
    EXPECT_EQ(size, 0);
    std::vector<uint8_t> buffer(8, 0xAA);
    size = 8;
    // With a real buffer and capacity 8, neither the size nor any of the eight 0xAA bytes change.
    EXPECT_EQ(dict->GetBinaryEntry(ref, dict->Key("Marigold_Key_DocVersion"), buffer.data(), &size),
              kBadParameterErr);
    EXPECT_EQ(size, 8);
    EXPECT_EQ(buffer, std::vector<uint8_t>(8, 0xAA));
    EXPECT_TRUE(host().misuse().entries().empty());
}

// One read of the five-byte block into an eight-byte buffer: the capacity passed in, the code
// expected, the size written back, and the leading bytes expected afterwards.
struct BlockRead {
    const char* label;
    int32_t bufferSize;
    ASErr expected;
    int32_t sizeOut;
    std::vector<uint8_t> buffer; // after the call, from a buffer filled with 0xAA
};

class BlockReads : public DictionaryTest, public ::testing::WithParamInterface<BlockRead> {};

TEST_P(BlockReads, CopyOnlyWhenTheBlockFits) {
    const BlockRead& c = GetParam();
    std::vector<uint8_t> buffer(8, 0xAA);
    // size carries the buffer's capacity in and the block's size out.
    int32_t size = c.bufferSize;
    EXPECT_EQ(dict->GetBinaryEntry(ref, dict->Key("Marigold_Key_DocSetData"), buffer.data(), &size),
              c.expected);
    EXPECT_EQ(size, c.sizeOut);
    // Only the prefix the row lists is compared. "Larger" checks the five block bytes plus the
    // first untouched 0xAA, which shows nothing was written past the block.
    buffer.resize(c.buffer.size());
    EXPECT_EQ(buffer, c.buffer);
}

// "Smaller" passes capacity 4 for a five-byte block, so the read is refused, size still reports 5,
// and all four checked bytes stay 0xAA.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BlockReads,
    ::testing::Values(BlockRead{"Exact", 5, kNoErr, 5, {0, 0, 0, 1, 0xFF}},
                      BlockRead{"Larger", 8, kNoErr, 5, {0, 0, 0, 1, 0xFF, 0xAA}},
                      BlockRead{"Smaller", 4, kBadParameterErr, 5, {0xAA, 0xAA, 0xAA, 0xAA}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DictionaryTest, ABlockIsStoredByteForByte) {
    // The bytes hold zeros in the middle and at the end, so the comparison shows all seven are
    // kept rather than a run cut at the first zero.
    const std::vector<uint8_t> bytes = {0x00, 0x4D, 0x00, 0x61, 0x00, 0x00, 0xFE};
    const AIDictKey key = dict->Key("Marigold_Key_DocSetNameData");
    ASSERT_EQ(dict->SetBinaryEntry(ref, key, bytes.data(), static_cast<int32_t>(bytes.size())),
              kNoErr);
    EXPECT_EQ(std::get<host::Dictionary::Bytes>(
                  *document->dictionary.find("Marigold_Key_DocSetNameData")),
              bytes);
    // A null pointer with length 0 stores an empty block, and the size query on it answers kNoErr
    // with size 0.
    ASSERT_EQ(dict->SetBinaryEntry(ref, key, nullptr, 0), kNoErr);
    int32_t size = 0;
    EXPECT_EQ(dict->GetBinaryEntry(ref, key, nullptr, &size), kNoErr);
    EXPECT_EQ(size, 0);
}

TEST_F(DictionaryTest, EachDocumentHasItsOwn) {
    // Opening "Other" makes it current, so GetDictionary now reaches its dictionary, which has no
    // version entry.
    fixtures::DocumentBuilder("Other").layers({"Ink"}).openIn(host());
    AIDictionaryRef other = nullptr;
    ASSERT_EQ(doc->GetDictionary(&other), kNoErr);
    EXPECT_EQ(dict->IsKnown(other, dict->Key("Marigold_Key_DocVersion")), 0);
    // The earlier reference still reaches "Stored" even though that document is no longer current.
    EXPECT_EQ(dict->IsKnown(ref, dict->Key("Marigold_Key_DocVersion")), 1);
    EXPECT_EQ(dict->Release(other), kNoErr);
}

TEST_F(DictionaryTest, ReferencesAreCountedAndOneNeverReleasedIsReported) {
    EXPECT_EQ(dict->Release(ref), kNoErr);
    // After the second release is refused, the reference no longer reaches any dictionary, so
    // IsKnown answers 0 even for the stored key.
    EXPECT_EQ(dict->Release(ref), kBadParameterErr); // released twice
    EXPECT_EQ(dict->IsKnown(ref, dict->Key("Marigold_Key_DocVersion")), 0);
    // Cleared so TearDown does not release it a third time.
    ref = nullptr;

    AIDictionaryRef kept = nullptr;
    // This reference is deliberately never released. Shutdown must report it as the only misuse,
    // with exactly this wording and count.
    ASSERT_EQ(doc->GetDictionary(&kept), kNoErr);
    host().misuse().clear();
    host().startup();
    host().shutdown();
    ASSERT_EQ(host().misuse().entries().size(), 1u);
    EXPECT_EQ(host().misuse().entries()[0],
              "AIDictionarySuite.Release: 1 dictionary reference(s) never released");
}

TEST_F(DictionaryTest, AReferenceToAClosedDocumentIsRefused) {
    // Closing through the user side leaves the fixture's reference pointing at a closed document.
    // Any use of it is then refused and logged with the word "closed".
    host().user().close(*document);
    EXPECT_EQ(dict->SetIntegerEntry(ref, dict->Key("k"), 1), kBadParameterErr);
    EXPECT_NE(host().misuse().entries().back().find("closed"), std::string::npos);
}

} // namespace
