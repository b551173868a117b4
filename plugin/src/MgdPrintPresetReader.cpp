#include "MgdPrintPresetReader.h"

#include "sdk/AIApplicationSuites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr ByteCount kReadSize = 255;
// One line: at most 255 bytes and a terminating 0. Bytes past the 255th are dropped up to the
// line's end, so that no line, however long, reaches past the buffer.
constexpr std::size_t kLineSize = 256;
constexpr std::size_t kLineMax = kLineSize - 1;
constexpr std::size_t kHexSize = 256;
constexpr char kLineEnd = 13;
constexpr char kTab = 9;

// File-system results (and the path's conversion) are 16-bit codes, widened with their sign.
ASErr Widen(ASErr code) {
    return static_cast<int16_t>(code);
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return 0;
}

// Closes the fork on every way out, an exception of the text conversion included.
class OpenFork {
public:
    explicit OpenFork(FSIORefNum fork) : mFork(fork) {}
    ~OpenFork() {
        if (mOpen) {
            FSCloseFork(mFork);
        }
    }
    OpenFork(const OpenFork&) = delete;
    OpenFork& operator=(const OpenFork&) = delete;

    ASErr Close() {
        mOpen = false;
        return Widen(FSCloseFork(mFork));
    }

private:
    FSIORefNum mFork;
    bool mOpen = true;
};

// The lines of the file as they arrive, and what they have said so far.
class PresetScan {
public:
    PresetScan(ai::UnicodeString* names, uint32_t* count) : mNames(names), mCount(count) {}

    // Takes the bytes of one read; false once a name arrives with no room left for it.
    bool Take(const char* bytes, std::size_t size) {
        for (std::size_t at = 0; at < size; ++at) {
            const char byte = bytes[at];
            if (byte == 0) {
                // The rest of this read is not taken; the line goes on with the next read.
                return true;
            }
            if (byte == kLineEnd) {
                if (mLength > 0 && !Examine()) {
                    return false;
                }
                mLength = 0;
                continue;
            }
            if (mLength == 0 && byte == kTab) {
                continue;
            }
            if (mLength < kLineMax) {
                mLine[mLength++] = byte;
            }
        }
        return true;
    }

private:
    static bool StartsWith(std::string_view line, std::string_view head) {
        return line.substr(0, head.size()) == head;
    }

    // One complete line; false when the names are complete and reading must stop.
    bool Examine() {
        const std::string_view line(mLine, mLength);
        if (line.back() == '{') {
            // A file of nothing but braces must not carry the depth past what it holds.
            mDepth = mDepth < INT32_MAX ? mDepth + 1 : mDepth;
            if (mDepth == 1 && StartsWith(line, "/collection")) {
                mInCollection = true;
            } else if (mDepth == 2 && mInCollection && StartsWith(line, "/attributes {")) {
                mInAttributes = true;
            }
            return true;
        }
        if (line == "}") {
            if (mInAttributes && mDepth == 2) {
                mInAttributes = false;
            } else if (mInCollection && mDepth == 1) {
                mInCollection = false;
            }
            mDepth = mDepth > INT32_MIN ? mDepth - 1 : mDepth;
            return true;
        }
        if (mInAttributes && StartsWith(line, "/collectionName [")) {
            mName.clear();
            mInName = true;
            return true;
        }
        if (!mInName) {
            return true;
        }
        if (line == "]") {
            mInName = false;
            if (mName.empty()) {
                return true;
            }
            if (*mCount >= kMgdPrintPresetMax) {
                return false;
            }
            mNames[*mCount] = mName;
            ++*mCount;
            mName.clear();
            return true;
        }
        AppendHexLine(line);
        return true;
    }

    // Pairs of digits from the line's start; an odd last digit is dropped and a byte 0 ends
    // the line's text.
    void AppendHexLine(std::string_view line) {
        char bytes[kHexSize];
        std::size_t decoded = 0;
        for (std::size_t at = 0; at + 1 < line.size(); at += 2) {
            const int byte = 16 * HexValue(line[at]) + HexValue(line[at + 1]);
            if (byte == 0) {
                break;
            }
            bytes[decoded++] = static_cast<char>(byte);
        }
        bytes[decoded] = 0;
        if (decoded > 0) {
            mName.append(ai::UnicodeString(bytes, kAIRomanCharacterEncoding));
        }
    }

    ai::UnicodeString* mNames;
    uint32_t* mCount;
    char mLine[kLineSize] = {};
    std::size_t mLength = 0;
    int32_t mDepth = 0;
    bool mInCollection = false;
    bool mInAttributes = false;
    bool mInName = false;
    ai::UnicodeString mName;
};

} // namespace

ASErr MgdGetPrintPresetNm(ai::FilePath* path, ai::UnicodeString* names, uint32_t* count) {
    if (count == nullptr) {
        return kBadParameterErr;
    }
    *count = 0;
    if (path == nullptr || names == nullptr) {
        return kBadParameterErr;
    }
    FSRef file;
    ASErr error = Widen(path->GetAsFSRef(file));
    if (error != kNoErr) {
        return error;
    }
    HFSUniStr255 forkName;
    error = Widen(FSGetDataForkName(&forkName));
    if (error != kNoErr) {
        return error;
    }
    FSIORefNum forkNumber = 0;
    error = Widen(FSOpenFork(&file, forkName.length, forkName.unicode, fsRdPerm, &forkNumber));
    if (error != kNoErr) {
        return error;
    }
    OpenFork fork(forkNumber);
    PresetScan scan(names, count);
    char buffer[kReadSize];
    for (;;) {
        ByteCount got = 0;
        const OSErr read = FSReadFork(forkNumber, fsAtMark, 0, kReadSize, buffer, &got);
        if (read != noErr && read != eofErr) {
            return Widen(read);
        }
        got = std::min(got, kReadSize);
        // A line the file does not end is never examined.
        if (got == 0 || !scan.Take(buffer, got) || read == eofErr) {
            break;
        }
    }
    return fork.Close();
}
