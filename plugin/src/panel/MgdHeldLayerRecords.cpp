#include "MgdHeldLayerRecords.h"

#include "MgdDocumentLayers.h"
#include "MgdPanel.h"
#include "storage/MgdDocSetDictionary.h"
#include "storage/MgdDocSetFormat.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <cstddef>
#include <utility>

namespace {

// Layer records are 12 bytes in every version known; another version may hold anything.
bool KnownVersion(const MgdDocInteger& version) {
    return version.present && version.sound &&
           (version.value == 1 || version.value == kMgdDocSetVersion);
}

} // namespace

void MgdHeldLayerRecords::Drop() {
    mDocument = nullptr;
    mLayers.clear();
    mBlock.clear();
}

ASErr MgdHeldLayerRecords::Take() {
    Drop();
    AIDocumentHandle document = nullptr;
    ASErr error = sAIDocument->GetDocument(&document);
    if (error != kNoErr) {
        return error;
    }
    MgdHeldDictionary held;
    if ((error = held.Obtain()) != kNoErr) {
        return error;
    }
    const MgdDocSetKeys keys = MgdMakeDocSetKeys();
    MgdDocInteger version;
    if ((error = MgdReadDocInteger(held.get(), keys.version, &version)) != kNoErr) {
        return error;
    }
    MgdDocBlock block;
    if (!KnownVersion(version) ||
        (error = MgdReadDocBlock(held.get(), keys.layerData, &block)) != kNoErr || !block.present ||
        !block.sound) {
        return error;
    }
    MgdDocumentLayers layers;
    if ((error = layers.Collect()) != kNoErr) {
        return error;
    }
    // Whatever the counts beside it say, each whole record names a layer by its index: the
    // records the reader left aside belong to sets it could not show, held all the same.
    std::vector<MgdDocLayerRecord> records;
    MgdDecodeLayerRecords(block.bytes, &records);
    for (const MgdDocLayerRecord& record : records) {
        const bool names = record.layerIndex >= 0 && record.layerIndex < layers.Count();
        mLayers.push_back(names ? layers.At(record.layerIndex) : nullptr);
    }
    mDocument = document;
    mBlock = std::move(block.bytes);
    return kNoErr;
}

ASErr MgdHeldLayerRecords::Follow(bool* rewritten) {
    *rewritten = false;
    if (mDocument == nullptr) {
        return kNoErr;
    }
    AIDocumentHandle document = nullptr;
    ASErr error = sAIDocument->GetDocument(&document);
    if (error != kNoErr || document != mDocument) {
        return error;
    }
    MgdDocumentLayers layers;
    if ((error = layers.Collect()) != kNoErr) {
        return error;
    }
    std::vector<MgdDocLayerRecord> records;
    MgdDecodeLayerRecords(mBlock, &records);
    MgdDocBytes block = mBlock;
    for (std::size_t record = 0; record < records.size(); ++record) {
        const int32_t was = records[record].layerIndex;
        int32_t now = was;
        if (mLayers[record] != nullptr) {
            now = MgdPanel::GetLayerNth(layers, mLayers[record]);
        } else if (was >= 0 && was < layers.Count()) {
            // Named no layer when read: it must not come to name one that was added since.
            now = -1;
        }
        if (now != was) {
            MgdPutLayerIndex(block, record, now);
        }
    }
    if (block == mBlock) {
        return kNoErr;
    }
    MgdHeldDictionary held;
    if ((error = held.Obtain()) != kNoErr ||
        (error = MgdWriteDocBlock(held.get(), MgdMakeDocSetKeys().layerData, block)) != kNoErr) {
        return error;
    }
    mBlock = std::move(block);
    *rewritten = true;
    return kNoErr;
}
