// The reader of the host's "Print Presets" file, fed any bytes as the file: it must never read
// or write past its buffers, must store at most 100 names, none of them empty, and must read
// the same file the same way twice.
#include "MgdPrintPresetReader.h"

#include "fixtures/TempFolder.h"
#include "host/Host.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

extern "C" ASErr PluginMain(const char* caller, const char* selector, void* message);

namespace {

// One host with Marigold started, so that the plug-in's text conversion has the host's suite.
class World {
public:
    World() {
        host::HostOptions options;
        options.applicationsDir = mRoot / "Applications";
        options.settingsRoot = mRoot / "Settings";
        mHost = std::make_unique<host::Host>(options);
        std::filesystem::create_directories(mHost->filtersFolder());
        mHost->registerEntryPoint(&PluginMain, MGD_BUNDLE_DIR);
        if (mHost->startup() != 0) {
            throw std::runtime_error("Marigold did not start");
        }
    }
    ~World() { mHost.reset(); }

    std::filesystem::path file() const { return mRoot / "Print Presets"; }

private:
    fixtures::TempFolder mRoot{"mgd-fuzz"};
    std::unique_ptr<host::Host> mHost;
};

World& TheWorld() {
    static World world;
    return world;
}

// The names of one read; aborts on a result or a count the reader must never give.
uint32_t Read(ai::FilePath& path, ai::UnicodeString* names) {
    uint32_t count = 0;
    if (MgdGetPrintPresetNm(&path, names, &count) != 0 || count > kMgdPrintPresetMax) {
        std::abort();
    }
    for (uint32_t n = 0; n < count; ++n) {
        if (names[n].empty()) {
            std::abort();
        }
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& world = TheWorld();
    {
        std::ofstream out(world.file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ai::FilePath path = ai::FilePath::FromUTF8(world.file().c_str());
    // Kept between inputs: two hundred strings made anew for every input would cost more than
    // the reading.
    static ai::UnicodeString first[kMgdPrintPresetMax];
    static ai::UnicodeString second[kMgdPrintPresetMax];
    for (uint32_t n = 0; n < kMgdPrintPresetMax; ++n) {
        first[n].clear();
        second[n].clear();
    }
    const uint32_t count = Read(path, first);
    if (Read(path, second) != count) {
        std::abort();
    }
    for (uint32_t n = 0; n < count; ++n) {
        if (!(first[n] == second[n])) {
            std::abort();
        }
    }
    return 0;
}
