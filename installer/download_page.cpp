/*
 * Returns the download address from the MARIGOLD_DOWNLOAD_URL setting or its default.
 */
#include "download_page.h"

#include "gui/settings.h"

QUrl downloadPage() {
    return QUrl(gui::setting("MARIGOLD_DOWNLOAD_URL",
                             QStringLiteral("https://marigold.example.com/download/")));
}
