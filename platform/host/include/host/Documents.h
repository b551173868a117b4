// Open documents: each with a file path, a colour model, a modified mark, layers in order
// (index 0 first) with their art trees, and a dictionary. They live in memory; handles are
// given when a document joins the list and are never reused within a run.
#pragma once

#include "sdk/Types.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

class Host;

struct Art {
    int16_t type = 0;       // kGroupArt, kPlacedArt, kRasterArt, or any other kind of art
    std::string linkedPath; // UTF-8; placed and raster art only
    int32_t attributes = 0; // opaque flag bits
    std::vector<std::unique_ptr<Art>> children; // group art only, in paint order
    AIArtHandle handle = nullptr;               // given when the document joins the list
};

struct Document;

struct Layer {
    std::u16string title;
    bool visible = true;
    bool editable = true;
    std::vector<std::unique_ptr<Art>> art; // in paint order
    AILayerHandle handle = nullptr;        // given when the layer joins an open document
    // Kept by the host while the layer is in an open document: where it stands, so that a
    // layer found by its handle needs no search.
    Document* document = nullptr;
    std::size_t index = 0;

    std::string titleUtf8() const;
};

// A document's dictionary: integer and byte-block entries by key name.
class Dictionary {
public:
    using Bytes = std::vector<uint8_t>;
    using Value = std::variant<int32_t, Bytes>;

    bool has(std::string_view key) const;
    const Value* find(std::string_view key) const;
    void set(std::string key, Value value);
    void erase(std::string_view key);
    const std::map<std::string, Value, std::less<>>& entries() const { return mEntries; }
    bool operator==(const Dictionary&) const = default;

private:
    std::map<std::string, Value, std::less<>> mEntries;
};

struct Document {
    std::string name;     // shown in lists, e.g. "Untitled-1" or the file's name
    std::string filePath; // UTF-8; empty for a document never saved
    int16_t colorModel = 0;
    bool modified = false;
    std::vector<std::unique_ptr<Layer>> layers;
    Dictionary dictionary;
    AIDocumentHandle handle = nullptr; // given when the document joins the list

    Layer* findLayer(std::string_view titleUtf8) const; // the first layer of that title
    int indexOf(const Layer& layer) const;              // -1 when not in this document
    // Numbers the layers from `from` on and makes them this document's (after a change of
    // the order; the host does it for every change it makes).
    void renumberLayers(std::size_t from = 0);
};

// A print job the host carried out for the plug-in: the document, the preset and what was on
// the page, the titles of the visible layers in order.
struct PrintJob {
    std::string document;
    std::string preset; // UTF-8
    std::vector<std::string> visibleLayers;
};

// The write in progress: during "AI Document Write Preprocess Notifier" the current document is
// the one being written and its reported file path the file being written.
struct DocumentWrite {
    Document* document = nullptr;
    std::string path;   // UTF-8
    std::string format; // the file format's name
};

// The document list. Changes that the plug-in must hear of go through here so that the
// notifiers follow them; the simulated user (User.h) is the usual way in.
class Documents {
public:
    explicit Documents(Host& host);
    ~Documents();
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;

    std::size_t count() const;
    Document* at(std::size_t index) const; // in opening order; null outside the range
    Document* current() const;             // null when none is open
    Document* find(AIDocumentHandle handle) const;
    Document* findByName(std::string_view name) const;
    Layer* findLayer(AILayerHandle handle) const; // in any open document, without a search
    // The layer of the current document with that handle, null when it is not one.
    Layer* findCurrentLayer(AILayerHandle handle) const;
    // The layer after this one in its document, null after the last.
    Layer* nextLayer(const Layer& layer) const;
    Art* findArt(AIArtHandle handle) const;
    Document* documentOf(const Layer& layer) const;

    // Adds the document at the end of the list, gives it, its layers and its art their handles
    // and makes it current: "AI Document Opened Notifier", then the document switch.
    Document& add(std::unique_ptr<Document> document);
    // Makes the document current; the switch is announced even when it already was.
    void makeCurrent(Document& document);
    // Closes without saving: "AI Document About To Close Notifier", then the document that was
    // current before it (or none) becomes current and the switch is announced.
    void close(Document& document);
    // Opens the file as a new document (a new handle even for a file open already) and makes it
    // current, announcing the switch before it returns. colorModel -1 keeps the file's own.
    // Throws std::runtime_error when the file is missing or not a document.
    Document& open(const std::filesystem::path& file, int16_t colorModel = -1);
    // Writes the document to `file`: first "AI Document Write Preprocess Notifier" while the
    // write is in progress (see DocumentWrite), then the file as the document stands after it.
    // The document's own path and modified mark are left alone. Throws std::runtime_error when
    // the file cannot be written.
    void write(Document& document, const std::string& file, const std::string& format);
    const DocumentWrite* writing() const; // null outside a write

    void recordPrintJob(PrintJob job);
    const std::vector<PrintJob>& printJobs() const;

    // A name "Untitled-<n>" not yet given in this run.
    std::string nextUntitledName();

    // Layer changes, announced as "AI Layer Options Notifier" (visibility, title, lock) or
    // "AI Layer Set Notifier" (add, delete, reorder; a deletion also "AI Layer Deletion
    // Notifier"), at once or after the running plug-in call (Notifiers.h).
    void setVisible(Layer& layer, bool visible);
    void setEditable(Layer& layer, bool editable);
    void setTitle(Layer& layer, std::u16string title);
    Layer& addLayer(Document& document, std::u16string title, std::size_t index);
    void deleteLayer(Layer& layer);
    void moveLayer(Layer& layer, std::size_t newIndex);

    // Art handles are given by the host when art joins a document; call after adding art to a
    // layer of an open document by hand.
    void giveHandles(Layer& layer);

    // The file path the current document reports; inside a write it is the file being written,
    // and for a document never saved its bare name. Empty when no document is open.
    std::string reportedFilePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace host
