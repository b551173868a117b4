// One copy of a linked file made while an export copy is opened: the art first relinked to it,
// the file the art linked before, and the copy beside the document.
#pragma once

#include "kit/FilePath.h"
#include "sdk/Types.h"

struct MgdLinkInfo {
    AIArtHandle art = nullptr;
    ai::FilePath source;
    ai::FilePath copy;
};
