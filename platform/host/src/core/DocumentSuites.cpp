// AI Document List and AI Document: the open documents and the current one.
#include "core/Application.h"
#include "core/FileFormats.h"
#include "host/Alerts.h"
#include "host/Documents.h"
#include "host/User.h"
#include "sdk/AIDocumentSuites.h"

#include <filesystem>
#include <stdexcept>

namespace host {

namespace {

// --- AI Document List ---------------------------------------------------------------------

ASErr count(int32_t* result) {
    Host* host = Host::current();
    if (host == nullptr || result == nullptr) {
        return kBadParameterErr;
    }
    *result = static_cast<int32_t>(host->documents().count());
    return kNoErr;
}

ASErr getNthDocument(AIDocumentHandle* document, int32_t n) {
    Host* host = Host::current();
    if (host == nullptr || document == nullptr) {
        return kBadParameterErr;
    }
    // A negative n is refused before the cast, because converting it to size_t would make a huge
    // index; at() gives null past the end as well.
    const Document* found = n < 0 ? nullptr : host->documents().at(static_cast<std::size_t>(n));
    if (found == nullptr) {
        return refuse("AIDocumentListSuite.GetNthDocument",
                      "index " + std::to_string(n) + " names no open document");
    }
    *document = found->handle;
    return kNoErr;
}

// The File Manager's "file not found", which the plug-in passes on unchanged.
constexpr ASErr kFileNotFoundErr = -43;
// "The save does not take place."
constexpr ASErr kNoSaveErr = 129;

// A colour model of -1 keeps the model read from the file, since Documents::open overrides it only
// when it is 0 or more.
ASErr open(const char* path, int32_t colorModel, int32_t, int32_t, AIDocumentHandle* document) {
    Host* host = Host::current();
    if (host == nullptr || path == nullptr || document == nullptr) {
        return refuse("AIDocumentListSuite.Open", "a null argument");
    }
    // Null arguments are refused before an armed failure can fire.
    if (ASErr code = kNoErr; armedToFail("AIDocumentListSuite.Open", &code)) {
        return code;
    }
    if (colorModel < -1 || colorModel > 2) {
        return refuse("AIDocumentListSuite.Open",
                      "colour model " + std::to_string(colorModel) + " is not 0, 1, 2 or -1");
    }
    // A missing file answers with the File Manager code and records no misuse; a file that exists
    // but cannot be read is recorded as misuse below.
    if (!std::filesystem::exists(path)) {
        return kFileNotFoundErr;
    }
    try {
        *document = host->documents().open(path, static_cast<int16_t>(colorModel)).handle;
    } catch (const std::exception& error) {
        host->misuse().record("AIDocumentListSuite.Open", error.what());
        return kBadParameterErr;
    }
    return kNoErr;
}

ASErr save(AIDocumentHandle handle) {
    Host* host = Host::current();
    if (host == nullptr) {
        return kBadParameterErr;
    }
    Document* document = host->documents().find(handle);
    if (document == nullptr) {
        return refuse("AIDocumentListSuite.Save", "unknown document");
    }
    std::string path = document->filePath;
    // A never-saved document asks the person for a path. A cancelled or empty answer means the
    // save does not take place.
    if (path.empty()) {
        const PromptAnswer answer =
            host->user().takeSaveAnswer("Save \"" + document->name + "\" as");
        if (answer.result != kNoErr || answer.path.empty()) {
            return kNoSaveErr;
        }
        path = answer.path;
    }
    // A file the file system refuses is the person's lot, answered as the interface says; a
    // write asked while another runs is the plug-in's misuse.
    try {
        host->documents().write(*document, path, kNativeFileFormat);
    } catch (const std::logic_error& error) {
        host->misuse().record("AIDocumentListSuite.Save", error.what());
        return kCantHappenErr;
    } catch (const std::exception&) {
        return kCantHappenErr;
    }
    // The write-preprocess notifier may have closed the document, so path, name and modified flag
    // are updated only if it is still open.
    if (host->documents().find(handle) == document) {
        // The name follows the path only when the save went to a new path, as a Save As does.
        if (document->filePath != path) {
            document->filePath = path;
            document->name = std::filesystem::path(path).filename().string();
        }
        document->modified = false;
    }
    return kNoErr;
}

ASErr close(AIDocumentHandle document) {
    Host* host = Host::current();
    if (host == nullptr) {
        return kBadParameterErr;
    }
    Document* found = host->documents().find(document);
    if (found == nullptr) {
        return refuse("AIDocumentListSuite.Close", "unknown document");
    }
    try {
        host->documents().close(*found);
    } catch (const std::exception& error) {
        // Documents::close throws while the document is being written; that becomes a refusal
        // here.
        return refuse("AIDocumentListSuite.Close", error.what());
    }
    return kNoErr;
}

// --- AI Document --------------------------------------------------------------------------

Document* currentOrRefuse(Host* host, const char* operation) {
    if (host == nullptr) {
        return nullptr;
    }
    Document* document = host->documents().current();
    if (document == nullptr) {
        refuse(operation, "no document is open");
    }
    return document;
}

ASErr getDocument(AIDocumentHandle* document) {
    // The armed failure is checked first, before the host and argument checks.
    if (ASErr code = kNoErr; armedToFail("AIDocumentSuite.GetDocument", &code)) {
        return code;
    }
    Host* host = Host::current();
    if (document == nullptr) {
        return kBadParameterErr;
    }
    Document* current = host != nullptr ? host->documents().current() : nullptr;
    if (current == nullptr) {
        // Asking is how a plug-in learns that no document is open: not a misuse.
        return kBadParameterErr;
    }
    *document = current->handle;
    return kNoErr;
}

ASErr getDocumentFilePath(const char** path) {
    Host* host = Host::current();
    if (path == nullptr) {
        return kBadParameterErr;
    }
    if (currentOrRefuse(host, "AIDocumentSuite.GetDocumentFilePath") == nullptr) {
        return kBadParameterErr;
    }
    *path =
        host->application().keepText("GetDocumentFilePath", host->documents().reportedFilePath());
    return kNoErr;
}

// Each call makes a new reference, bound to the document's handle rather than to the Document, so
// each must be released on its own. resolve refuses it once the document closes.
ASErr getDictionary(AIDictionaryRef* dictionary) {
    Host* host = Host::current();
    if (dictionary == nullptr) {
        return kBadParameterErr;
    }
    Document* current = currentOrRefuse(host, "AIDocumentSuite.GetDictionary");
    if (current == nullptr) {
        return kBadParameterErr;
    }
    const uintptr_t serial = host->application().newSerial();
    host->application().dictionaryRefs.emplace(serial, current->handle);
    *dictionary = makeHandle<AIDictionaryRef>(serial);
    return kNoErr;
}

ASErr getDocumentColorModel(int16_t* colorModel) {
    Host* host = Host::current();
    if (colorModel == nullptr) {
        return kBadParameterErr;
    }
    Document* current = currentOrRefuse(host, "AIDocumentSuite.GetDocumentColorModel");
    if (current == nullptr) {
        return kBadParameterErr;
    }
    *colorModel = current->colorModel;
    return kNoErr;
}

ASErr getDocumentFileFormat(AIFileFormatHandle* format) {
    Host* host = Host::current();
    if (host == nullptr || format == nullptr) {
        return kBadParameterErr;
    }
    // Only answers during Documents::write, which is while the write-preprocess notifier runs.
    const DocumentWrite* writing = host->documents().writing();
    if (writing == nullptr) {
        return refuse("AIDocumentSuite.GetDocumentFileFormat", "no document is being written");
    }
    *format = fileFormatHandle(writing->format);
    return kNoErr;
}

ASErr setDocumentModified(ASBoolean modified) {
    if (ASErr code = kNoErr; armedToFail("AIDocumentSuite.SetDocumentModified", &code)) {
        return code;
    }
    Host* host = Host::current();
    Document* current = currentOrRefuse(host, "AIDocumentSuite.SetDocumentModified");
    if (current == nullptr) {
        return kBadParameterErr;
    }
    current->modified = modified != 0;
    return kNoErr;
}

// Positional initialisation: the functions must stay in the order of the suite structures'
// members.
const AIDocumentListSuite kDocumentList{count, getNthDocument, open, save, close};
const AIDocumentSuite kDocument{getDocument,           getDocumentFilePath,   getDictionary,
                                getDocumentColorModel, getDocumentFileFormat, setDocumentModified};

} // namespace

void registerDocumentSuites(Host& host) {
    host.registerSuite(sdk::kAIDocumentListSuite, &kDocumentList);
    host.registerSuite(sdk::kAIDocumentSuite, &kDocument);
}

} // namespace host
