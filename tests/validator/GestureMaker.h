// Makes the gestures of a seeded random session, as a person would make them: looking at what
// the host and the panel show, choosing among what can be done there (an enabled button, a row
// in view, a layer of the current document), and queueing the answers for what will be asked.
// The same seed and the same states give the same gestures.
#pragma once

#include "Gesture.h"
#include "World.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace validator {

// A small generator of our own, so that a seed means the same gestures on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : mState(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}
    uint64_t next();
    int below(int bound); // 0 .. bound-1; 0 for a bound below 1
    bool chance(int percent);
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

private:
    uint64_t mState;
};

class GestureMaker {
public:
    explicit GestureMaker(uint64_t seed);

    // The folders and files every session starts with, and the panel shown.
    Gesture setup();
    Gesture next(const World& world);

private:
    struct Choice {
        int weight;
        std::function<Gesture()> make;
    };
    void documentGestures(const World& world, std::vector<Choice>& choices);
    void layerGestures(const World& world, std::vector<Choice>& choices);
    void setGestures(const World& world, std::vector<Choice>& choices);
    void listGestures(const World& world, std::vector<Choice>& choices);
    void exportGestures(const World& world, std::vector<Choice>& choices);

    Gesture newDocument(const World& world);
    Gesture saveAndReopen(const World& world);
    Gesture newSet(const World& world, bool fromMenu);
    Gesture editSet(const World& world);
    Gesture renameSet(bool fromMenu);
    Gesture exportSets(const World& world);

    std::string setName();
    std::string layerTitle();
    std::vector<std::string> layerChoice(const World& world, bool allowKeep);
    // A file name in docs/ for the current document that names no other open document.
    std::string freeDocumentFile(const World& world, const std::string& base);
    std::vector<std::string> openableFiles(const World& world) const;

    Random mRandom;
    int mDocuments = 0;
    int mLayers = 0;
    int mFolders = 0;
};

// A path under the current folder as a script gives it: relative, so that a replay in another
// folder finds its own files.
std::string relativePath(const std::string& path);

} // namespace validator
