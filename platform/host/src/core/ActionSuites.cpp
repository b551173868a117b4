// AI Action Manager and AI File Format: parameter blocks, the host's actions and the names of
// its file formats.
#include "core/HostState.h"
#include "host/User.h"
#include "sdk/AIDocumentSuites.h"

#include <map>
#include <variant>

namespace host {

namespace {

using ParamValue = std::variant<int32_t, std::string, std::u16string>;
// Blocks live for the run of one host; a fresh host starts with none.
std::map<uintptr_t, std::map<uint32_t, ParamValue>> gBlocks;

ASErr refuse(const char* operation, const std::string& what) {
    if (Host::State* state = liveState()) {
        state->misuse.record(operation, what);
    }
    return kBadParameterErr;
}

std::map<uint32_t, ParamValue>* blockOf(AIActionParamValueRef value, const char* operation) {
    const auto found = gBlocks.find(serialOf(value));
    if (found == gBlocks.end()) {
        refuse(operation, "unknown parameter block");
        return nullptr;
    }
    return &found->second;
}

ASErr newActionParamValue(AIActionParamValueRef* value) {
    Host::State* state = liveState();
    if (state == nullptr || value == nullptr) {
        return kBadParameterErr;
    }
    const uintptr_t serial = state->newSerial();
    gBlocks[serial];
    *value = makeHandle<AIActionParamValueRef>(serial);
    return kNoErr;
}

ASErr deleteActionParamValue(AIActionParamValueRef value) {
    if (gBlocks.erase(serialOf(value)) == 0) {
        return refuse("AIActionManagerSuite.AIDeleteActionParamValue", "unknown parameter block");
    }
    return kNoErr;
}

ASErr setStringUS(AIActionParamValueRef value, uint32_t key, const ASUnicode* text) {
    auto* block = blockOf(value, "AIActionManagerSuite.AIActionSetStringUS");
    if (block == nullptr || text == nullptr) {
        return kBadParameterErr;
    }
    std::u16string units;
    for (const ASUnicode* unit = text; *unit != 0; ++unit) {
        units.push_back(*unit);
    }
    (*block)[key] = std::move(units);
    return kNoErr;
}

ASErr setString(AIActionParamValueRef value, uint32_t key, const char* text) {
    auto* block = blockOf(value, "AIActionManagerSuite.AIActionSetString");
    if (block == nullptr || text == nullptr) {
        return kBadParameterErr;
    }
    (*block)[key] = std::string(text);
    return kNoErr;
}

ASErr setInteger(AIActionParamValueRef value, uint32_t key, int32_t number) {
    auto* block = blockOf(value, "AIActionManagerSuite.AIActionSetInteger");
    if (block == nullptr) {
        return kBadParameterErr;
    }
    (*block)[key] = number;
    return kNoErr;
}

ASErr playActionEvent(const char* name, int32_t /*dialogMode*/, AIActionParamValueRef parameters) {
    Host* host = Host::current();
    if (host == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    if (blockOf(parameters, "AIActionManagerSuite.PlayActionEvent") == nullptr) {
        return kBadParameterErr;
    }
    ASErr answer = kNoErr;
    if (host->user().takeActionAnswer(name, &answer)) {
        return answer;
    }
    return kNotImplementedErr;
}

ASErr getFileFormatName(AIFileFormatHandle /*format*/, const char** name) {
    if (name == nullptr) {
        return kBadParameterErr;
    }
    return refuse("AIFileFormatSuite.GetFileFormatName", "unknown file format");
}

const AIActionManagerSuite kActionManager{newActionParamValue, deleteActionParamValue,
                                          setStringUS,         setString,
                                          setInteger,          playActionEvent};
const AIFileFormatSuite kFileFormat{getFileFormatName};

} // namespace

void registerActionSuites(Host& host) {
    gBlocks.clear();
    host.registerSuite(sdk::kAIActionManagerSuite, &kActionManager);
    host.registerSuite(sdk::kAIFileFormatSuite, &kFileFormat);
}

} // namespace host
