#include "core/FileFormats.h"

#include <array>
#include <cstdint>

namespace host {

namespace {
// The formats a user can pick in the host's save dialogs; all are written as the host's own
// document file, which is all the stand-in needs of them.
constexpr std::array<const char*, 5> kFormats = {"Adobe Illustrator Any Format Writer",
                                                 "Adobe Illustrator EPSF", "PDF File Format",
                                                 "SVG File Format", "Photoshop PSD Export"};
} // namespace

AIFileFormatHandle fileFormatHandle(std::string_view name) {
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (name == kFormats[i]) {
            return reinterpret_cast<AIFileFormatHandle>(static_cast<uintptr_t>(0xF000 + i));
        }
    }
    return nullptr;
}

const char* fileFormatName(AIFileFormatHandle handle) {
    const auto serial = reinterpret_cast<uintptr_t>(handle);
    if (serial < 0xF000 || serial >= 0xF000 + kFormats.size()) {
        return nullptr;
    }
    return kFormats[serial - 0xF000];
}

} // namespace host
