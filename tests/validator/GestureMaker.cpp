/*
 * Generates a reproducible random run of validator gestures from a seed. Each call to next reads
 * the current World (open documents, their layers, the panel's sets, rows and enabled menu entries
 * and buttons) and gathers weighted Choices from the document, layer, set, list, export and print
 * builders. It then draws one Choice by weight and runs only that one's lambda, which makes its
 * own random draws and returns the hostsim lines. Many lambdas hold a reference to the World, so
 * make must run inside the same call to next. Counters for documents, layers and export folders
 * persist between calls, as does a cached list of .ai files on disk; gestures that write files
 * mark that cache stale.
 */
#include "GestureMaker.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace validator {

namespace {

// Ceilings on how far the run grows: documentGestures, layerGestures and setGestures offer their
// adding gestures only while the count is below its ceiling.
constexpr int kMaxDocuments = 4;
constexpr int kMaxLayers = 12;
constexpr int kMaxSets = 30;

// Adds single spaces and no quoting, so callers pass words through quoteWord first where they may
// hold spaces; {"a","b"} gives "a b", and an empty list gives "".
std::string join(const std::vector<std::string>& words) {
    std::string line;
    for (const auto& word : words) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

// The rows a person can reach in the list: each with its path and its rectangle relative to the
// list's visible area. Layer rows count only while their set is open.
struct Row {
    // "s" for the set at position s, or "s/l" for layer l of that set; it is appended to the
    // click, drag, press and expand lines.
    std::string path;
    ADMRect bounds;
    bool isSet;
    bool hasChildList;
    bool eyeEnabled;
};

// Walks the sets in order, following each with its layers only if it is expanded, so the rows come
// in list order. Example: set 0 expanded with two layers and set 1 collapsed give 0, 0/0, 0/1, 1.
// Layer rows carry false for isSet, hasChildList and eyeEnabled.
std::vector<Row> rowsOf(const PanelState& panel) {
    std::vector<Row> rows;
    for (std::size_t s = 0; s < panel.sets.size(); ++s) {
        const SetState& set = panel.sets[s];
        rows.push_back({std::to_string(s), set.bounds, true, set.hasChildList, set.eyeEnabled()});
        if (!set.expanded) {
            continue;
        }
        for (std::size_t l = 0; l < set.layers.size(); ++l) {
            rows.push_back({std::to_string(s) + "/" + std::to_string(l), set.layers[l].bounds,
                            false, false, false});
        }
    }
    return rows;
}

// Rows are tested against 0..this height because their bounds are relative to the visible area.
int listHeight(const PanelState& panel) {
    return panel.listBounds.bottom - panel.listBounds.top;
}

// hostsim clicks a row whose middle shows, and presses or drags one shown whole.
bool middleShows(const PanelState& panel, const Row& row) {
    // Example: a row from -8 to 12 has middle 2, so it counts as clickable, but its top is above
    // 0, so wholeShows rejects it for presses and drags.
    const int middle = (row.bounds.top + row.bounds.bottom) / 2;
    return middle >= 0 && middle < listHeight(panel);
}

bool wholeShows(const PanelState& panel, const Row& row) {
    return row.bounds.top >= 0 && row.bounds.bottom <= listHeight(panel);
}

// Rebuilds the rows from the panel on every call and keeps list order.
std::vector<Row> rowsWhere(const PanelState& panel, const std::function<bool(const Row&)>& keep) {
    std::vector<Row> kept;
    for (const Row& row : rowsOf(panel)) {
        if (keep(row)) {
            kept.push_back(row);
        }
    }
    return kept;
}

// Returns "" when times is zero or negative.
std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int n = 0; n < times; ++n) {
        text += piece;
    }
    return text;
}

} // namespace

// Each call advances the state and mixes it, so a given seed always yields the same sequence, and
// with it the same run for the same worlds.
uint64_t Random::next() {
    // splitmix64
    uint64_t z = (mState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::below(int bound) {
    // A bound below 1 returns 0 without drawing, so the sequence does not advance; otherwise the
    // result lies in 0..bound-1.
    return bound < 1 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(bound));
}

bool Random::chance(int percent) {
    // Always draws once; since below(100) lies in 0..99, chance(0) is never true and chance(100)
    // always is.
    return below(100) < percent;
}

std::string relativePath(const std::string& path) {
    // Empty and relative paths come back unchanged. Absolute ones are made relative to the current
    // directory lexically, without touching the disk, so save and open lines name files relative
    // to where the run works.
    if (path.empty()) {
        return path;
    }
    const fs::path absolute(path);
    if (!absolute.is_absolute()) {
        return path;
    }
    return absolute.lexically_relative(fs::current_path()).string();
}

// The seed fixes every later draw: two makers with the same seed, fed the same worlds, produce the
// same gestures.
GestureMaker::GestureMaker(uint64_t seed) : mRandom(seed) {}

// Makes the folders that saves and exports write into and the art files that place-art picks from.
// art/missing.png is not made here, so placing it meets a missing file; the two photos share a
// file name in different folders.
Gesture GestureMaker::setup() {
    Gesture gesture;
    gesture.kind = "setup";
    gesture.lines = {
        "make-folder docs",
        "make-folder out",
        "make-file art/a/photo.png \"photo from a\"",
        "make-file art/b/photo.png \"photo from b\"",
        "make-file art/logo.svg \"<svg/>\"",
        "add-presets Proof Hand-outs",
        "show-panel",
    };
    return gesture;
}

// Document gestures are always gathered. Layer gestures need a current document, and the set,
// list, export and print gestures also need the panel to show.
Gesture GestureMaker::next(const World& world) {
    std::vector<Choice> choices;
    documentGestures(world, choices);
    if (world.currentDocument() != nullptr) {
        layerGestures(world, choices);
        if (world.panel.shown) {
            setGestures(world, choices);
            listGestures(world, choices);
            exportGestures(world, choices);
            printGestures(world, choices);
        }
    }
    // A panel-window gesture is added on either branch, so choices is never empty and the draw
    // below always has a positive total. While the panel is hidden its weight is 6, so the run
    // soon shows it again.
    if (!world.panel.shown) {
        choices.push_back({6, [] { return Gesture{"panel-window", {}, {"show-panel"}}; }});
    } else {
        choices.push_back({1, [] {
                               return Gesture{"panel-window", {}, {"menu Window/Marigold"}};
                           }});
        choices.push_back(
            {1, [this] {
                 // Width falls in 180..419 and height in 150..699.
                 const int width = 180 + mRandom.below(240);
                 const int height = 150 + mRandom.below(550);
                 return Gesture{"resize",
                                {},
                                {"resize " + std::to_string(width) + " " + std::to_string(height)}};
             }});
    }
    // Weighted draw: at falls in 0..total-1 and walks down the weights. Example: weights 10, 2 and
    // 6 give total 18; at 13 passes the first (13-10=3) and the second (3-2=1), and 1 < 6 picks
    // the third.
    int total = 0;
    for (const Choice& choice : choices) {
        total += choice.weight;
    }
    int at = mRandom.below(total);
    // Only a fallback: since at < total, the loop always picks a choice.
    const Choice* chosen = &choices.back();
    for (const Choice& choice : choices) {
        if (at < choice.weight) {
            chosen = &choice;
            break;
        }
        at -= choice.weight;
    }
    Gesture gesture = chosen->make();
    // These kinds may write or replace .ai files, so the next openableFiles call rescans the disk;
    // other kinds leave the cache as it is.
    static const std::vector<std::string> kWriters = {"save", "reopen", "export", "print"};
    if (std::find(kWriters.begin(), kWriters.end(), gesture.kind) != kWriters.end()) {
        mFilesStale = true;
    }
    return gesture;
}

// Names a person might give a set: short ones that collide, the default ones, the empty one,
// names at and past the limits of a duplicate's suffix and of a set name, characters outside
// the basic plane, and names that look like paths.
std::string GestureMaker::setName() {
    static const std::vector<std::string> kShort = {
        "Front",   "Back",      "Front 2",    "A_set", "B_set",          "A_set copy", "<set>",
        "Z99_set", "Layer set", "say \"hi\"", "#1",    "Ébauche",        "日本語",     "🌼 Marigold",
        "a/b",     "..",        ".",          "../up", "Front copy copy"};
    // Draw 0 (one in ten) gives the empty name, 1 gives a run of one letter at a drawn length, 2
    // gives the long name ending in a flower, and 3 to 9 (seven in ten) give one of the short
    // names.
    switch (mRandom.below(10)) {
    case 0:
        return "";
    case 1: {
        static const std::vector<int> kLengths = {244, 245, 246, 250, 254, 255, 256, 300};
        const int length = mRandom.pick(kLengths);
        return repeat(mRandom.chance(50) ? "x" : "y", length);
    }
    case 2:
        // A character of two units that a cut at 255 units would split.
        return repeat("a", 254) + "🌼";
    default:
        return mRandom.pick(kShort);
    }
}

std::string GestureMaker::layerTitle() {
    // mLayers rises on every call and the number ends the title or is followed by a space, so
    // titles never repeat within one maker. Each of the three decorated forms comes one time in
    // twelve.
    const std::string base = "L" + std::to_string(++mLayers);
    switch (mRandom.below(12)) {
    case 0:
        return base + " " + repeat("t", 300);
    case 1:
        return base + " 🌼";
    case 2:
        return base + " with spaces";
    default:
        return base;
    }
}

// The layers chosen in a set dialog: what it proposes (none given), none, or some of the list.
std::vector<std::string> GestureMaker::layerChoice(const World& world, bool allowKeep) {
    // Needs a current document. The 30 percent branch returns no words, so no select step is
    // queued. Otherwise each position joins with 40 percent: with 3 layers, draws taking 0 and 2
    // give "0,2", and taking none, or having no layers, gives "none".
    const std::size_t count = world.currentDocument()->layers.size();
    if (allowKeep && mRandom.chance(30)) {
        return {};
    }
    std::string positions;
    for (std::size_t n = 0; n < count; ++n) {
        if (mRandom.chance(40)) {
            positions += (positions.empty() ? "" : ",") + std::to_string(n);
        }
    }
    return {"select", "4", positions.empty() ? "none" : positions};
}

std::string GestureMaker::freeDocumentFile(const World& world, const std::string& base) {
    // Only a trailing ".ai" is stripped: "D1.ai" gives the stem "D1", while "x.ai.bak" stays
    // whole.
    std::string stem = base;
    const auto dot = stem.rfind(".ai");
    if (dot != std::string::npos && dot + 3 == stem.size()) {
        stem.resize(dot);
    }
    // Tries stem.ai, stem-1.ai, stem-2.ai and so on; the first name not held by another open
    // document wins, and the current document may keep its own. Example: if D1.ai belongs to
    // another open document, docs/D1-1.ai is returned. Files on disk are not checked.
    for (int n = 0;; ++n) {
        const std::string name = stem + (n == 0 ? "" : "-" + std::to_string(n)) + ".ai";
        const DocumentState* open = world.document(name);
        if (open == nullptr || open == world.currentDocument()) {
            return "docs/" + name;
        }
    }
}

std::vector<std::string> GestureMaker::openableFiles(const World& world) {
    // The scan runs only after a writing gesture has marked the cache stale; otherwise the cached
    // list is reused.
    if (mFilesStale) {
        mFiles.clear();
        // An error ends the walk of a folder without throwing, so a missing docs or out folder
        // simply adds no files.
        std::error_code error;
        for (const char* folder : {"docs", "out"}) {
            for (auto it = fs::recursive_directory_iterator(folder, error);
                 !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
                if (it->path().extension() == ".ai" && it->is_regular_file(error)) {
                    mFiles.push_back(it->path().string());
                }
            }
        }
        // Sorting makes the list independent of directory order, so the same seed picks the same
        // file.
        std::sort(mFiles.begin(), mFiles.end());
        mFilesStale = false;
    }
    std::vector<std::string> files;
    // A file whose file name world.document finds among the open documents is left out, so an open
    // gesture does not name a document already open.
    for (const std::string& file : mFiles) {
        if (world.document(fs::path(file).filename().string()) == nullptr) {
            files.push_back(file);
        }
    }
    return files;
}

void GestureMaker::documentGestures(const World& world, std::vector<Choice>& choices) {
    const int open = static_cast<int>(world.documents.size());
    const std::vector<std::string> files = openableFiles(world);
    if (open < kMaxDocuments) {
        // New and open weigh more while nothing is open, so the run soon has a document to work
        // on.
        choices.push_back({open == 0 ? 10 : 2, [this, &world] { return newDocument(world); }});
    }
    if (!files.empty() && open < kMaxDocuments) {
        // The file list is captured by value, since the local vector ends with this call.
        choices.push_back({open == 0 ? 5 : 2, [this, files] {
                               const std::string file = mRandom.pick(files);
                               return Gesture{"open", {}, {"open " + quoteWord(file)}};
                           }});
    }
    const DocumentState* current = world.currentDocument();
    if (current == nullptr) {
        return;
    }
    // Switching needs another document, so it is offered only with more than one open; others then
    // holds at least one name.
    if (open > 1) {
        choices.push_back(
            {3, [this, &world] {
                 std::vector<std::string> others;
                 for (const auto& document : world.documents) {
                     if (&document != world.currentDocument()) {
                         others.push_back(document.name);
                     }
                 }
                 return Gesture{"switch", {}, {"switch " + quoteWord(mRandom.pick(others))}};
             }});
    }
    // Close may target any open document, not only the current one.
    choices.push_back({2, [this, &world] {
                           const auto& document = mRandom.pick(world.documents);
                           return Gesture{"close", {}, {"close " + quoteWord(document.name)}};
                       }});
    choices.push_back(
        {2, [this, &world] {
             const DocumentState* document = world.currentDocument();
             // With a file of its own, the document is saved in place 70 percent of the time;
             // otherwise it is saved under a free name in docs/. Without a file, the draw is
             // skipped by the short-circuit.
             const bool own = !document->filePath.empty() && mRandom.chance(70);
             return Gesture{"save",
                            {},
                            {own ? std::string("save")
                                 : "save " + quoteWord(freeDocumentFile(world, document->name))}};
         }});
    choices.push_back({3, [this, &world] { return saveAndReopen(world); }});
}

Gesture GestureMaker::newDocument(const World& world) {
    std::string name;
    // Skips names already open: if D3 is open when the counter reaches it, D4 is tried next.
    do {
        name = "D" + std::to_string(++mDocuments);
    } while (world.document(name) != nullptr);
    std::vector<std::string> words = {"new-document", name};
    std::vector<std::string> hidden;
    // One document in ten starts with no layers; the rest get 1 to 6.
    const int layers = mRandom.chance(10) ? 0 : 1 + mRandom.below(6);
    for (int n = 0; n < layers; ++n) {
        const std::string title = layerTitle();
        words.push_back(quoteWord(title));
        if (mRandom.chance(30)) {
            hidden.push_back(title);
        }
    }
    // The hidden flags follow all the titles, giving e.g. new-document D2 L1 L2 --hidden L2.
    for (const auto& title : hidden) {
        words.push_back("--hidden");
        words.push_back(quoteWord(title));
    }
    return Gesture{"new-document", {}, {join(words)}};
}

// Saved (to its own file, or to a new one in docs/), closed and opened again.
Gesture GestureMaker::saveAndReopen(const World& world) {
    const DocumentState* document = world.currentDocument();
    Gesture gesture{"reopen", {}, {}};
    std::string file = relativePath(document->filePath);
    // A document without a file, and one in five of those with one, is saved under a new name in
    // docs/. The reopen then opens whichever file the save wrote.
    if (file.empty() || mRandom.chance(20)) {
        file = freeDocumentFile(world, document->name);
        gesture.lines.push_back("save " + quoteWord(file));
    } else {
        gesture.lines.push_back("save");
    }
    gesture.lines.push_back("close");
    gesture.lines.push_back("open " + quoteWord(file));
    return gesture;
}

void GestureMaker::layerGestures(const World& world, std::vector<Choice>& choices) {
    const DocumentState& document = *world.currentDocument();
    const int count = static_cast<int>(document.layers.size());
    if (count < kMaxLayers) {
        // The position is drawn from 0..count, one past the last position included; 40 percent of
        // the lines give no position.
        choices.push_back({4, [this, count] {
                               std::string line = "add-layer " + quoteWord(layerTitle());
                               if (mRandom.chance(60)) {
                                   line += " " + std::to_string(mRandom.below(count + 1));
                               }
                               return Gesture{"add-layer", {}, {line}};
                           }});
    }
    if (count == 0) {
        return;
    }
    // Each call draws a fresh layer, so each line names a layer independently. It is built only
    // when count > 0, so the list it picks from is never empty.
    auto title = [this, &document] {
        return quoteWord(host::toUtf8(mRandom.pick(document.layers).title));
    };
    choices.push_back({2, [title] {
                           return Gesture{"delete-layer", {}, {"delete-layer " + title()}};
                       }});
    choices.push_back({2, [this, title] {
                           return Gesture{"rename-layer",
                                          {},
                                          {"rename " + title() + " " + quoteWord(layerTitle())}};
                       }});
    choices.push_back(
        {3, [this, title, count] {
             return Gesture{"move-layer",
                            {},
                            {"move-layer " + title() + " " + std::to_string(mRandom.below(count))}};
         }});
    choices.push_back({7, [title] { return Gesture{"toggle-layer", {}, {"toggle " + title()}}; }});
    choices.push_back({1, [this, title] {
                           // Lock or unlock is drawn without looking at the layer's current state.
                           return Gesture{"lock-layer",
                                          {},
                                          {(mRandom.chance(50) ? "lock " : "unlock ") + title()}};
                       }});
    choices.push_back({1, [this, title] {
                           static const std::vector<std::string> kFiles = {
                               "art/a/photo.png", "art/b/photo.png", "art/logo.svg",
                               "art/missing.png"};
                           return Gesture{"place-art",
                                          {},
                                          {(mRandom.chance(50) ? "place " : "place-raster ") +
                                           title() + " " + mRandom.pick(kFiles)}};
                       }});
}

Gesture GestureMaker::newSet(const World& world, bool fromMenu) {
    // Confirm is drawn before the name and the layers; changing the order of draws changes every
    // later gesture for a given seed.
    const bool confirm = mRandom.chance(85);
    std::vector<std::string> steps = {"answer-modal"};
    if (mRandom.chance(70)) {
        // The name is typed 70 percent of the time; otherwise the field is left as the dialog
        // shows it.
        steps.insert(steps.end(), {"type", "6", quoteWord(setName())});
    }
    for (const auto& word : layerChoice(world, true)) {
        steps.push_back(word);
    }
    steps.insert(steps.end(), {"click", confirm ? "1" : "2"});
    // The args tell the checks whether the dialog was confirmed. The answer line comes before the
    // line that opens the dialog, since answers are queued ahead of what will ask.
    return Gesture{"new-set",
                   {confirm ? "ok" : "cancel"},
                   {join(steps), fromMenu ? "panel-menu 1" : "click 1"}};
}

Gesture GestureMaker::editSet(const World& world) {
    // Same shape as newSet, but the name is typed half the time, and the dialog is always opened
    // by menu entry 2, which setGestures checks first.
    const bool confirm = mRandom.chance(85);
    std::vector<std::string> steps = {"answer-modal"};
    if (mRandom.chance(50)) {
        steps.insert(steps.end(), {"type", "6", quoteWord(setName())});
    }
    for (const auto& word : layerChoice(world, true)) {
        steps.push_back(word);
    }
    steps.insert(steps.end(), {"click", confirm ? "1" : "2"});
    return Gesture{"edit-set", {confirm ? "ok" : "cancel"}, {join(steps), "panel-menu 2"}};
}

Gesture GestureMaker::renameSet(bool fromMenu) {
    // No layer step here; a name is typed 85 percent of the time. The dialog is opened by button 3
    // or menu entry 5, and setGestures checks each first.
    const bool confirm = mRandom.chance(85);
    std::vector<std::string> steps = {"answer-modal"};
    if (mRandom.chance(85)) {
        steps.insert(steps.end(), {"type", "4", quoteWord(setName())});
    }
    steps.insert(steps.end(), {"click", confirm ? "1" : "2"});
    return Gesture{"rename-set",
                   {confirm ? "ok" : "cancel"},
                   {join(steps), fromMenu ? "panel-menu 5" : "click 3"}};
}

void GestureMaker::setGestures(const World& world, std::vector<Choice>& choices) {
    const PanelState& panel = world.panel;
    // An entry missing from the map counts as disabled, so an item the panel never reported is
    // never used.
    auto menu = [&panel](int32_t entry) {
        const auto found = panel.menuEnabled.find(entry);
        return found != panel.menuEnabled.end() && found->second;
    };
    auto button = [&panel](int32_t item) {
        const auto found = panel.buttonEnabled.find(item);
        return found != panel.buttonEnabled.end() && found->second;
    };
    // Only the gestures that add a set are capped; edit, delete, rename, undo and redo stay
    // available at the ceiling.
    if (static_cast<int>(panel.sets.size()) < kMaxSets) {
        if (button(1)) {
            choices.push_back({8, [this, &world] { return newSet(world, false); }});
        }
        if (menu(1)) {
            choices.push_back({2, [this, &world] { return newSet(world, true); }});
        }
        if (menu(3)) {
            choices.push_back({3, [] { return Gesture{"duplicate", {}, {"panel-menu 3"}}; }});
        }
    }
    if (menu(2)) {
        choices.push_back({4, [this, &world] { return editSet(world); }});
    }
    if (menu(4)) {
        choices.push_back({2, [] { return Gesture{"delete-sets", {}, {"panel-menu 4"}}; }});
    }
    if (button(7)) {
        choices.push_back({3, [] { return Gesture{"delete", {}, {"click 7"}}; }});
    }
    if (button(3)) {
        choices.push_back({3, [this] { return renameSet(false); }});
    }
    if (menu(5)) {
        choices.push_back({1, [this] { return renameSet(true); }});
    }
    if (button(5)) {
        choices.push_back({5, [] { return Gesture{"undo", {}, {"click 5"}}; }});
    }
    if (button(6)) {
        choices.push_back({8, [] { return Gesture{"redo", {}, {"click 6"}}; }});
    }
}

void GestureMaker::listGestures(const World& world, std::vector<Choice>& choices) {
    const PanelState& panel = world.panel;
    // Clicks need only a row's middle to show; eyes, drags and presses need the whole row.
    const auto clickable =
        rowsWhere(panel, [&panel](const Row& row) { return middleShows(panel, row); });
    const auto whole =
        rowsWhere(panel, [&panel](const Row& row) { return wholeShows(panel, row); });
    std::vector<Row> eyes, wholeSets;
    for (const Row& row : whole) {
        if (row.isSet) {
            wholeSets.push_back(row);
            // A set with an enabled eye always joins. One with a disabled eye joins one time in
            // ten, and that draw happens here, while gathering, even when another choice wins.
            if (row.eyeEnabled || mRandom.chance(10)) {
                eyes.push_back(row);
            }
        }
    }
    if (!eyes.empty()) {
        choices.push_back({10, [this, eyes] {
                               const Row& row = mRandom.pick(eyes);
                               return Gesture{"eye", {row.path}, {"click-beside 11 " + row.path}};
                           }});
    }
    std::vector<Row> wholeLayers;
    for (const Row& row : whole) {
        if (!row.isSet) {
            wholeLayers.push_back(row);
        }
    }
    // Beside a layer row stands its icon, which does nothing when clicked.
    if (!wholeLayers.empty()) {
        choices.push_back(
            {1, [this, wholeLayers] {
                 const Row& row = mRandom.pick(wholeLayers);
                 return Gesture{"beside", {row.path}, {"click-beside 11 " + row.path}};
             }});
    }
    if (!clickable.empty()) {
        choices.push_back(
            {12, [this, clickable] {
                 static const std::vector<std::string> kOthers = {" option", " space", " tab",
                                                                  " caps-lock", " double"};
                 const Row& row = mRandom.pick(clickable);
                 // 0-49 gives no modifier, 50-71 command, 72-87 shift, and 88-99 one of the five
                 // others.
                 const int roll = mRandom.below(100);
                 const std::string modifier = roll < 50   ? ""
                                              : roll < 72 ? " command"
                                              : roll < 88 ? " shift"
                                                          : mRandom.pick(kOthers);
                 return Gesture{"select", {}, {"click-entry 11 " + row.path + modifier}};
             }});
        // Prefers set rows and falls back to a layer row only when no set row is clickable.
        choices.push_back({4, [this, clickable] {
                               std::vector<Row> sets;
                               for (const Row& row : clickable) {
                                   if (row.isSet) {
                                       sets.push_back(row);
                                   }
                               }
                               const Row& row =
                                   sets.empty() ? mRandom.pick(clickable) : mRandom.pick(sets);
                               return Gesture{"expand", {}, {"expand 11 " + row.path}};
                           }});
    }
    if (!panel.sets.empty()) {
        choices.push_back({3, [this] {
                               // One scroll in ten goes 100 rows either way; the rest go -5..5
                               // rows, 0 included.
                               const int rows = mRandom.chance(10)
                                                    ? (mRandom.chance(50) ? 100 : -100)
                                                    : mRandom.below(11) - 5;
                               return Gesture{"scroll", {}, {"scroll 11 " + std::to_string(rows)}};
                           }});
    }
    if (!wholeSets.empty()) {
        choices.push_back(
            {7, [this, whole, wholeSets, &panel] {
                 const Row& from = mRandom.pick(wholeSets);
                 std::string to;
                 const int roll = mRandom.below(100);
                 // 70 percent target a whole set row (possibly the dragged one), 10 percent any
                 // whole row including layers, 10 percent item 7, and the rest a point.
                 if (roll < 70) {
                     to = mRandom.pick(wholeSets).path;
                 } else if (roll < 80) {
                     to = mRandom.pick(whole).path;
                 } else if (roll < 90) {
                     to = "item 7";
                 } else {
                     // Above the list, over the buttons, or below it.
                     const int v = mRandom.chance(50) ? 40 : panel.listBounds.bottom + 5;
                     to = std::to_string(v) + "," + std::to_string(20 + mRandom.below(150));
                 }
                 const std::string modifier = mRandom.chance(5) ? " option" : "";
                 return Gesture{"drag", {}, {"drag 11 " + from.path + " " + to + modifier}};
             }});
        // Registered only when a whole set row exists, which heldDrag needs for the row it
        // presses.
        choices.push_back({2, [this, &world] { return heldDrag(world); }});
    }
}

Gesture GestureMaker::heldDrag(const World& world) {
    const PanelState& panel = world.panel;
    // Recomputes the same whole rows that listGestures saw, since the panel has not changed within
    // this call to next, so sets is not empty.
    const auto whole =
        rowsWhere(panel, [&panel](const Row& row) { return wholeShows(panel, row); });
    std::vector<Row> sets;
    for (const Row& row : whole) {
        if (row.isSet) {
            sets.push_back(row);
        }
    }
    const Row& from = mRandom.pick(sets);
    Gesture gesture{"held-drag", {}, {"press 11 " + from.path}};
    // Away from the pressed row, so that the drag starts: another row, or above or below the
    // list, where it scrolls.
    const int roll = mRandom.below(100);
    // 60 percent move over a whole row, 20 percent 4 above the list's top, and 20 percent 4 below
    // its bottom.
    if (roll < 60) {
        gesture.lines.push_back("move-pointer 11 " + mRandom.pick(whole).path);
    } else if (roll < 80) {
        gesture.lines.push_back("move-pointer 11 " + std::to_string(panel.listBounds.top - 4) +
                                ",100");
    } else {
        gesture.lines.push_back("move-pointer 11 " + std::to_string(panel.listBounds.bottom + 4) +
                                ",100");
    }
    const DocumentState& document = *world.currentDocument();
    std::vector<std::string> others;
    for (const auto& open : world.documents) {
        if (&open != &document) {
            others.push_back(open.name);
        }
    }
    // The branches fall through on their conditions. With no other document open, a draw below 45
    // closes instead; with no layers, draws from 65 to 74 add a layer, and draws of 85 or more
    // queue nothing between the move and the release.
    const int change = mRandom.below(100);
    if (change < 45 && !others.empty()) {
        gesture.lines.push_back("switch " + quoteWord(mRandom.pick(others)));
    } else if (change < 55) {
        gesture.lines.push_back("close");
    } else if (change < 65 && static_cast<int>(world.documents.size()) < kMaxDocuments) {
        std::string name;
        do {
            // Same name search as newDocument, sharing the counter.
            name = "D" + std::to_string(++mDocuments);
        } while (world.document(name) != nullptr);
        gesture.lines.push_back("new-document " + name + " " + quoteWord(layerTitle()));
    } else if (change < 75 && !document.layers.empty()) {
        gesture.lines.push_back("delete-layer " +
                                quoteWord(host::toUtf8(mRandom.pick(document.layers).title)));
    } else if (change < 85) {
        gesture.lines.push_back("add-layer " + quoteWord(layerTitle()));
    } else if (!document.layers.empty()) {
        gesture.lines.push_back("toggle " +
                                quoteWord(host::toUtf8(mRandom.pick(document.layers).title)));
    }
    // Released over a point of the list, over the Delete button, or beside the list.
    const int at = mRandom.below(100);
    std::string to;
    if (at < 70) {
        // v lies in top+2..bottom-3. When the height is 5 or less, below returns 0 and v is top+2.
        const int v = panel.listBounds.top + 2 + mRandom.below(listHeight(panel) - 4);
        to = std::to_string(v) + ",100";
    } else if (at < 85) {
        to = "item 7";
    } else {
        to = std::to_string(panel.listBounds.bottom + 5) + ",100";
    }
    gesture.lines.push_back("release 11 " + to);
    return gesture;
}

Gesture GestureMaker::exportSets(const World& world) {
    // exportGestures registers this only when one of entries 7..10 is enabled, so commands is
    // never empty.
    std::vector<int32_t> commands;
    for (int32_t command = 7; command <= 10; ++command) {
        const auto found = world.panel.menuEnabled.find(command);
        if (found != world.panel.menuEnabled.end() && found->second) {
            commands.push_back(command);
        }
    }
    const std::string command = std::to_string(mRandom.pick(commands));
    Gesture gesture{"export", {command}, {}};
    std::string folder;
    bool fresh = false;
    const int roll = mRandom.below(100);
    // The chooser gives a folder that exists, nothing, or a cancel; the save of the copy may be
    // cancelled, fail, or be written in another format the person picked.
    if (roll < 60 || (roll < 75 && mFolders == 0)) {
        folder = "out/e" + std::to_string(++mFolders);
        fresh = true;
        gesture.lines.push_back("make-folder " + folder);
    } else if (roll < 75) {
        // Reuses one of out/e1..out/e<mFolders>.
        folder = "out/e" + std::to_string(1 + mRandom.below(mFolders));
    } else if (roll < 90) {
        gesture.args.push_back("");
        gesture.lines.push_back("answer-folder cancel");
    } else {
        gesture.args.push_back("");
        gesture.lines.push_back("answer-folder \"\"");
    }
    if (!folder.empty()) {
        gesture.args.push_back(folder);
        gesture.lines.push_back("answer-folder " + folder);
        // In a folder used before, the copy's name may be taken: the export then stops before
        // the save, and an answer for the save would be left unused.
        const int drawn = mRandom.below(100);
        // drawn is taken even for a reused folder, so the number of draws does not depend on the
        // branch. Reused folders get 100 and queue no answer. For a fresh folder: 0-9 stop, 10-13
        // a numeric code, 14-18 SVG, 19-23 PDF, and 24-99 nothing.
        const int answer = fresh ? drawn : 100;
        if (answer < 10) {
            gesture.lines.push_back("answer-action adobe_saveACopyAs STOP");
        } else if (answer < 14) {
            gesture.lines.push_back("answer-action adobe_saveACopyAs 1234");
        } else if (answer < 19) {
            gesture.lines.push_back("answer-format \"SVG File Format\"");
        } else if (answer < 24) {
            gesture.lines.push_back("answer-format \"PDF File Format\"");
        }
    }
    // The menu action goes last, after every answer it will consume.
    gesture.lines.push_back("panel-menu " + command);
    return gesture;
}

// The Print settings dialog confirmed or cancelled; a document without a file is saved first,
// which the person may decline; a job may be cancelled or fail, and so may the close after the
// run. The arguments tell the checks which sets are printed, how many copies, and how it ends.
Gesture GestureMaker::printSets(const World& world, const std::string& route) {
    const PanelState& panel = world.panel;
    Gesture gesture{"print", {}, {}};
    std::string command = route;
    // The popup route picks its command through a queued popup answer; the menu routes use their
    // own entry.
    if (route == "popup") {
        int selectedLayers = 0;
        for (const SetState& set : panel.sets) {
            selectedLayers += set.selected ? static_cast<int>(set.layers.size()) : 0;
        }
        const int roll = mRandom.below(100);
        std::string v;
        // Entry 12 needs a selected set with layers; without one, draws below 40 fall to 13,
        // giving it 85 percent.
        if (roll < 40 && selectedLayers > 0) {
            command = "12";
            v = "16";
        } else if (roll < 85) {
            command = "13";
            v = "35";
        } else {
            command = "none";
            v = "3";
        }
        gesture.lines.push_back("answer-popup move " + v + " 100 release " + v + " 100");
    }
    int perPass = 0;
    for (const SetState& set : panel.sets) {
        // Counts the sets printed in one pass that have at least one layer: all for 13, the
        // selected ones for 12, none for "none". Example: three sets, two selected and one of
        // those empty, give 1 for 12.
        if ((command == "13" || (command == "12" && set.selected)) && !set.layers.empty()) {
            ++perPass;
        }
    }
    std::string copies;
    std::string ending = "none";
    // With "none", nothing else is queued and the args become {"none", "", "none"}.
    if (command != "none") {
        std::vector<std::string> steps = {"answer-modal"};
        if (mRandom.chance(30)) {
            steps.insert(steps.end(), {"select", "4", std::to_string(mRandom.below(2))});
        }
        if (mRandom.chance(70)) {
            // Copies is 1..3 when typed; otherwise the arg stays "", so the checks know no count
            // was entered.
            copies = std::to_string(1 + mRandom.below(3));
            steps.insert(steps.end(), {"type", "7", copies});
        }
        const bool confirm = mRandom.chance(85);
        steps.insert(steps.end(), {"click", confirm ? "1" : "2"});
        gesture.lines.push_back(join(steps));
        ending = confirm ? "complete" : "cancelled";
        // A confirmed print of a document without a file first asks for a save, whose answer is
        // queued here; declining it ends the gesture as "declined".
        if (confirm && world.currentDocument()->filePath.empty()) {
            if (mRandom.chance(20)) {
                gesture.lines.push_back("answer-save cancel");
                ending = "declined";
            } else {
                gesture.lines.push_back(
                    "answer-save " +
                    quoteWord(freeDocumentFile(world, world.currentDocument()->name)));
            }
        }
        if (ending == "complete") {
            const int answer = mRandom.below(100);
            // after lies in 0..perPass-1; when perPass is 0, below returns 0 without drawing. Both
            // draws happen on every complete print, whichever ending follows.
            const std::string after = std::to_string(mRandom.below(perPass));
            // 0-11 stops the job, 12-16 and 17-20 make it fail, 21-24 make the close fail, and
            // 25-99 leave it complete.
            if (answer < 12) {
                gesture.lines.push_back("answer-action ai11_print_plugin STOP after " + after);
                ending = "stopped:" + after;
            } else if (answer < 17) {
                gesture.lines.push_back("answer-action ai11_print_plugin PARM after " + after);
                ending = "failed:" + after;
            } else if (answer < 21) {
                gesture.lines.push_back("answer-action ai11_print_plugin 1234 after " + after);
                ending = "failed:" + after;
            } else if (answer < 25) {
                gesture.lines.push_back("answer-action adobe_closeDocument STOP");
                ending = "close-failed";
            }
        }
    }
    // The checks read the command, the copies typed ("" if none) and the ending.
    gesture.args = {command, copies, ending};
    // The action goes last, after every answer queued above.
    gesture.lines.push_back(route == "popup" ? "click 4" : "panel-menu " + route);
    return gesture;
}

void GestureMaker::printGestures(const World& world, std::vector<Choice>& choices) {
    // entry points to a string literal with static storage, so the captured pointer stays valid
    // when the lambda runs; stoi turns it into the map's key.
    const auto menu = world.panel.menuEnabled;
    for (const char* entry : {"12", "13"}) {
        const auto found = menu.find(std::stoi(entry));
        if (found != menu.end() && found->second) {
            choices.push_back({1, [this, &world, entry] { return printSets(world, entry); }});
        }
    }
    const auto button = world.panel.buttonEnabled.find(4);
    if (button != world.panel.buttonEnabled.end() && button->second) {
        choices.push_back({1, [this, &world] { return printSets(world, "popup"); }});
    }
}

void GestureMaker::exportGestures(const World& world, std::vector<Choice>& choices) {
    // Offers at most one export choice, with weight 3, however many of entries 7..10 are enabled;
    // exportSets then picks among them.
    for (int32_t command = 7; command <= 10; ++command) {
        const auto found = world.panel.menuEnabled.find(command);
        if (found != world.panel.menuEnabled.end() && found->second) {
            choices.push_back({3, [this, &world] { return exportSets(world); }});
            return;
        }
    }
}

} // namespace validator
