// Launch Services: opening a URL with the user's default handler. Here the system browser is
// started through "xdg-open" (never through a shell); tests put a recorder in its place.
#pragma once

#include "macos/CoreFoundation.h"

#include <functional>
#include <string>

constexpr OSStatus kLSLaunchFailedErr = -10810;        // the handler could not be started
constexpr OSStatus kLSApplicationNotFoundErr = -10814; // no handler program was found

// Opens `url` in the default browser. 0 once the handler has been started (its own success is
// not awaited); paramErr for a NULL URL or one without a scheme ("http:", "mailto:"...), which is
// refused before any program sees it; otherwise the opener's code. *launchedURL, when asked for,
// is set to NULL: which program handled the URL is not known here.
OSStatus LSOpenCFURLRef(CFURLRef url, CFURLRef* launchedURL);

namespace macos {

// Receives the URL's text (UTF-8) and answers what LSOpenCFURLRef returns.
using URLOpener = std::function<OSStatus(const std::string& url)>;

// Replaces the system browser (tests record the addresses instead of opening them). An empty
// opener restores the system browser, as ResetURLOpener does.
void SetURLOpener(URLOpener opener);
void ResetURLOpener();

} // namespace macos
