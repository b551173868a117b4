/*
 * Holds the host's open documents, their layers and art, and which document is current. Documents
 * owns each Document through Impl. add gives handles to the document, its layers and its art,
 * indexes the layers by handle, makes the document current and sends notifiers; close and
 * deleteLayer take layers back out of that index and clear the one-layer cache. Each layer carries
 * its document and position, which renumberLayers resets after every insert, erase or move so that
 * indexOf can usually answer without searching. While write runs, writing holds the document, path
 * and format, and current() and reportedFilePath() answer for that document.
 */
#include "host/Documents.h"

#include "core/Application.h"
#include "host/DocumentFiles.h"
#include "host/Encoding.h"
#include "host/Notifiers.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace host {

std::string Layer::titleUtf8() const {
    return encoding::toUtf8(title);
}

// Returns the first layer whose UTF-8 title matches, searching in order.
Layer* Document::findLayer(std::string_view titleUtf8) const {
    for (const auto& layer : layers) {
        if (layer->titleUtf8() == titleUtf8) {
            return layer.get();
        }
    }
    return nullptr;
}

// The stored position is trusted only when it still points back at this layer; otherwise a linear
// search runs. The result is -1 when the layer is not in this document.
int Document::indexOf(const Layer& layer) const {
    if (layer.document == this && layer.index < layers.size() &&
        layers[layer.index].get() == &layer) {
        return static_cast<int>(layer.index);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].get() == &layer) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Positions before from are unchanged by the caller's edit, so only the rest are rewritten.
void Document::renumberLayers(std::size_t from) {
    for (std::size_t i = from; i < layers.size(); ++i) {
        layers[i]->document = this;
        layers[i]->index = i;
    }
}

struct Documents::Impl {
    Host& host;
    std::vector<std::unique_ptr<Document>> documents;
    Document* current = nullptr;
    // The open documents in the order they were last current, the current one last: closing
    // the current document brings back the one that was current before it, as closing the
    // front window brings back the window behind it.
    std::vector<Document*> lastCurrent;
    // Counts untitled names given out; it never goes down, so names are not reused after a close.
    int untitled = 0;
    std::optional<DocumentWrite> writing;
    std::vector<PrintJob> printJobs;
    // Every layer of the open documents by its handle. Plug-ins walk the layers first to last
    // and ask about each one on the way, so the layer asked about next is nearly always the
    // one found or handed on last; it is kept until a layer leaves the open documents.
    std::unordered_map<AILayerHandle, Layer*> layersByHandle;
    Layer* recent = nullptr;

    // recent is cleared whatever it held, since it may point at the layer that is leaving.
    void forget(const Layer& layer) {
        layersByHandle.erase(layer.handle);
        recent = nullptr;
    }

    // Art that already has a handle keeps it; children are handled recursively.
    void giveArtHandles(std::vector<std::unique_ptr<Art>>& art) {
        for (auto& item : art) {
            if (item->handle == nullptr) {
                item->handle = makeHandle<AIArtHandle>(host.application().newSerial());
            }
            giveArtHandles(item->children);
        }
    }
    // Depth-first, a parent before its children.
    static Art* findArtIn(const std::vector<std::unique_ptr<Art>>& art, AIArtHandle handle) {
        for (const auto& item : art) {
            if (item->handle == handle) {
                return item.get();
            }
            if (Art* found = findArtIn(item->children, handle)) {
                return found;
            }
        }
        return nullptr;
    }
    // indexOf is checked before isOpen, so a layer removed from its document is rejected even when
    // the document is still open.
    Document& owning(const Layer& layer) {
        if (layer.document != nullptr && layer.document->indexOf(layer) >= 0 &&
            isOpen(*layer.document)) {
            return *layer.document;
        }
        throw std::invalid_argument("the layer \"" + layer.titleUtf8() +
                                    "\" is in no open document");
    }
    bool isOpen(const Document& document) const {
        for (const auto& open : documents) {
            if (open.get() == &document) {
                return true;
            }
        }
        return false;
    }
    void announceSwitch() { host.notifiers().send(sdk::kAILayerListChangedNotifier); }
    // An earlier entry is removed first, so each document appears once: with [A, B, C], making A
    // current gives [B, C, A].
    void becomeCurrent(Document& document) {
        std::erase(lastCurrent, &document);
        lastCurrent.push_back(&document);
        current = &document;
    }
};

Documents::Documents(Host& host)
    : mImpl(std::make_unique<Impl>(Impl{host, {}, nullptr, {}, 0, std::nullopt, {}, {}, nullptr})) {
}
Documents::~Documents() = default;

std::size_t Documents::count() const {
    return mImpl->documents.size();
}

Document* Documents::at(std::size_t index) const {
    return index < mImpl->documents.size() ? mImpl->documents[index].get() : nullptr;
}

Document* Documents::current() const {
    // During a write the document being written counts as current, whichever document is in front.
    return mImpl->writing ? mImpl->writing->document : mImpl->current;
}

Document* Documents::find(AIDocumentHandle handle) const {
    for (const auto& document : mImpl->documents) {
        if (document->handle == handle) {
            return document.get();
        }
    }
    return nullptr;
}

Document* Documents::findByName(std::string_view name) const {
    for (const auto& document : mImpl->documents) {
        if (document->name == name) {
            return document.get();
        }
    }
    return nullptr;
}

// The cache is tried before the map, and a hit in the map becomes the new cached layer.
Layer* Documents::findLayer(AILayerHandle handle) const {
    if (mImpl->recent != nullptr && mImpl->recent->handle == handle) {
        return mImpl->recent;
    }
    const auto found = mImpl->layersByHandle.find(handle);
    if (found == mImpl->layersByHandle.end()) {
        return nullptr;
    }
    mImpl->recent = found->second;
    return found->second;
}

Art* Documents::findArt(AIArtHandle handle) const {
    if (handle == nullptr) {
        return nullptr;
    }
    for (const auto& document : mImpl->documents) {
        for (const auto& layer : document->layers) {
            if (Art* found = Impl::findArtIn(layer->art, handle)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Only a layer of current() is returned, so during a write that is a layer of the document being
// written.
Layer* Documents::findCurrentLayer(AILayerHandle handle) const {
    Layer* layer = mImpl->recent != nullptr && mImpl->recent->handle == handle ? mImpl->recent
                                                                               : findLayer(handle);
    return layer != nullptr && layer->document == current() ? layer : nullptr;
}

Layer* Documents::nextLayer(const Layer& layer) const {
    const Document* document = layer.document;
    if (document == nullptr) {
        return nullptr;
    }
    const auto& layers = document->layers;
    // indexOf's -1, converted to size_t and plus one, wraps to 0; the next > 0 test turns a layer
    // not found into null.
    const std::size_t next = static_cast<std::size_t>(document->indexOf(layer)) + 1;
    // The next layer is cached, so a findLayer for it straight after is answered without the map;
    // past the last layer the result is null.
    mImpl->recent = next > 0 && next < layers.size() ? layers[next].get() : nullptr;
    return mImpl->recent;
}

Document* Documents::documentOf(const Layer& layer) const {
    return layer.document != nullptr && mImpl->isOpen(*layer.document) &&
                   layer.document->indexOf(layer) >= 0
               ? layer.document
               : nullptr;
}

Document& Documents::add(std::unique_ptr<Document> document) {
    if (!document) {
        throw std::invalid_argument("no document to add");
    }
    auto& app = mImpl->host.application();
    // The document and all its layers get fresh handles, replacing any they had; art keeps the
    // handles it already has.
    document->handle = makeHandle<AIDocumentHandle>(app.newSerial());
    if (document->name.empty()) {
        document->name = nextUntitledName();
    }
    for (auto& layer : document->layers) {
        layer->handle = makeHandle<AILayerHandle>(app.newSerial());
        mImpl->giveArtHandles(layer->art);
        mImpl->layersByHandle[layer->handle] = layer.get();
    }
    document->renumberLayers();
    mImpl->documents.push_back(std::move(document));
    Document& added = *mImpl->documents.back();
    mImpl->becomeCurrent(added);
    // Document-opened is sent before the layer-list change, and only after the document is
    // current.
    mImpl->host.notifiers().send(sdk::kAIDocumentOpenedNotifier);
    mImpl->announceSwitch();
    return added;
}

void Documents::makeCurrent(Document& document) {
    // Comparing the object, not just the handle, rejects a Document that is not the one held in
    // the list.
    if (find(document.handle) != &document) {
        throw std::invalid_argument("the document \"" + document.name + "\" is not open");
    }
    mImpl->becomeCurrent(document);
    mImpl->announceSwitch();
}

void Documents::close(Document& document) {
    auto& list = mImpl->documents;
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const auto& open) { return open.get() == &document; });
    if (at == list.end()) {
        throw std::invalid_argument("the document \"" + document.name + "\" is not open");
    }
    if (mImpl->writing && mImpl->writing->document == &document) {
        throw std::logic_error("the document \"" + document.name + "\" is being written");
    }
    // The notifier may close or add documents, so the iterator found above is not reused.
    mImpl->host.notifiers().send(sdk::kAIDocumentAboutToCloseNotifier);
    // The notifier may have closed documents itself; look again.
    const auto still = std::find_if(list.begin(), list.end(),
                                    [&](const auto& open) { return open.get() == &document; });
    if (still == list.end()) {
        return;
    }
    // Taken after the notifier, which may have changed the current document.
    const bool wasCurrent = mImpl->current == &document;
    // The layers are forgotten before the erase destroys them, because forget reads their handles.
    for (const auto& layer : document.layers) {
        mImpl->forget(*layer);
    }
    list.erase(still);
    std::erase(mImpl->lastCurrent, &document);
    if (wasCurrent) {
        // The document that was current before this one comes back; with none left, nothing is
        // current.
        mImpl->current = mImpl->lastCurrent.empty() ? nullptr : mImpl->lastCurrent.back();
    }
    mImpl->announceSwitch();
}

std::string Documents::nextUntitledName() {
    // Pre-increment: the first name is "Untitled-1".
    return "Untitled-" + std::to_string(++mImpl->untitled);
}

void Documents::setVisible(Layer& layer, bool visible) {
    // Called only for its check: a layer in no open document throws before anything changes.
    mImpl->owning(layer);
    layer.visible = visible;
    mImpl->host.notifiers().announceLayerChange(sdk::kAILayerOptionsNotifier);
}

void Documents::setEditable(Layer& layer, bool editable) {
    mImpl->owning(layer);
    layer.editable = editable;
    mImpl->host.notifiers().announceLayerChange(sdk::kAILayerOptionsNotifier);
}

void Documents::setTitle(Layer& layer, std::u16string title) {
    mImpl->owning(layer);
    layer.title = std::move(title);
    mImpl->host.notifiers().announceLayerChange(sdk::kAILayerOptionsNotifier);
}

Layer& Documents::addLayer(Document& document, std::u16string title, std::size_t index) {
    if (find(document.handle) != &document) {
        throw std::invalid_argument("the document \"" + document.name + "\" is not open");
    }
    auto layer = std::make_unique<Layer>();
    layer->title = std::move(title);
    layer->handle = makeHandle<AILayerHandle>(mImpl->host.application().newSerial());
    // An index past the end appends the layer.
    index = std::min(index, document.layers.size());
    Layer& added = *layer;
    document.layers.insert(document.layers.begin() + static_cast<std::ptrdiff_t>(index),
                           std::move(layer));
    // Renumbering also sets the new layer's document.
    document.renumberLayers(index);
    mImpl->layersByHandle[added.handle] = &added;
    mImpl->host.notifiers().announceLayerChange(sdk::kAILayerSetNotifier);
    return added;
}

void Documents::deleteLayer(Layer& layer) {
    Document& document = mImpl->owning(layer);
    const auto index = static_cast<std::size_t>(document.indexOf(layer));
    // Forgotten before the erase, which destroys the layer.
    mImpl->forget(layer);
    document.layers.erase(document.layers.begin() + static_cast<std::ptrdiff_t>(index));
    document.renumberLayers(index);
    mImpl->host.notifiers().announceLayerChange(sdk::kAILayerDeletionNotifier);
    mImpl->host.notifiers().announceLayerChange(sdk::kAILayerSetNotifier);
}

void Documents::moveLayer(Layer& layer, std::size_t newIndex) {
    Document& document = mImpl->owning(layer);
    const auto index = static_cast<std::size_t>(document.indexOf(layer));
    auto moving = std::move(document.layers[index]);
    document.layers.erase(document.layers.begin() + static_cast<std::ptrdiff_t>(index));
    // Clamped against the size after removal, so a large newIndex moves the layer to the end.
    newIndex = std::min(newIndex, document.layers.size());
    document.layers.insert(document.layers.begin() + static_cast<std::ptrdiff_t>(newIndex),
                           std::move(moving));
    // Every position between the old and new index shifts: moving from 4 to 1 changes positions 1
    // to 4, so renumbering starts at the smaller index.
    document.renumberLayers(std::min(index, newIndex));
    mImpl->host.notifiers().announceLayerChange(sdk::kAILayerSetNotifier);
}

// Gives handles to art added to a layer after the layer joined the documents.
void Documents::giveHandles(Layer& layer) {
    mImpl->giveArtHandles(layer.art);
}

std::string Documents::reportedFilePath() const {
    if (mImpl->writing) {
        return mImpl->writing->path;
    }
    if (mImpl->current == nullptr) {
        return std::string();
    }
    // A document never saved is known by its name alone, as the host's title bar shows it.
    return mImpl->current->filePath.empty() ? mImpl->current->name : mImpl->current->filePath;
}

Document& Documents::open(const std::filesystem::path& file, int16_t colorModel) {
    auto document = readDocumentFile(file);
    // A negative colour model keeps the one read from the file.
    if (colorModel >= 0) {
        document->colorModel = colorModel;
    }
    return add(std::move(document));
}

void Documents::write(Document& document, const std::string& file, const std::string& format) {
    if (find(document.handle) != &document) {
        throw std::invalid_argument("the document \"" + document.name + "\" is not open");
    }
    if (mImpl->writing) {
        throw std::logic_error("a document is being written already");
    }
    // writing is set before the notifier so plug-ins see this document through current() and
    // writing() while they answer.
    mImpl->writing = DocumentWrite{&document, file, format};
    try {
        // What the plug-ins answer does not stop the write.
        mImpl->host.notifiers().send(sdk::kAIDocumentWritePreprocessNotifier);
    } catch (...) {
        // The write state is cleared before the exception goes on, so a later write is not
        // refused.
        mImpl->writing.reset();
        throw;
    }
    // Cleared before the file is written, so writing() is null while writeDocumentFile runs.
    mImpl->writing.reset();
    // The notifier may have closed the document.
    if (find(document.handle) != &document) {
        throw std::runtime_error("the document being written was closed during the write");
    }
    // Errors from the file write pass through to the caller.
    writeDocumentFile(document, file);
}

const DocumentWrite* Documents::writing() const {
    // The pointer stays valid only until the write ends and writing is reset.
    return mImpl->writing ? &*mImpl->writing : nullptr;
}

void Documents::recordPrintJob(PrintJob job) {
    mImpl->printJobs.push_back(std::move(job));
}

const std::vector<PrintJob>& Documents::printJobs() const {
    return mImpl->printJobs;
}

} // namespace host
