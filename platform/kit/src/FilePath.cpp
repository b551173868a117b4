/*
 * Splits a UTF-16 path, held as ai::UnicodeString, at its last '/' and at the last '.' of the file
 * name, and reaches the host file-path suite and the macOS file and Core Foundation calls through
 * GetUTF8 or the raw units.
 */
#include "kit/FilePath.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace ai {

namespace {

const ASUnicode kSlash = '/';
const ASUnicode kDot = '.';

// Index just past the last "/", 0 when there is none.
std::size_t nameStart(const UnicodeString& path) {
    const ASUnicode* units = path.as_ASUnicode();
    // Scans backward so the last slash wins: for "a/b/c.txt" it returns 4, which makes the
    // directory "a/b/" (slash kept) and the name "c.txt".
    for (std::size_t i = path.length(); i > 0; --i) {
        if (units[i - 1] == kSlash) {
            return i;
        }
    }
    return 0;
}

// Index of the dot that starts the file name's extension, npos when it has none. A dot that
// begins the name (".profile") starts no extension.
std::size_t extensionDot(const UnicodeString& name) {
    const ASUnicode* units = name.as_ASUnicode();
    // Stops before index 0, so a leading dot is never taken; for "archive.tar.gz" the last dot
    // (index 11) wins, giving the extension "gz" and the bare name "archive.tar".
    for (std::size_t i = name.length(); i > 1; --i) {
        if (units[i - 1] == kDot) {
            return i - 1;
        }
    }
    return UnicodeString::npos;
}

} // namespace

void FilePath::Set(const ai::UnicodeString& path, bool) {
    fPath = path;
}

UnicodeString FilePath::GetDirectory(bool) const {
    return UnicodeString(fPath.as_ASUnicode(), nameStart(fPath));
}

UnicodeString FilePath::GetFileName() const {
    const std::size_t start = nameStart(fPath);
    return UnicodeString(fPath.as_ASUnicode() + start, fPath.length() - start);
}

UnicodeString FilePath::GetFileNameNoExt() const {
    const UnicodeString name = GetFileName();
    const std::size_t dot = extensionDot(name);
    return dot == UnicodeString::npos ? name : UnicodeString(name.as_ASUnicode(), dot);
}

UnicodeString FilePath::GetFileExtension() const {
    const UnicodeString name = GetFileName();
    const std::size_t dot = extensionDot(name);
    // A name ending in a dot, such as "a.", yields an empty extension and the bare name "a".
    return dot == UnicodeString::npos
               ? UnicodeString()
               : UnicodeString(name.as_ASUnicode() + dot + 1, name.length() - dot - 1);
}

// Throws ai::Error instead of returning false when the suite is missing or the check itself fails.
bool FilePath::Exists(bool resolveAliases) const {
    if (sAIFilePath == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    ASBoolean exists = false;
    const ASErr error = sAIFilePath->Exists(GetUTF8().c_str(), resolveAliases, &exists);
    if (error != kNoErr) {
        throw ai::Error(error);
    }
    return exists != 0;
}

ASErr FilePath::GetAsFSRef(FSRef& ref) const {
    const std::string path = GetUTF8();
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr);
}

CFStringRef FilePath::GetAsCFString() const {
    if (fPath.empty()) {
        return nullptr;
    }
    // The returned string follows Core Foundation's Create rule: the caller must release it.
    return CFStringCreateWithCharacters(kCFAllocatorDefault, fPath.as_ASUnicode(),
                                        static_cast<CFIndex>(fPath.length()));
}

FilePath FilePath::FromUTF8(const char* path) {
    return FilePath(UnicodeString(path, kAIPlatformCharacterEncoding));
}

} // namespace ai
