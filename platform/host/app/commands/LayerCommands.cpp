// Layers of the current document: listed and changed as a person does in the host's own
// Layers panel.
#include "commands/Command.h"

#include "host/Documents.h"
#include "host/User.h"

#include <ostream>

namespace hostsim {

namespace {

// An index the person gave: 0 is the top.
std::size_t indexOf(const std::string& word) {
    // Negatives are refused before the cast to size_t. No upper bound is checked here.
    const int32_t index = number(word, "the index");
    if (index < 0) {
        throw UsageError("the index must not be negative");
    }
    return static_cast<std::size_t>(index);
}

} // namespace

// Each layer command looks up its LAYER word through user().layer before changing anything.
Commands layerCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        {"layers", "", "lists the current document's layers, the first on top", 0, 0,
         [&host, &out](const Words&) {
             const host::Document& current = host.user().currentDocument();
             out << "Layers of " << current.name << ":\n";
             if (current.layers.empty()) {
                 out << "  (none)\n";
             }
             // The printed index counts from 0 at the top, the same index that add-layer and
             // move-layer take.
             for (std::size_t i = 0; i < current.layers.size(); ++i) {
                 const host::Layer& layer = *current.layers[i];
                 // "hidden " and the seven spaces are padded to the same width so that titles line
                 // up in one column.
                 out << "  " << i << " " << (layer.visible ? "visible" : "hidden ") << " "
                     << (layer.editable ? "       " : "locked ") << layer.titleUtf8() << "\n";
             }
         }},
        {"toggle", "LAYER", "switches a layer between visible and hidden", 1, 1,
         [&host, &out](const Words& w) {
             host::Layer& layer = host.user().layer(w[1]);
             host.user().toggleVisibility(layer);
             // layer.visible is read after the toggle, so the message gives the new state.
             out << "Layer " << w[1] << " is " << (layer.visible ? "visible" : "hidden") << ".\n";
         }},
        {"lock", "LAYER", "locks a layer", 1, 1,
         [&host, &out](const Words& w) {
             host.user().setLocked(host.user().layer(w[1]), true);
             out << "Layer " << w[1] << " is locked.\n";
         }},
        {"unlock", "LAYER", "unlocks a layer", 1, 1,
         [&host, &out](const Words& w) {
             host.user().setLocked(host.user().layer(w[1]), false);
             out << "Layer " << w[1] << " is unlocked.\n";
         }},
        {"rename", "LAYER NEW-TITLE", "gives a layer a new title", 2, 2,
         [&host, &out](const Words& w) {
             host.user().rename(host.user().layer(w[1]), w[2]);
             out << "Layer " << w[1] << " is now " << w[2] << ".\n";
         }},
        {"add-layer", "TITLE [INDEX]", "adds a layer at INDEX (0, the top, by default)", 1, 2,
         [&host, &out](const Words& w) {
             // Without INDEX the new layer goes to index 0, the top.
             host.user().addLayer(w[1], w.size() > 2 ? indexOf(w[2]) : 0);
             out << "Added layer " << w[1] << ".\n";
         }},
        {"delete-layer", "LAYER", "deletes a layer", 1, 1,
         [&host, &out](const Words& w) {
             host.user().deleteLayer(host.user().layer(w[1]));
             out << "Deleted layer " << w[1] << ".\n";
         }},
        {"move-layer", "LAYER INDEX", "moves a layer to INDEX (0 is the top)", 2, 2,
         [&host, &out](const Words& w) {
             // The index is parsed first, so a bad INDEX is reported even before LAYER is looked
             // up.
             const std::size_t index = indexOf(w[2]);
             host.user().moveLayer(host.user().layer(w[1]), index);
             out << "Moved layer " << w[1] << " to " << index << ".\n";
         }},
    };
}

} // namespace hostsim
