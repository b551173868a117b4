// The objects behind CFStringRef and CFURLRef. Every one starts with one reference, owned by
// whoever called the Create function.
#pragma once

#include "macos/CoreFoundation.h"

#include <vector>

namespace macos {

struct CFObject {
    virtual ~CFObject() = default;
    long references = 1;
};

} // namespace macos

struct OpaqueCFString : macos::CFObject {
    std::vector<UniChar> units;
};

struct OpaqueCFURL : macos::CFObject {
    CFStringRef string = nullptr; // one reference held by the URL
    ~OpaqueCFURL() override { CFRelease(string); }
};
