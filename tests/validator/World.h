// What the validator sees after a gesture, as plain values: the open documents with their
// layers and dictionaries, and the panel with its list, items, buttons and menu. The records
// the plug-in hangs on the list's entries and its two item counters are read from the plug-in's
// own memory, as its types declare them; nothing here calls into the plug-in.
#pragma once

#include "host/Documents.h"
#include "host/adm/Inspection.h"
#include "sdk/Types.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Host;
}

namespace validator {

struct LayerState {
    AILayerHandle handle = nullptr;
    std::u16string title;
    bool visible = false;
    bool editable = false;
};

struct DocumentState {
    AIDocumentHandle handle = nullptr;
    std::string name;
    std::string filePath;
    std::vector<LayerState> layers; // index 0 first
    host::Dictionary dictionary;

    int indexOf(AILayerHandle layer) const; // -1 when the document has no such layer
};

// An entry of the set list with the picture item beside it.
struct RowState {
    std::u16string text;
    bool selected = false;
    bool expanded = false;
    bool hasChildList = false;
    bool inView = false;
    ADMRect bounds{}; // relative to the list's visible area
    bool hasRecord = false;
    ADMItemRef item = nullptr;              // from the entry's record
    AILayerHandle layer = nullptr;          // from the entry's record
    uint8_t cachedVisible = 0;              // from the entry's record
    std::optional<host::ItemInfo> itemInfo; // none when the record names no live item
};

struct SetState : RowState {
    std::vector<RowState> layers;
    bool eyeOn() const;
    bool eyeEnabled() const;
};

struct PanelState {
    bool exists = false;
    bool shown = false;
    ADMRect listBounds{};
    int32_t width = 0;
    int32_t height = 0;
    std::vector<SetState> sets;
    std::map<int32_t, bool> buttonEnabled; // items 1 to 7
    std::map<int32_t, bool> menuEnabled;   // panel-menu entries by ID
    int32_t eyeCounter = 0;                // the plug-in's own counts of its items
    int32_t layerCounter = 0;
    int eyePictureItems = 0; // items of the panel showing an eye or a layer icon
    int iconPictureItems = 0;
};

struct World {
    std::vector<DocumentState> documents; // in opening order
    int current = -1;                     // index into documents, -1 when none is open
    PanelState panel;
    std::size_t alerts = 0; // alerts shown so far

    const DocumentState* currentDocument() const;
    const DocumentState* document(const std::string& name) const;
};

World observe(host::Host& host);

// The picture numbers the checks read.
inline constexpr int32_t kEyeOff = 17141;
inline constexpr int32_t kEyeOn = 17142;
inline constexpr int32_t kIconCS3 = 17143;
inline constexpr int32_t kIcon = 17145;

} // namespace validator
