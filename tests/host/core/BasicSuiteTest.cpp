// The basic suite: suites by exact name and version, counted; the block allocator.
#include "RecordingPlugin.h"

#include "host/Alerts.h"

using namespace coretest;

namespace {

struct AcquireCase {
    const char* label;
    const char* name;
    int32_t version;
    ASErr expected;
    const char* misuse; // a piece of the misuse entry expected, or null for none
};

// Fixture that joins the host from CoreTest with an AcquireCase parameter, so each row of the
// instantiation below runs as its own test.
class BasicSuiteTest : public CoreTest, public ::testing::WithParamInterface<AcquireCase> {};

TEST_P(BasicSuiteTest, AcquiresOnlyTheExactNameAndVersion) {
    const AcquireCase& c = GetParam();
    const SPBasicSuite* basic = host().basicSuite();
    // The out-parameter starts at the row's own address, which no suite table can have, so a
    // refused call shows up as the pointer still equalling &c.
    const void* table = &c; // must stay untouched on refusal
    EXPECT_EQ(basic->AcquireSuite(c.name, c.version, &table), c.expected);
    // On success the table must be a new non-null pointer and the host must count exactly one
    // acquisition of that name. Releasing with the same version must bring the count back to 0
    // with no misuse logged.
    if (c.expected == kNoErr) {
        EXPECT_NE(table, nullptr);
        EXPECT_NE(table, static_cast<const void*>(&c));
        EXPECT_EQ(host().suiteAcquisitions(c.name), 1);
        EXPECT_EQ(basic->ReleaseSuite(c.name, c.version), kNoErr);
        EXPECT_EQ(host().suiteAcquisitions(c.name), 0);
        EXPECT_TRUE(host().misuse().entries().empty());
    } else {
        // A refused acquisition must leave the out-parameter as it was and log exactly one misuse
        // entry. The streamed entry shows what the host actually wrote when the expected piece is
        // not found.
        EXPECT_EQ(table, static_cast<const void*>(&c));
        ASSERT_EQ(host().misuse().entries().size(), 1u);
        EXPECT_NE(host().misuse().entries()[0].find(c.misuse), std::string::npos)
            << host().misuse().entries()[0];
    }
}

// Only exact pairs succeed: 1010 against the host's 1011 is refused, and so is 1009 against its
// 1008. The last row asks for a name the host does not offer, and the lambda turns each label into
// the test's name.
INSTANTIATE_TEST_SUITE_P(
    Suites, BasicSuiteTest,
    ::testing::Values(
        AcquireCase{"Layer", "AI Layer Suite", 1011, kNoErr, nullptr},
        AcquireCase{"Access", "SP Access Suite", 3, kNoErr, nullptr},
        AcquireCase{"LayerOlder", "AI Layer Suite", 1010, kNotFoundErr, "host has version 1011"},
        AcquireCase{"MenuNewer", "AI Menu Suite", 1009, kNotFoundErr, "host has version 1008"},
        AcquireCase{"Unknown", "AI Path Style Suite", 1, kNotFoundErr, "not a suite of this host"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CoreTest, SuiteAcquisitionsAreCountedAndAnUnbalancedReleaseIsRefused) {
    const SPBasicSuite* basic = host().basicSuite();
    // The name and version come from the sdk constants, so both acquisitions match the host
    // exactly.
    const auto id = sdk::kAIMenuSuite;
    const void* table = nullptr;
    ASSERT_EQ(basic->AcquireSuite(id.name, id.version, &table), kNoErr);
    ASSERT_EQ(basic->AcquireSuite(id.name, id.version, &table), kNoErr);
    // Each AcquireSuite adds one to the per-name count and each ReleaseSuite takes one away, so
    // two acquisitions read 2.
    EXPECT_EQ(host().suiteAcquisitions(id.name), 2);
    EXPECT_EQ(basic->ReleaseSuite(id.name, id.version), kNoErr);
    EXPECT_EQ(basic->ReleaseSuite(id.name, id.version), kNoErr);
    // The third release finds the count already at 0, so it is refused with kBadParameterErr and
    // the count does not go below 0.
    EXPECT_EQ(basic->ReleaseSuite(id.name, id.version), kBadParameterErr);
    EXPECT_EQ(host().suiteAcquisitions(id.name), 0);

    // One left held at shut-down is named.
    ASSERT_EQ(basic->AcquireSuite(id.name, id.version, &table), kNoErr);
    // One acquisition is left outstanding across startup and shutdown. Shutdown must then log a
    // misuse whose text names the held suite, which is checked on the last entry.
    host().startup();
    host().shutdown();
    const auto& misuse = host().misuse().entries();
    ASSERT_FALSE(misuse.empty());
    EXPECT_NE(misuse.back().find("AI Menu Suite"), std::string::npos) << misuse.back();
}

TEST_F(CoreTest, TheAllocatorFailsExactlyTheArmedAllocation) {
    const SPBasicSuite* basic = host().basicSuite();
    // Arms the allocator so that only the second AllocateBlock from now fails; the first and third
    // calls must succeed.
    host().failAllocationAt(2);
    void* first = nullptr;
    // This starts non-null so the test can see the failing allocation write nullptr into its
    // out-parameter.
    void* second = reinterpret_cast<void*>(0x1);
    void* third = nullptr;
    EXPECT_EQ(basic->AllocateBlock(16, &first), kNoErr);
    EXPECT_EQ(basic->AllocateBlock(16, &second), kOutOfMemoryErr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(basic->AllocateBlock(16, &third), kNoErr);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(third, nullptr);
    // Only the two successful allocations are live; the refused one was never counted.
    EXPECT_EQ(host().liveBlocks(), 2u);

    int foreign = 0;
    // A pointer the allocator never handed out is refused, while freeing nullptr answers kNoErr.
    EXPECT_EQ(basic->FreeBlock(&foreign), kBadParameterErr);
    EXPECT_EQ(basic->FreeBlock(nullptr), kNoErr);
    EXPECT_EQ(basic->FreeBlock(first), kNoErr);
    EXPECT_EQ(basic->FreeBlock(first), kBadParameterErr); // twice is a misuse, never a crash
    EXPECT_EQ(basic->FreeBlock(third), kNoErr);
    // After both real blocks are freed the count is back to 0, so the refused second free of first
    // did not decrement it.
    EXPECT_EQ(host().liveBlocks(), 0u);
}

TEST_F(CoreTest, OnlyOneHostLivesAtATime) {
    // Called for its effect: it makes sure the fixture's host exists before a second one is
    // attempted.
    host();
    host::HostOptions options;
    options.applicationsDir = applicationsDir();
    options.settingsRoot = settingsRoot();
    // A second Host built while the first lives throws std::logic_error, and current() still
    // points at the first. Only after destroyHost() does current() become nullptr.
    EXPECT_THROW(host::Host second(options), std::logic_error);
    EXPECT_EQ(host::Host::current(), &host());
    destroyHost();
    EXPECT_EQ(host::Host::current(), nullptr);
}

} // namespace
