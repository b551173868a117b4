// The set list's drawing. Aligning the eye and layer icon items with their entries comes with
// the list model; for now an entry gets the host's own drawing.
#include "MgdPanel.h"

#include "kit/Suites.h"

void MgdPanel::HlstRootDrawProc(ADMListEntryRef entry, ADMDrawerRef drawer) {
    try {
        sADMListEntry->DefaultDraw(entry, drawer);
    } catch (...) {
        // Nothing may pass into the host.
    }
}
