// AI File Path: whether a file or folder exists.
#include "core/Application.h"
#include "sdk/AIApplicationSuites.h"

#include <filesystem>
#include <system_error>

namespace host {

namespace {

// Sets *result to 1 when the path names anything on disk and to 0 otherwise; a missing path or a
// status error gives 0 with kNoErr, not an error code.
ASErr exists(const char* path, ASBoolean resolveLinks, ASBoolean* result) {
    if (path == nullptr || result == nullptr) {
        return refuse("AIFilePathSuite.Exists", "a null argument");
    }
    // An armed failure returns its code before the disk is touched.
    if (ASErr code = kNoErr; armedToFail("AIFilePathSuite.Exists", &code)) {
        return code;
    }
    std::error_code ec;
    // With resolveLinks zero, a dangling symlink still counts as existing, because symlink_status
    // describes the link itself.
    const auto status = resolveLinks != 0 ? std::filesystem::status(path, ec)
                                          : std::filesystem::symlink_status(path, ec);
    *result = std::filesystem::exists(status) ? 1 : 0;
    return kNoErr;
}

const AIFilePathSuite kFilePath{exists};

} // namespace

void registerFilePathSuite(Host& host) {
    host.registerSuite(sdk::kAIFilePathSuite, &kFilePath);
}

} // namespace host
