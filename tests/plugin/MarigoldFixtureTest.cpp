// The plug-in tests' own fixture. Its tear-down is what fails a test whose run misused the
// host's interface, whether Marigold was started or not, so it is tried here on misuses made on
// purpose: each one the host logged must fail the test, once.
#include "MarigoldFixture.h"

#include "sdk/AIDocumentSuites.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

struct TearDownRow {
    const char* label;
    bool marigold; // started before the misuses
    int misuses;   // asks for the current document's colour model with no document open
};

void PrintTo(const TearDownRow& row, std::ostream* out) {
    *out << row.label;
}

class MarigoldFixtureTest : public MarigoldFixture,
                            public ::testing::WithParamInterface<TearDownRow> {
protected:
    // The tear-down runs once, inside the test, where its failures are caught.
    void TearDown() override {
        if (!mTornDown) {
            MarigoldFixture::TearDown();
        }
    }

    // The messages of the failures the tear-down reported, kept from the test's own result.
    std::vector<std::string> tearDownFailures() {
        ::testing::TestPartResultArray failures;
        {
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            MarigoldFixture::TearDown();
        }
        mTornDown = true;
        std::vector<std::string> messages;
        for (int i = 0; i < failures.size(); ++i) {
            const ::testing::TestPartResult& failure = failures.GetTestPartResult(i);
            EXPECT_TRUE(failure.nonfatally_failed()) << failure.message();
            messages.emplace_back(failure.message());
        }
        return messages;
    }

private:
    bool mTornDown = false;
};

TEST_P(MarigoldFixtureTest, TearDownFailsTheTestOnceForEveryMisuseLogged) {
    const TearDownRow& row = GetParam();
    if (row.marigold) {
        startMarigold();
    }
    {
        HostSuite<AIDocumentSuite> documents(host(), sdk::kAIDocumentSuite);
        ASSERT_TRUE(documents);
        for (int i = 0; i < row.misuses; ++i) {
            int16_t model = 0;
            EXPECT_EQ(documents->GetDocumentColorModel(&model), kBadParameterErr);
        }
    }

    const std::vector<std::string> failures = tearDownFailures();

    ASSERT_EQ(failures.size(), static_cast<std::size_t>(row.misuses));
    for (const std::string& failure : failures) {
        EXPECT_NE(failure.find("host interface misuse: AIDocumentSuite.GetDocumentColorModel: "
                               "no document is open"),
                  std::string::npos)
            << failure;
    }
    EXPECT_TRUE(takeMisuse().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, MarigoldFixtureTest,
                         ::testing::Values(TearDownRow{"WithoutMarigold", false, 1},
                                           TearDownRow{"MarigoldStarted", true, 1},
                                           TearDownRow{"TwoMisusesTwoFailures", true, 2},
                                           TearDownRow{"NoMisuseNoFailure", true, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace marigold_test
