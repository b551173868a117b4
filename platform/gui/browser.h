#pragma once

class QUrl;

namespace gui {

// Asks the user's browser to open the address and returns at once. Nothing is reported back:
// whether a browser opened is the desktop's matter. Tests divert an address scheme to a recorder
// with QDesktopServices::setUrlHandler, so no browser starts.
void openUrl(const QUrl& address);

} // namespace gui
