/*
 * Takes one snapshot of the document's layers in three parallel forms: handles in document order,
 * one visibility byte per index, and handle-index pairs sorted by handle. The sorted pairs let
 * IndexOf use a binary search instead of walking the document. Nothing refreshes the snapshot by
 * itself; it reflects the document as of the last Collect.
 */
#include "MgdDocumentLayers.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

bool HandleBefore(const std::pair<AILayerHandle, int32_t>& a,
                  const std::pair<AILayerHandle, int32_t>& b) {
    // Handles compare as addresses; equal handles keep the lower index first.
    return std::less<AILayerHandle>()(a.first, b.first) ||
           (a.first == b.first && a.second < b.second);
}

} // namespace

ASErr MgdDocumentLayers::Collect() {
    mLayers.clear();
    mVisible.clear();
    mByHandle.clear();
    mVisibleCount = 0;
    int32_t count = 0;
    ASErr error = sAILayer->CountLayers(&count);
    if (error != kNoErr) {
        return error;
    }
    // A negative count reserves nothing, and the loop below does not run.
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    mLayers.reserve(size);
    mVisible.reserve(size);
    mByHandle.reserve(size);
    for (int32_t index = 0; index < count; ++index) {
        AILayerHandle layer = nullptr;
        error = sAILayer->GetNthLayer(index, &layer);
        ASBoolean visible = 0;
        if (error == kNoErr && layer != nullptr) {
            error = sAILayer->GetLayerVisible(layer, &visible);
        }
        // Assigning a fresh object also releases the storage reserved above.
        if (error != kNoErr) {
            *this = MgdDocumentLayers();
            return error;
        }
        // Stopping here keeps all three vectors the same length, so Count and the indexes stay in
        // step.
        if (layer == nullptr) {
            break;
        }
        mLayers.push_back(layer);
        mVisible.push_back(visible != 0 ? 1 : 0);
        mByHandle.emplace_back(layer, index);
        mVisibleCount += visible != 0 ? 1 : 0;
    }
    // The pairs are sorted only after they are filled, so each pair still carries its document
    // index.
    std::sort(mByHandle.begin(), mByHandle.end(), HandleBefore);
    return kNoErr;
}

int32_t MgdDocumentLayers::IndexOf(AILayerHandle layer) const {
    if (layer == nullptr) {
        return -1;
    }
    const auto found = std::lower_bound(mByHandle.begin(), mByHandle.end(),
                                        std::make_pair(layer, INT32_MIN), HandleBefore);
    return found != mByHandle.end() && found->first == layer ? found->second : -1;
}
