// A test with a fresh temporary folder, removed with everything in it when the test ends, and
// small helpers to lay out and read back files inside it.
#pragma once

#include "fixtures/TempFolder.h"
#include "macos/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace macostest {

class FolderTest : public ::testing::Test {
protected:
    // "a/b.txt" -> a file with `content`; "a/b/" -> a folder.
    void make(const std::string& relative, const std::string& content = "") {
        const std::filesystem::path path = root / relative;
        if (relative.ends_with('/')) {
            std::filesystem::create_directories(path);
            return;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    // The file's bytes, "<folder>" for a folder, "<none>" when nothing is there.
    std::string read(const std::string& relative) const {
        const std::filesystem::path path = root / relative;
        if (std::filesystem::is_directory(path)) {
            return "<folder>";
        }
        if (!std::filesystem::exists(path)) {
            return "<none>";
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    FSRef ref(const std::string& relative) const {
        FSRef made;
        const std::string path = (root / relative).string();
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &made, nullptr), 0)
            << relative;
        return made;
    }

    // Every entry under the root, relative, sorted: what a test expects the folder to hold.
    std::vector<std::string> entries() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            found.push_back(std::filesystem::relative(entry.path(), root).string() +
                            (entry.is_directory() ? "/" : ""));
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fixtures::TempFolder folder{"mgd-macos-files"};
    const std::filesystem::path& root = folder.path();
};

// A Core Foundation string of UTF-16 text, released by the holder.
class CFText {
public:
    explicit CFText(const std::u16string& text) {
        std::vector<UniChar> units(text.begin(), text.end());
        mString = CFStringCreateWithCharacters(kCFAllocatorDefault, units.data(),
                                               static_cast<CFIndex>(units.size()));
    }
    ~CFText() { CFRelease(mString); }
    CFText(const CFText&) = delete;
    CFText& operator=(const CFText&) = delete;
    operator CFStringRef() const { return mString; }

private:
    CFStringRef mString;
};

} // namespace macostest
