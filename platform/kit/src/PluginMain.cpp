#include "kit/Plugin.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Addresses of plug-in objects deleted after an unload or a failed reload. A host that still
// hands one back gets 'PARM'; the address is only compared, never followed.
std::vector<const void*>& deletedObjects() {
    static std::vector<const void*> addresses;
    return addresses;
}

bool wasDeleted(const void* object) {
    const auto& deleted = deletedObjects();
    return std::find(deleted.begin(), deleted.end(), object) != deleted.end();
}

void forgetDeleted(const void* object) {
    std::erase(deletedObjects(), object);
}

bool equal(const char* a, const char* b) {
    return a != nullptr && std::strcmp(a, b) == 0;
}

ASErr dispatch(Plugin* plugin, const char* caller, const char* selector, void* message) {
    try {
        return plugin->Message(caller, selector, message);
    } catch (ASErr code) {
        return code;
    } catch (const std::bad_alloc&) {
        return kOutOfMemoryErr; // the plug-in's heap could get no block
    } catch (...) {
        return kBadParameterErr; // ai::Error and anything else thrown below the entry point
    }
}

} // namespace

extern "C" ASErr PluginMain(const char* caller, const char* selector, void* message) {
    auto* data = static_cast<SPMessageData*>(message);
    if (data == nullptr) {
        return kBadParameterErr;
    }
    sSPBasic = data->basic;

    auto* plugin = static_cast<Plugin*>(data->globals);
    if (plugin != nullptr && wasDeleted(plugin)) {
        return kBadParameterErr;
    }
    if (plugin == nullptr) {
        plugin = AllocatePlugin(data->self);
        if (plugin == nullptr) {
            return kOutOfMemoryErr;
        }
        forgetDeleted(plugin); // a new object may sit where a deleted one was
        data->globals = plugin;
    }

    const ASErr result = dispatch(plugin, caller, selector, message);

    const bool access = equal(caller, sdk::kSPAccessCaller);
    const bool unload = access && equal(selector, sdk::kSPUnloadSelector);
    const bool reload = access && equal(selector, sdk::kSPReloadSelector);
    if ((unload && result == kNoErr) || ((unload || reload) && result != kNoErr)) {
        // What the plug-in keeps from here on (the list of deleted objects, and all it holds
        // until the library's static objects go, perhaps after the host ended) is never the
        // host's memory, and nothing of it reaches the host.
        ai::CloseHostHeap();
        // The globals are left as they are: a host that sends the deleted object again is
        // answered 'PARM' rather than served by a fresh object it never started.
        try {
            deletedObjects().push_back(plugin);
        } catch (...) {
            // Without memory to remember it, the address is merely not recognised later.
        }
        delete plugin;
        sSPBasic = nullptr;
    }
    return result;
}
