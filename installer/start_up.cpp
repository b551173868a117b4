/*
 * Start-up only requests windowMain::instance(), discarding the pointer it returns.
 */
#include "start_up.h"

#include "window_main.h"

void openMainWindow() {
    windowMain::instance();
}
