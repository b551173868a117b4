// The maker's web site and help page. Their addresses are settings of the bundle, read once
// from the "settings" object of its resources file.
#pragma once

#include "sdk/Types.h"

enum class MgdMakerPage { WebSite, HelpPage };

// Opens the page in the user's browser. A setting that cannot be read is shown as an
// "Error: ..." alert and nothing opens (-1). Otherwise answers OpenURL's result.
ASErr MgdOpenMakerPage(MgdMakerPage page);

// Forgets the settings read, so that the next start-up reads them again from its bundle.
void MgdForgetMakerPages();
