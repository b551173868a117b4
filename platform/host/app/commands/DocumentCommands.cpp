// Documents: made, listed, switched, opened, saved and closed as a person does in the host.
#include "commands/Command.h"

#include "host/Documents.h"
#include "host/Encoding.h"
#include "host/User.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace hostsim {

// Each row holds name, argument text, summary, minimum and maximum words after the name, and the
// code it runs. A failing row throws instead of printing.
Commands documentCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        {"new-document", "NAME [LAYER]... [--hidden LAYER]...",
         "makes a document with these layers, the first on top; it becomes current", 1, 1000,
         [&host, &out](const Words& w) {
             // Words from index 2 on are layer titles, except that "--hidden" takes the word after
             // it as a title to hide. The limit of 1000 words only caps the number of layers.
             std::vector<std::string> layers;
             std::vector<std::string> hidden;
             for (std::size_t i = 2; i < w.size(); ++i) {
                 if (w[i] == "--hidden") {
                     // The pre-increment moves i onto the hidden layer's title, and the for loop's
                     // own ++i then steps past it.
                     if (++i >= w.size()) {
                         throw UsageError("--hidden needs a layer");
                     }
                     hidden.push_back(w[i]);
                 } else {
                     layers.push_back(w[i]);
                 }
             }
             // The name and the --hidden titles are checked before anything is built, so a refused
             // command leaves the host unchanged.
             if (host.documents().findByName(w[1]) != nullptr) {
                 throw UsageError("a document \"" + w[1] + "\" is open already");
             }
             // For example "new-document D A --hidden B" fails, because B is not among the layers.
             for (const auto& title : hidden) {
                 if (std::find(layers.begin(), layers.end(), title) == layers.end()) {
                     throw UsageError("--hidden " + title + ": no such layer in the new document");
                 }
             }
             auto made = std::make_unique<host::Document>();
             made->name = w[1];
             // Layers are added in word order, so the first title given becomes the top layer.
             for (const auto& title : layers) {
                 auto layer = std::make_unique<host::Layer>();
                 layer->title = host::encoding::fromUtf8(title);
                 // A layer is visible unless its title was named after --hidden. Titles are
                 // compared as typed, in UTF-8, before any conversion.
                 layer->visible = std::find(hidden.begin(), hidden.end(), title) == hidden.end();
                 made->layers.push_back(std::move(layer));
             }
             // Ownership of the new document passes to the host through user().newDocument.
             host.user().newDocument(std::move(made));
             out << "Made document " << w[1] << " with " << layers.size() << " layer(s).\n";
         }},
        {"documents", "", "lists the open documents; * marks the current one", 0, 0,
         [&host, &out](const Words&) {
             // With no documents this line is printed and the loop below prints nothing.
             if (host.documents().count() == 0) {
                 out << "No document is open.\n";
             }
             for (std::size_t i = 0; i < host.documents().count(); ++i) {
                 const host::Document* open = host.documents().at(i);
                 // The current document is found by comparing pointers.
                 out << (open == host.documents().current() ? "* " : "  ") << open->name
                     << (open->modified ? " (modified)" : "")
                     << (open->filePath.empty() ? "" : "  " + open->filePath) << "\n";
             }
         }},
        {"switch", "NAME", "makes the open document NAME current", 1, 1,
         [&host, &out](const Words& w) {
             host.user().switchTo(documentNamed(host, w[1]));
             out << "Current document: " << w[1] << "\n";
         }},
        {"close", "[NAME]", "closes the document NAME (or the current one) without saving", 0, 1,
         [&host, &out](const Words& w) {
             // A second word means NAME was given; otherwise the current document is closed.
             host::Document& closing =
                 w.size() > 1 ? documentNamed(host, w[1]) : host.user().currentDocument();
             // The name is copied before close so the message never reads from a document that has
             // just been closed.
             const std::string name = closing.name;
             host.user().close(closing);
             out << "Closed " << name << ".\n";
         }},
        {"open", "FILE", "opens a document file; it becomes current", 1, 1,
         [&host, &out](const Words& w) {
             const host::Document& opened = host.user().openDocument(absolutePath(w[1]));
             out << "Opened " << opened.name << " with " << opened.layers.size() << " layer(s).\n";
         }},
        {"save", "[FILE]", "saves the current document to FILE or to its own file", 0, 1,
         [&host, &out](const Words& w) {
             host::Document& current = host.user().currentDocument();
             // An empty string stands for "no FILE given". The message prints filePath after
             // saving, so it shows where the document actually went.
             host.user().save(current, w.size() > 1 ? absolutePath(w[1]) : std::string());
             out << "Saved " << current.name << " to " << current.filePath << "\n";
         }},
    };
}

} // namespace hostsim
