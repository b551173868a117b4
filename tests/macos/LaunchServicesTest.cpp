// Opening the maker's pages: the address reaches the browser (here a recorder) as it is, and
// what is not an address never reaches it.
#include "macos/LaunchServices.h"

#include <gtest/gtest.h>

namespace macostest {
namespace {

class LaunchServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // `answer` is read when the opener runs, not when it is installed, so a test can change it
        // after SetUp.
        macos::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return answer;
        });
    }
    void TearDown() override { macos::ResetURLOpener(); }

    OSStatus open(const char* text) {
        CFStringRef string =
            CFStringCreateWithCString(kCFAllocatorDefault, text, kCFStringEncodingUTF8);
        CFURLRef url = CFURLCreateWithString(kCFAllocatorDefault, string, nullptr);
        CFRelease(string);
        // Every text used here parses as a URL; any scheme check happens in LSOpenCFURLRef.
        EXPECT_NE(url, nullptr) << text;
        // Preset to a non-null value so the test can show that LSOpenCFURLRef clears the launched
        // URL.
        CFURLRef launched = reinterpret_cast<CFURLRef>(1);
        const OSStatus result = LSOpenCFURLRef(url, &launched);
        EXPECT_EQ(launched, nullptr);
        CFRelease(url);
        return result;
    }

    std::vector<std::string> opened;
    OSStatus answer = 0;
};

TEST_F(LaunchServicesTest, TheAddressReachesTheBrowser) {
    EXPECT_EQ(open("https://www.example.com/marigold/"), 0);
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.com/marigold/"});
}

TEST_F(LaunchServicesTest, TheOpenersResultIsAnswered) {
    answer = kLSApplicationNotFoundErr;
    EXPECT_EQ(open("https://www.example.com/help.html"), kLSApplicationNotFoundErr);
}

TEST_F(LaunchServicesTest, AnAddressWithoutASchemeNeverReachesTheBrowser) {
    for (const char* text : {"--help", "www.example.com", "/etc/passwd", "1http://x"}) {
        EXPECT_EQ(open(text), paramErr) << text;
    }
    EXPECT_EQ(LSOpenCFURLRef(nullptr, nullptr), paramErr);
    // No refused address reached the opener.
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace macostest
