// Reading a file's data fork in 255-byte steps, as the print-preset reader does.
#include "FolderTest.h"

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace macostest {
namespace {

class ForkReadTest : public FolderTest {
protected:
    // Opens the data fork read-only under the name FSGetDataForkName gives. On failure the test
    // records it and returns 0, not a valid fork.
    FSIORefNum open(const std::string& relative) {
        const FSRef file = ref(relative);
        HFSUniStr255 forkName;
        EXPECT_EQ(FSGetDataForkName(&forkName), 0);
        FSIORefNum fork = 0;
        EXPECT_EQ(FSOpenFork(&file, forkName.length, forkName.unicode, fsRdPerm, &fork), 0);
        return fork;
    }
};

// Byte i is 'a' + i % 26, so any offset can be checked by hand, e.g. offset 26 is 'a' again and
// offsets 96..99 are "stuv".
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>('a' + i % 26);
    }
    return bytes;
}

// Every read asks for 255 bytes at the mark. Any read that gets fewer answers eofErr with the
// partial count, e.g. 600 bytes read as 255, 255 and then 90 with eofErr. An exact multiple ends
// with a read of 0.
TEST_F(ForkReadTest, ReadsFromTheMarkAndReportsEndOfFileWithThePartialCount) {
    struct Row {
        std::size_t size;
        std::vector<std::pair<OSErr, ByteCount>> reads; // result and count of each read
    };
    const Row rows[] = {
        {0, {{eofErr, 0}}},
        {254, {{eofErr, 254}}},
        {255, {{0, 255}, {eofErr, 0}}},
        {256, {{0, 255}, {eofErr, 1}}},
        {510, {{0, 255}, {0, 255}, {eofErr, 0}}},
        {600, {{0, 255}, {0, 255}, {eofErr, 90}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        const std::string content = pattern(row.size);
        make("Print Presets", content);
        const FSIORefNum fork = open("Print Presets");

        std::string got;
        for (const auto& [expectedResult, expectedCount] : row.reads) {
            char buffer[255];
            // Preset to a value no read returns, so the test shows that count is written even when
            // the read hits the end.
            ByteCount count = 999;
            EXPECT_EQ(FSReadFork(fork, fsAtMark, 0, sizeof buffer, buffer, &count), expectedResult);
            EXPECT_EQ(count, expectedCount);
            got.append(buffer, count);
        }
        EXPECT_EQ(got, content);
        EXPECT_EQ(FSCloseFork(fork), 0);
        // Closing frees the reference number, so a second close finds no such fork.
        EXPECT_EQ(FSCloseFork(fork), rfNumErr) << "a closed fork is unknown";
    }
}

TEST_F(ForkReadTest, PositionModes) {
    make("f", pattern(100));
    const FSIORefNum fork = open("f");
    char buffer[10];
    ByteCount count = 0;
    // Offset 26 wraps to "abc" and leaves the mark at 29.
    EXPECT_EQ(FSReadFork(fork, fsFromStart, 26, 3, buffer, &count), 0);
    EXPECT_EQ(std::string(buffer, count), "abc");
    // From the mark 29, plus 1, is offset 30: 30 % 26 = 4, so the bytes are "ef".
    EXPECT_EQ(FSReadFork(fork, fsFromMark, 1, 2, buffer, &count), 0);
    EXPECT_EQ(std::string(buffer, count), "ef");
    // From the end, -4 is offset 96. Ten bytes are asked for but four remain, so the answer is
    // eofErr with count 4.
    EXPECT_EQ(FSReadFork(fork, fsFromLEOF, -4, 10, buffer, &count), eofErr);
    EXPECT_EQ(std::string(buffer, count), "stuv") << "the last four of 100 bytes";
    // A position before the start is answered with posErr.
    EXPECT_EQ(FSReadFork(fork, fsFromStart, -1, 1, buffer, &count), posErr);
    EXPECT_EQ(FSCloseFork(fork), 0);
}

TEST_F(ForkReadTest, WhatCannotBeOpenedOrRead) {
    make("folder/");
    make("f", "x");
    const FSRef folder = ref("folder");
    const FSRef file = ref("f");
    const UniChar resourceFork[] = {'R', 'E', 'S', 'O', 'U', 'R', 'C',
                                    'E', '_', 'F', 'O', 'R', 'K'};
    FSIORefNum fork = 0;
    EXPECT_EQ(FSOpenFork(&folder, 0, nullptr, fsRdPerm, &fork), notAFileErr);
    // Only the data fork can be opened; any other fork name gives errFSForkNotFound.
    EXPECT_EQ(FSOpenFork(&file, 13, resourceFork, fsRdPerm, &fork), errFSForkNotFound);
    // Only read permission is supported.
    EXPECT_EQ(FSOpenFork(&file, 0, nullptr, fsWrPerm, &fork), unimpErr);
    std::filesystem::remove(root / "f");
    // The reference outlives its file; opening it afterwards gives fnfErr.
    EXPECT_EQ(FSOpenFork(&file, 0, nullptr, fsRdPerm, &fork), fnfErr);

    char buffer[4];
    ByteCount count = 7;
    // An unknown reference number gives rfNumErr and sets count to 0, replacing the 7.
    EXPECT_EQ(FSReadFork(12345, fsAtMark, 0, 4, buffer, &count), rfNumErr);
    EXPECT_EQ(count, 0u);
}

// Only a regular file has a data fork. Anything else is refused at once, as a folder is: a pipe
// would block the open until some writer came, and a device such as /dev/zero never ends.
TEST_F(ForkReadTest, NothingButARegularFileHasAFork) {
    // Each row builds its object at the given path; a lambda captures `this` so it can lay out a
    // link target with the fixture's make.
    struct Row {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Row rows[] = {
        {"folder", [](const auto& at) { std::filesystem::create_directory(at); }},
        {"link to a folder",
         [this](const auto& at) {
             make("inner/");
             std::filesystem::create_directory_symlink(root / "inner", at);
         }},
        {"pipe", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"link to /dev/null",
         [](const auto& at) { std::filesystem::create_symlink("/dev/null", at); }},
    };
    // The root is not wiped between rows, so each row gets its own numbered folder to keep the
    // names "Print Presets" apart.
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string relative = std::to_string(++number) + "/Print Presets";
        const std::filesystem::path at = root / relative;
        make(std::to_string(number) + "/");
        row.make(at);
        // The reference is taken on the path itself; for the link rows that path is the link.
        const FSRef object = ref(relative);
        // Both ends of a pipe held here: an open that waits for a writer returns at once, so a
        // fork opened where it must not be fails the test instead of blocking it.
        const int heldOpen = ::open(at.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);

        FSIORefNum fork = 0;
        const OSErr result = FSOpenFork(&object, 0, nullptr, fsRdPerm, &fork);

        EXPECT_EQ(result, notAFileErr);
        // A fork opened when it should not have been is closed, so a failing row does not leave it
        // open.
        if (result == noErr) {
            FSCloseFork(fork);
        }
        // The open fails for objects it cannot open read-write, such as a folder, so only a real
        // descriptor is closed.
        if (heldOpen >= 0) {
            close(heldOpen);
        }
    }
}

TEST_F(ForkReadTest, ALinkToAFileOpensTheFile) {
    make("target", "bytes");
    std::filesystem::create_symlink(root / "target", root / "Print Presets");
    const FSIORefNum fork = open("Print Presets");
    char buffer[16];
    ByteCount count = 0;
    // The link is followed to the 5-byte target, so a 16-byte read gets all of it and answers
    // eofErr.
    EXPECT_EQ(FSReadFork(fork, fsAtMark, 0, sizeof buffer, buffer, &count), eofErr);
    EXPECT_EQ(std::string(buffer, count), "bytes");
    EXPECT_EQ(FSCloseFork(fork), 0);
}

} // namespace
} // namespace macostest
