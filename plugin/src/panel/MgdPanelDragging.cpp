// Mouse handling on the set list's entries. Dragging sets comes with the list model; for now
// the host's own selection and expansion handling runs.
#include "MgdPanel.h"

#include "kit/Suites.h"

ASBoolean MgdPanel::HlstRootTrackerProc(ADMListEntryRef entry, ADMTrackerRef tracker) {
    try {
        return sADMListEntry->DefaultTrack(entry, tracker);
    } catch (...) {
        // Nothing may pass into the host.
        return 0;
    }
}
