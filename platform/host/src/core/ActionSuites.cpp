// AI Action Manager and AI File Format: parameter blocks, the host's actions and the names of
// its file formats.
#include "core/Application.h"
#include "core/FileFormats.h"
#include "host/Documents.h"
#include "host/Encoding.h"
#include "host/User.h"
#include "sdk/AIDocumentSuites.h"
#include "sdk/ActionNames.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

namespace host {

namespace {

using ParamValue = std::variant<int32_t, std::string, std::u16string>;
// Blocks live for the run of one host; a fresh host starts with none.
std::map<uintptr_t, std::map<uint32_t, ParamValue>> gBlocks;

std::map<uint32_t, ParamValue>* blockOf(AIActionParamValueRef value, const char* operation) {
    const auto found = gBlocks.find(serialOf(value));
    if (found == gBlocks.end()) {
        refuse(operation, "unknown parameter block");
        return nullptr;
    }
    return &found->second;
}

ASErr newActionParamValue(AIActionParamValueRef* value) {
    Host::Application* app = liveApplication();
    if (app == nullptr || value == nullptr) {
        return kBadParameterErr;
    }
    const uintptr_t serial = app->newSerial();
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

// A parameter of the block as text; null when absent or not text.
std::optional<std::string> textParam(const std::map<uint32_t, ParamValue>& block, uint32_t id) {
    const auto found = block.find(id);
    if (found == block.end()) {
        return std::nullopt;
    }
    if (const auto* units = std::get_if<std::u16string>(&found->second)) {
        return encoding::toUtf8(*units);
    }
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        return *text;
    }
    return std::nullopt;
}

// "adobe_saveACopyAs": writes the current document under 'name' in the format 'frmt' (or the
// one the person picks instead), with the extension 'extn' added when the name lacks it. The
// user's document stays current and keeps its own path.
ASErr saveACopyAs(Host& host, const std::map<uint32_t, ParamValue>& block) {
    constexpr const char* op = "AIActionManagerSuite.PlayActionEvent " kAISaveACopyAsAction;
    Document* current = host.documents().current();
    const auto name = textParam(block, kAISaveACopyAsNameKey);
    if (current == nullptr || !name || name->empty()) {
        return refuse(op, current == nullptr ? "no document is open" : "no 'name' parameter");
    }
    const auto asked = textParam(block, kAISaveACopyAsFormatKey);
    if (!asked) {
        return refuse(op, "no 'frmt' parameter");
    }
    if (fileFormatHandle(*asked) == nullptr) {
        return refuse(op, "the host has no file format \"" + *asked + "\"");
    }
    const std::string format = host.user().takeCopyFormat().value_or(*asked);
    if (fileFormatHandle(format) == nullptr) {
        return refuse(op, "the host has no file format \"" + format + "\"");
    }
    std::string path = *name;
    if (const auto extension = textParam(block, kAISaveACopyAsExtensionKey);
        extension && !extension->empty()) {
        if (std::filesystem::path(path).extension() != "." + *extension) {
            path += "." + *extension;
        }
    }
    // A name the file system refuses (too long, a file where a folder must be) is the
    // person's lot, not a misuse by the plug-in: the save fails as a real one would. A write
    // asked while another runs is the plug-in's misuse.
    try {
        host.documents().write(*current, path, format);
    } catch (const std::logic_error& error) {
        host.misuse().record(op, error.what());
        return kCantHappenErr;
    } catch (const std::exception&) {
        return kCantHappenErr;
    }
    return kNoErr;
}

// "ai11_print_plugin": prints the current document with the preset 'styl'.
ASErr print(Host& host, const std::map<uint32_t, ParamValue>& block) {
    Document* current = host.documents().current();
    if (current == nullptr) {
        return refuse("AIActionManagerSuite.PlayActionEvent " kAIPrintAction,
                      "no document is open");
    }
    PrintJob job{current->name, textParam(block, kAIPrintPresetKey).value_or(std::string()), {}};
    for (const auto& layer : current->layers) {
        if (layer->visible) {
            job.visibleLayers.push_back(layer->titleUtf8());
        }
    }
    host.documents().recordPrintJob(std::move(job));
    return kNoErr;
}

// "adobe_closeDocument": closes the current document without saving. A document with changes
// is not closed unasked: the host asks whether to save them, and the close is cancelled.
ASErr closeDocument(Host& host) {
    Document* current = host.documents().current();
    if (current == nullptr || host.documents().writing() != nullptr) {
        return refuse("AIActionManagerSuite.PlayActionEvent " kAICloseDocumentAction,
                      current == nullptr ? "no document is open" : "a document is being written");
    }
    if (current->modified && !host.user().askToCloseUnsaved(current->name)) {
        return kCanceledErr;
    }
    host.documents().close(*current);
    return kNoErr;
}

ASErr playActionEvent(const char* name, int32_t dialogMode, AIActionParamValueRef parameters) {
    Host* host = Host::current();
    if (host == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    const auto* block = blockOf(parameters, "AIActionManagerSuite.PlayActionEvent");
    if (block == nullptr) {
        return kBadParameterErr;
    }
    host->user().recordActionPlay(ActionPlay{name, dialogMode});
    ASErr answer = kNoErr;
    if (host->user().takeActionAnswer(name, &answer)) {
        return answer;
    }
    const std::string action = name;
    if (action == kAISaveACopyAsAction) {
        return saveACopyAs(*host, *block);
    }
    if (action == kAIPrintAction) {
        return print(*host, *block);
    }
    if (action == kAICloseDocumentAction) {
        return closeDocument(*host);
    }
    return refuse("AIActionManagerSuite.PlayActionEvent",
                  "the host has no action \"" + action + "\"");
}

ASErr getFileFormatName(AIFileFormatHandle format, const char** name) {
    if (name == nullptr) {
        return kBadParameterErr;
    }
    const char* found = fileFormatName(format);
    if (found == nullptr) {
        return refuse("AIFileFormatSuite.GetFileFormatName", "unknown file format");
    }
    *name = found;
    return kNoErr;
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
