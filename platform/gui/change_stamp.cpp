/*
 * Compares a change stamp with the coarse clock's time.
 */
#include "gui/change_stamp.h"

namespace gui {

bool changesWouldShow(const timespec& changed, const timespec& now) {
    if (changed.tv_nsec == 0) {
        // With whole seconds, a stamp at 10 counts as settled only when now reaches 13.
        return changed.tv_sec + 2 < now.tv_sec;
    }
    return changed.tv_sec < now.tv_sec ||
           (changed.tv_sec == now.tv_sec && changed.tv_nsec < now.tv_nsec);
}

} // namespace gui
