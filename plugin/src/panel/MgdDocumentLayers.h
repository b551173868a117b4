// The current document's layers as one walk found them: their order, their visibility, how
// many are visible, and each layer's index. An operation that looks layers up many times (the
// refresh, the eye, the set operations, the storage writer, the history) collects them once
// and asks here instead of walking the document for every lookup.
#pragma once

#include "sdk/Types.h"

#include <cstdint>
#include <utility>
#include <vector>

class MgdDocumentLayers {
public:
    // Walks the current document's layers, index 0 first, reading each one's visibility.
    // Answers the host's error of the count, of an n-th layer or of a visible test; what was
    // collected before an error is dropped. A null n-th layer ends the walk there.
    ASErr Collect();

    int32_t Count() const { return static_cast<int32_t>(mLayers.size()); }
    int32_t VisibleCount() const { return mVisibleCount; }
    // The index of the layer in the document's layer order, -1 when the document has no such
    // layer (or for null).
    int32_t IndexOf(AILayerHandle layer) const;
    AILayerHandle At(int32_t index) const { return mLayers[static_cast<std::size_t>(index)]; }
    bool IsVisible(int32_t index) const { return mVisible[static_cast<std::size_t>(index)] != 0; }

private:
    std::vector<AILayerHandle> mLayers;
    std::vector<uint8_t> mVisible;
    // Handle and index, ordered by handle for the lookup.
    std::vector<std::pair<AILayerHandle, int32_t>> mByHandle;
    int32_t mVisibleCount = 0;
};
