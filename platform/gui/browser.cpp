/*
 * Wraps QDesktopServices::openUrl and drops its boolean result.
 */
#include "gui/browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace gui {

void openUrl(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

} // namespace gui
