#pragma once

#include <QUrl>

// The maker's download page, the one address that both Download and Help open. It is the
// setting MARIGOLD_DOWNLOAD_URL, with the default kept here.
QUrl downloadPage();
