// C code reaches the error codes and message texts through macros, C++ code through constants;
// both must name the same values, or a plug-in written in C would speak another interface.
#include "CSpellings.h"

#include "sdk/ErrorCodes.h"
#include "sdk/Messages.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

namespace {

#define ERROR_CODE(name) NamedCode{#name, name},
#define MESSAGE_TEXT(name)
constexpr NamedCode kCppErrorCodes[] = {
#include "SeparateSpellings.inc"
};
#undef ERROR_CODE
#undef MESSAGE_TEXT

#define ERROR_CODE(name)
#define MESSAGE_TEXT(name) NamedText{#name, sdk::name},
constexpr NamedText kCppMessageTexts[] = {
#include "SeparateSpellings.inc"
};
#undef ERROR_CODE
#undef MESSAGE_TEXT

TEST(SdkSpellings, ErrorCodesAreTheSameInC) {
    const std::span<const NamedCode> c(kCErrorCodes, kCErrorCodeCount);
    ASSERT_EQ(c.size(), std::size(kCppErrorCodes));
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_STREQ(c[i].name, kCppErrorCodes[i].name);
        EXPECT_EQ(c[i].value, kCppErrorCodes[i].value) << kCppErrorCodes[i].name;
    }
}

TEST(SdkSpellings, MessageTextsAreTheSameInC) {
    const std::span<const NamedText> c(kCMessageTexts, kCMessageTextCount);
    ASSERT_EQ(c.size(), std::size(kCppMessageTexts));
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_STREQ(c[i].name, kCppMessageTexts[i].name);
        EXPECT_STREQ(c[i].value, kCppMessageTexts[i].value) << kCppMessageTexts[i].name;
    }
}

} // namespace
