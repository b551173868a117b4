/*
 * Records the alerts shown to the person and the plug-in misuse log; messages are turned from
 * UTF-16 into UTF-8, and each misuse entry reads "operation: what".
 */
#include "host/Alerts.h"

#include "host/Encoding.h"

#include <utility>

namespace host {

void Alerts::error(std::string text) {
    mAlerts.push_back(Alert{Alert::Kind::Error, std::move(text)});
}

void Alerts::message(std::u16string text) {
    mAlerts.push_back(Alert{Alert::Kind::Message, encoding::toUtf8(text)});
}

void MisuseLog::record(std::string operation, std::string what) {
    mEntries.push_back(std::move(operation) + ": " + std::move(what));
}

} // namespace host
