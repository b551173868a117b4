#pragma once

#include <QString>

namespace gui {

// A setting is read from the environment variable of its name each time it is asked for, so a
// person or a test can change it without rebuilding; the caller keeps the one default.
QString setting(const char* name, const QString& fallback);

} // namespace gui
