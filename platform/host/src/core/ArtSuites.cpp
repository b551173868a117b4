// AI Art, AI Placed and AI Raster: the art trees of the layers and the files art links to.
#include "core/Application.h"
#include "host/Documents.h"
#include "sdk/AIDocumentSuites.h"

namespace host {

namespace {

// With no live host or an unknown handle, the misuse is logged and null is returned; callers then
// answer kBadParameterErr.
Art* artOf(AIArtHandle handle, const char* operation) {
    Host* host = Host::current();
    Art* art = host != nullptr ? host->documents().findArt(handle) : nullptr;
    if (art == nullptr) {
        refuse(operation, "unknown art");
    }
    return art;
}

// The sibling after `art` in the list that holds it, searched from `list`.
bool siblingIn(const std::vector<std::unique_ptr<Art>>& list, const Art* art, AIArtHandle* next) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == art) {
            *next = i + 1 < list.size() ? list[i + 1]->handle : nullptr;
            return true;
        }
        if (siblingIn(list[i]->children, art, next)) {
            return true;
        }
    }
    return false;
}

ASErr getFirstArtOfLayer(AILayerHandle layer, AIArtHandle* art) {
    Host* host = Host::current();
    if (host == nullptr || art == nullptr) {
        return kBadParameterErr;
    }
    Layer* found = host->documents().findLayer(layer);
    if (found == nullptr) {
        return refuse("AIArtSuite.GetFirstArtOfLayer", "unknown or deleted layer");
    }
    *art = found->art.empty() ? nullptr : found->art.front()->handle;
    return kNoErr;
}

ASErr getArtSibling(AIArtHandle art, AIArtHandle* sibling) {
    Art* found = artOf(art, "AIArtSuite.GetArtSibling");
    if (found == nullptr || sibling == nullptr) {
        return kBadParameterErr;
    }
    Host* host = Host::current();
    // Walks every layer of every document until the tree holding the art is found; an art known by
    // handle but in no tree gives kCantHappenErr.
    for (std::size_t d = 0; d < host->documents().count(); ++d) {
        for (const auto& layer : host->documents().at(d)->layers) {
            if (siblingIn(layer->art, found, sibling)) {
                return kNoErr;
            }
        }
    }
    return kCantHappenErr;
}

ASErr getArtFirstChild(AIArtHandle art, AIArtHandle* child) {
    Art* found = artOf(art, "AIArtSuite.GetArtFirstChild");
    if (found == nullptr || child == nullptr) {
        return kBadParameterErr;
    }
    *child = found->children.empty() ? nullptr : found->children.front()->handle;
    return kNoErr;
}

ASErr getArtType(AIArtHandle art, int16_t* type) {
    Art* found = artOf(art, "AIArtSuite.GetArtType");
    if (found == nullptr || type == nullptr) {
        return kBadParameterErr;
    }
    *type = found->type;
    return kNoErr;
}

ASErr getArtUserAttr(AIArtHandle art, int32_t mask, int32_t* attributes) {
    Art* found = artOf(art, "AIArtSuite.GetArtUserAttr");
    if (found == nullptr || attributes == nullptr) {
        return kBadParameterErr;
    }
    *attributes = found->attributes & mask;
    return kNoErr;
}

ASErr setArtUserAttr(AIArtHandle art, int32_t mask, int32_t attributes) {
    Art* found = artOf(art, "AIArtSuite.SetArtUserAttr");
    if (found == nullptr) {
        return kBadParameterErr;
    }
    // Bits outside the mask keep their values: 0b0110 with mask 0b0011 and new 0b0001 becomes
    // 0b0101.
    found->attributes = (found->attributes & ~mask) | (attributes & mask);
    return kNoErr;
}

// Serves both the Placed and Raster suites, refusing art of another type; the text is kept under
// the operation's name, so the pointer stays valid until that operation runs again.
ASErr getLinkedPath(AIArtHandle art, const char** path, int16_t type, const char* operation) {
    Art* found = artOf(art, operation);
    if (found == nullptr || path == nullptr) {
        return kBadParameterErr;
    }
    if (found->type != type) {
        return refuse(operation, "the art is not of the kind this suite links");
    }
    *path = Host::current()->application().keepText(operation, found->linkedPath);
    return kNoErr;
}

ASErr setLinkedPath(AIArtHandle art, const char* path, int16_t type, const char* operation) {
    Art* found = artOf(art, operation);
    if (found == nullptr || path == nullptr) {
        return kBadParameterErr;
    }
    if (found->type != type) {
        return refuse(operation, "the art is not of the kind this suite links");
    }
    found->linkedPath = path;
    // The current document is marked modified, whichever document holds the art.
    if (Document* current = Host::current()->documents().current()) {
        current->modified = true;
    }
    return kNoErr;
}

ASErr getPlacedFilePath(AIArtHandle art, const char** path) {
    return getLinkedPath(art, path, kPlacedArt, "AIPlacedSuite.GetPlacedFilePath");
}
ASErr setPlacedFilePath(AIArtHandle art, const char* path) {
    return setLinkedPath(art, path, kPlacedArt, "AIPlacedSuite.SetPlacedFilePath");
}
ASErr getRasterFilePath(AIArtHandle art, const char** path) {
    return getLinkedPath(art, path, kRasterArt, "AIRasterSuite.GetRasterFilePath");
}
ASErr setRasterFilePath(AIArtHandle art, const char* path) {
    return setLinkedPath(art, path, kRasterArt, "AIRasterSuite.SetRasterFilePath");
}

const AIArtSuite kArt{getFirstArtOfLayer, getArtSibling,  getArtFirstChild,
                      getArtType,         getArtUserAttr, setArtUserAttr};
const AIPlacedSuite kPlaced{getPlacedFilePath, setPlacedFilePath};
const AIRasterSuite kRaster{getRasterFilePath, setRasterFilePath};

} // namespace

void registerArtSuites(Host& host) {
    host.registerSuite(sdk::kAIArtSuite, &kArt);
    host.registerSuite(sdk::kAIPlacedSuite, &kPlaced);
    host.registerSuite(sdk::kAIRasterSuite, &kRaster);
}

} // namespace host
