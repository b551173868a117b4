// AI Layer: the current document's layers.
#include "core/Application.h"
#include "host/Documents.h"
#include "host/Encoding.h"
#include "sdk/AIDocumentSuites.h"

namespace host {

namespace {

// Why a handle names no layer of the current document, for the misuse log. Kept out of the
// way of the common road, which plug-ins take millions of times in a refresh.
[[gnu::cold, gnu::noinline]] void refuseLayer(Documents& documents, AILayerHandle handle,
                                              const char* operation) {
    // Looks through all documents to tell a deleted or unknown handle from one that belongs to a
    // non-current document; only the logged message differs.
    refuse(operation, documents.findLayer(handle) == nullptr
                          ? "unknown or deleted layer"
                          : "a layer of a document that is not current");
}

// A layer of the current document, found by its handle without a search; null (misuse
// recorded) for a handle of a deleted layer or of another document.
Layer* layerOf(AILayerHandle handle, const char* operation, Documents** documents = nullptr) {
    // Without a host there is no log to write to, so null is returned without recording misuse.
    Host* host = Host::current();
    if (host == nullptr) {
        return nullptr;
    }
    Documents& all = host->documents();
    // A null handle skips the lookup in the current document and goes straight to the refusal.
    Layer* layer = handle != nullptr ? all.findCurrentLayer(handle) : nullptr;
    if (layer == nullptr) {
        refuseLayer(all, handle, operation);
        return nullptr;
    }
    // The Documents pointer is filled only on success, for callers such as GetNextLayer that need
    // more than the layer itself.
    if (documents != nullptr) {
        *documents = &all;
    }
    return layer;
}

ASErr countLayers(int32_t* count) {
    // The armed failure is checked before the host and the arguments, so an armed call fails even
    // when count is null.
    if (ASErr code = kNoErr; armedToFail("AILayerSuite.CountLayers", &code)) {
        return code;
    }
    Host* host = Host::current();
    if (host == nullptr || count == nullptr) {
        return kBadParameterErr;
    }
    // With no current document the count is zero, not an error.
    const Document* current = host->documents().current();
    *count = current != nullptr ? static_cast<int32_t>(current->layers.size()) : 0;
    return kNoErr;
}

// The output is cleared first, so no document or a bad index leaves *layer null along with
// kBadParameterErr; a negative index is rejected before the size_t cast.
ASErr getNthLayer(int32_t index, AILayerHandle* layer) {
    if (ASErr code = kNoErr; armedToFail("AILayerSuite.GetNthLayer", &code)) {
        return code;
    }
    Host* host = Host::current();
    if (host == nullptr || layer == nullptr) {
        return kBadParameterErr;
    }
    *layer = nullptr;
    const Document* current = host->documents().current();
    if (current == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= current->layers.size()) {
        return kBadParameterErr;
    }
    *layer = current->layers[static_cast<std::size_t>(index)]->handle;
    return kNoErr;
}

// No document or an empty layer list gives a null handle with kNoErr, which marks the end of the
// list.
ASErr getFirstLayer(AILayerHandle* layer) {
    Host* host = Host::current();
    if (host == nullptr || layer == nullptr) {
        return kBadParameterErr;
    }
    const Document* current = host->documents().current();
    *layer =
        current != nullptr && !current->layers.empty() ? current->layers.front()->handle : nullptr;
    return kNoErr;
}

// The null output is checked before layerOf, so it records no misuse, while a bad layer handle
// does.
ASErr getNextLayer(AILayerHandle layer, AILayerHandle* next) {
    if (next == nullptr) {
        return kBadParameterErr;
    }
    Documents* documents = nullptr;
    const Layer* found = layerOf(layer, "AILayerSuite.GetNextLayer", &documents);
    if (found == nullptr) {
        return kBadParameterErr;
    }
    // At the last layer nextLayer gives null, which comes back as a null handle with kNoErr.
    const Layer* following = documents->nextLayer(*found);
    *next = following != nullptr ? following->handle : nullptr;
    return kNoErr;
}

// The title is a pointer into the layer's own string, so it is valid only while that layer and its
// title stay unchanged.
ASErr getLayerTitle(AILayerHandle layer, const ASUnicode** title) {
    if (ASErr code = kNoErr; armedToFail("AILayerSuite.GetLayerTitle", &code)) {
        return code;
    }
    if (title == nullptr) {
        return kBadParameterErr;
    }
    Layer* found = layerOf(layer, "AILayerSuite.GetLayerTitle");
    if (found == nullptr) {
        return kBadParameterErr;
    }
    *title = reinterpret_cast<const ASUnicode*>(found->title.c_str());
    return kNoErr;
}

ASErr getLayerVisible(AILayerHandle layer, ASBoolean* visible) {
    if (ASErr code = kNoErr; armedToFail("AILayerSuite.GetLayerVisible", &code)) {
        return code;
    }
    // Here the layer is looked up before the output is checked, so a bad handle is logged even
    // when visible is null.
    Layer* found = layerOf(layer, "AILayerSuite.GetLayerVisible");
    if (found == nullptr || visible == nullptr) {
        return kBadParameterErr;
    }
    *visible = found->visible ? 1 : 0;
    return kNoErr;
}

ASErr setLayerVisible(AILayerHandle layer, ASBoolean visible) {
    Layer* found = layerOf(layer, "AILayerSuite.SetLayerVisible");
    if (found == nullptr) {
        return kBadParameterErr;
    }
    // Any nonzero value counts as visible; the change is applied through Documents, not by writing
    // the field.
    Host::current()->documents().setVisible(*found, visible != 0);
    return kNoErr;
}

ASErr getLayerEditable(AILayerHandle layer, ASBoolean* editable) {
    Layer* found = layerOf(layer, "AILayerSuite.GetLayerEditable");
    if (found == nullptr || editable == nullptr) {
        return kBadParameterErr;
    }
    *editable = found->editable ? 1 : 0;
    return kNoErr;
}

ASErr setLayerEditable(AILayerHandle layer, ASBoolean editable) {
    Layer* found = layerOf(layer, "AILayerSuite.SetLayerEditable");
    if (found == nullptr) {
        return kBadParameterErr;
    }
    Host::current()->documents().setEditable(*found, editable != 0);
    return kNoErr;
}

// Reports whether the layer's own art list is nonempty: 1 if it holds any art, else 0.
ASErr hasArt(AILayerHandle layer, ASBoolean* result) {
    Layer* found = layerOf(layer, "AILayerSuite.HasArt");
    if (found == nullptr || result == nullptr) {
        return kBadParameterErr;
    }
    *result = found->art.empty() ? 0 : 1;
    return kNoErr;
}

ASErr deleteLayer(AILayerHandle layer) {
    Layer* found = layerOf(layer, "AILayerSuite.DeleteLayer");
    if (found == nullptr) {
        return kBadParameterErr;
    }
    Host::current()->documents().deleteLayer(*found);
    return kNoErr;
}

// Aggregate initialization fills the members in order, so this list must follow AILayerSuite's
// member order exactly.
const AILayerSuite kLayer{countLayers,      getNthLayer,     getFirstLayer,   getNextLayer,
                          getLayerTitle,    getLayerVisible, setLayerVisible, getLayerEditable,
                          setLayerEditable, hasArt,          deleteLayer};

} // namespace

// Registers the one static table; every host shares it, and the table keeps no state of its own.
void registerLayerSuite(Host& host) {
    host.registerSuite(sdk::kAILayerSuite, &kLayer);
}

} // namespace host
