/*
 * Collects Qt critical messages for the life of a CriticalMessages object and passes every other
 * kind to the handler installed before it. Qt takes a plain function pointer, so the capture-free
 * handler reaches the object through gCollector, which allows only one collector to be live at a
 * time.
 */
#include "critical_messages.h"

namespace {

CriticalMessages* gCollector = nullptr;

} // namespace

CriticalMessages::CriticalMessages() {
    gCollector = this;
    previous_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtCriticalMsg) {
                gCollector->messages.append(message);
            } else if (gCollector->previous_ != nullptr) {
                gCollector->previous_(type, context, message);
            }
        });
}

CriticalMessages::~CriticalMessages() {
    qInstallMessageHandler(previous_);
    gCollector = nullptr;
}
