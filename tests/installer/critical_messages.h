#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the critical messages written through Qt's message handler while it lives, instead of
// letting them reach the error output.
class CriticalMessages {
public:
    CriticalMessages();
    ~CriticalMessages();
    CriticalMessages(const CriticalMessages&) = delete;
    CriticalMessages& operator=(const CriticalMessages&) = delete;

    QStringList messages;

private:
    QtMessageHandler previous_;
};
