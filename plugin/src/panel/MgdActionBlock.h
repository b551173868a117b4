// An action parameter block for the host's actions, given back on every way out.
#pragma once

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"
#include "sdk/Types.h"

class MgdActionBlock {
public:
    MgdActionBlock() = default;
    ~MgdActionBlock() {
        if (mBlock != nullptr) {
            sAIActionManager->AIDeleteActionParamValue(mBlock);
        }
    }
    MgdActionBlock(const MgdActionBlock&) = delete;
    MgdActionBlock& operator=(const MgdActionBlock&) = delete;

    // Keeps no block when the host refuses one.
    ASErr Make() {
        AIActionParamValueRef made = nullptr;
        const ASErr error = sAIActionManager->AINewActionParamValue(&made);
        mBlock = error == kNoErr ? made : nullptr;
        return error;
    }
    AIActionParamValueRef Get() const { return mBlock; }
    // Gives the block back now and answers what the host answers.
    ASErr Dispose() {
        const AIActionParamValueRef block = mBlock;
        mBlock = nullptr;
        return sAIActionManager->AIDeleteActionParamValue(block);
    }

private:
    AIActionParamValueRef mBlock = nullptr;
};
