// A file-system path held as wide text. Paths on this system are UTF-8 with "/" as the
// separator; a path may also hold a bare name (no folder part), as the file operations' name
// arguments do.
#pragma once

#include "kit/UnicodeString.h"
#include "macos/CoreFoundation.h"
#include "macos/Files.h"

#include <string>

namespace ai {

class FilePath {
public:
    FilePath() = default;
    explicit FilePath(const ai::UnicodeString& path) : fPath(path) {}

    // Replaces the path with the text as given; `expandName` has no meaning here.
    void Set(const ai::UnicodeString& path, bool expandName = true);

    // The folder part, ending with "/": "/a/b/" for "/a/b/c.ai"; a path ending with "/" is its
    // own folder; a bare name has none (empty). `displayName` has no meaning here.
    ai::UnicodeString GetDirectory(bool displayName = true) const;
    ai::UnicodeString GetFullPath() const { return fPath; }
    // The last component ("c.ai"); empty for a path ending with "/".
    ai::UnicodeString GetFileName() const;
    // The file name without its extension ("c"); a leading dot starts no extension (".profile").
    ai::UnicodeString GetFileNameNoExt() const;
    // The extension without the dot ("ai"); empty when there is none.
    ai::UnicodeString GetFileExtension() const;

    // Whether a file or folder is there, asked of the host's AI File Path Suite; symbolic links
    // are followed when `resolveAliases` is true. Throws ai::Error with the host's code when the
    // host fails, and ai::Error('CANT') before the suite is acquired.
    bool Exists(bool resolveAliases) const;
    bool IsEmpty() const { return fPath.empty(); }
    void MakeEmpty() { fPath.clear(); }

    // A reference to the object at the path: 0, or the File Manager's code (fnfErr when nothing
    // is there, an empty path included).
    ASErr GetAsFSRef(FSRef& ref) const;
    // The path's text as a new string the caller releases (for a bare name: the name); NULL for
    // an empty path.
    CFStringRef GetAsCFString() const;
    std::string GetUTF8() const { return fPath.as_UTF8(); }
    static FilePath FromUTF8(const char* path);

private:
    ai::UnicodeString fPath;
};

} // namespace ai
