// The layer records of stored sets that are held (MgdPanel::mStoredSetsHeld). They name layers
// by their index in the document, and the list's own records are rewritten at every change of
// the layers; held records are not, so they follow the document's layers here instead: each
// record keeps naming the layer it named when the document was read.
#pragma once

#include "sdk/Types.h"

#include <cstdint>
#include <vector>

class MgdHeldLayerRecords {
public:
    // Takes the layer each stored layer record of the current document names now. Records of a
    // version not known, or a layer entry that is not a block, cannot be read: nothing is taken
    // and they stay as stored. Answers 0 or the host's error (nothing taken then).
    ASErr Take();
    void Drop();
    // Writes the new index of every taken record whose layer moved, -1 for one whose layer is
    // gone; a record that named no layer becomes -1 once its index names one. Nothing is done
    // in another document. While the sets are held nothing else writes the block, so it is
    // written from the bytes taken or last written. *rewritten tells whether it was written.
    // 0 or the host's error.
    ASErr Follow(bool* rewritten);

private:
    AIDocumentHandle mDocument = nullptr;
    std::vector<AILayerHandle> mLayers; // one per whole record, null where it named none
    std::vector<uint8_t> mBlock;        // the block as taken or last written
};
