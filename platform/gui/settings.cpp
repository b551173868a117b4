/*
 * Reads a setting from the environment; an unset or empty variable yields the fallback.
 */
#include "gui/settings.h"

#include <QtGlobal>

namespace gui {

QString setting(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

} // namespace gui
