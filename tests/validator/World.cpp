/*
 * Builds a World from the host after a gesture. observe copies each open document's handle, name,
 * path, dictionary and layers into plain values, notes which document is current, then adds the
 * panel and the number of alerts. observePanel finds the panel window and reads its list, where
 * each top-level entry is a set and its children are layer rows. It also reads the button and menu
 * states, the plug-in's two item counters taken from the list's userData, and counts the picture
 * items of the window.
 */
#include "World.h"

#include "MgdPanel.h"
#include "MgdPanelListRecords.h"
#include "MgdResourceIds.h"

#include "host/Alerts.h"
#include "host/DialogManager.h"
#include "host/Host.h"

namespace validator {

// A linear search over the layers; the position found is the document's layer index.
int DocumentState::indexOf(AILayerHandle layer) const {
    for (std::size_t n = 0; n < layers.size(); ++n) {
        if (layers[n].handle == layer) {
            return static_cast<int>(n);
        }
    }
    return -1;
}

bool SetState::eyeOn() const {
    return itemInfo && itemInfo->picture == kEyeOn;
}

bool SetState::eyeEnabled() const {
    return itemInfo && itemInfo->enabled;
}

// `current` is -1 when no document is open, and in that case the result is null.
const DocumentState* World::currentDocument() const {
    return current >= 0 ? &documents[static_cast<std::size_t>(current)] : nullptr;
}

// Returns the first document with that name, so any later document with the same name is never
// found.
const DocumentState* World::document(const std::string& name) const {
    for (const auto& document : documents) {
        if (document.name == name) {
            return &document;
        }
    }
    return nullptr;
}

namespace {

// Copies the tree entry, then reads userData as the plug-in's MgdPanelEntryData to get the item,
// layer and cached visibility stored there. An entry without userData keeps hasRecord false and an
// empty itemInfo.
RowState rowOf(const host::DialogManager& dialogs, const host::TreeEntryInfo& entry) {
    RowState row;
    row.text = entry.text;
    row.selected = entry.selected;
    row.expanded = entry.expanded;
    row.hasChildList = entry.hasChildList;
    row.inView = entry.inView;
    row.bounds = entry.bounds;
    if (const auto* record = static_cast<const MgdPanelEntryData*>(entry.userData)) {
        row.hasRecord = true;
        row.item = record->item;
        row.layer = record->layer;
        row.cachedVisible = record->visible;
        if (record->item != nullptr) {
            // The item's state is read through the host's dialogs, not through the plug-in.
            row.itemInfo = dialogs.itemInfo(record->item);
        }
    }
    return row;
}

PanelState observePanel(host::Host& host) {
    PanelState panel;
    const host::DialogManager& dialogs = host.dialogs();
    // A missing window, or one without info, leaves exists false and every other field at its
    // default.
    const ADMDialogRef window = dialogs.findDialog("Marigold");
    const auto info = window ? dialogs.dialogInfo(window) : std::nullopt;
    if (!info) {
        return panel;
    }
    panel.exists = true;
    panel.shown = info->visible;
    panel.width = info->width;
    panel.height = info->height;
    const ADMItemRef listItem = dialogs.findItem(window, kMgdSetListItem);
    const auto listInfo = dialogs.itemInfo(listItem);
    if (!listInfo) {
        return panel;
    }
    panel.listBounds = listInfo->bounds;
    // Assigning through the RowState reference fills only the base part of set, so its layers stay
    // empty until the loop over the children fills them.
    for (const host::TreeEntryInfo& entry : dialogs.hierarchyEntries(listItem)) {
        SetState set;
        static_cast<RowState&>(set) = rowOf(dialogs, entry);
        for (const host::TreeEntryInfo& child : entry.children) {
            set.layers.push_back(rowOf(dialogs, child));
        }
        panel.sets.push_back(std::move(set));
    }
    // Every ID from kMgdNewButtonItem to kMgdDeleteButtonItem gets an entry, false when the item
    // is missing, so the map has the same keys in every observation.
    for (int32_t id = kMgdNewButtonItem; id <= kMgdDeleteButtonItem; ++id) {
        const auto button = dialogs.itemInfo(dialogs.findItem(window, id));
        panel.buttonEnabled[id] = button && button->enabled;
    }
    // Separators are left out of menuEnabled; every other entry is recorded by its ID.
    for (const host::EntryInfo& entry : dialogs.listEntries(dialogs.findItem(window, -5))) {
        if (!entry.separator) {
            panel.menuEnabled[entry.id] = entry.enabled;
        }
    }
    // The list item's userData is read as the plug-in's MgdPanel to copy its two counters; without
    // userData both counters stay 0.
    if (const auto* object = static_cast<const MgdPanel*>(listInfo->userData)) {
        panel.eyeCounter = object->mEyeItemCount;
        panel.layerCounter = object->mLayerItemCount;
    }
    for (ADMItemRef item : dialogs.items(window)) {
        const auto itemInfo = dialogs.itemInfo(item);
        if (!itemInfo || itemInfo->kind != host::ItemKind::PictureStatic) {
            continue;
        }
        // Only the four named picture numbers are counted; picture items showing anything else are
        // skipped.
        if (itemInfo->picture == kEyeOff || itemInfo->picture == kEyeOn) {
            ++panel.eyePictureItems;
        } else if (itemInfo->picture == kIcon || itemInfo->picture == kIconCS3) {
            ++panel.iconPictureItems;
        }
    }
    return panel;
}

} // namespace

World observe(host::Host& host) {
    World world;
    const host::Documents& documents = host.documents();
    for (std::size_t n = 0; n < documents.count(); ++n) {
        const host::Document* document = documents.at(n);
        DocumentState state;
        state.handle = document->handle;
        state.name = document->name;
        state.filePath = document->filePath;
        state.dictionary = document->dictionary;
        for (const auto& layer : document->layers) {
            state.layers.push_back(
                LayerState{layer->handle, layer->title, layer->visible, layer->editable});
        }
        // A pointer comparison with documents.current() decides which index becomes current.
        if (document == documents.current()) {
            world.current = static_cast<int>(n);
        }
        world.documents.push_back(std::move(state));
    }
    world.panel = observePanel(host);
    world.alerts = host.alerts().all().size();
    return world;
}

} // namespace validator
