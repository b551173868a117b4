#pragma once

#include <QString>
#include <QUrl>

#include <ostream>

// Lets test failures show Qt texts and addresses as text rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QUrl& address, std::ostream* out) {
    *out << address.toString().toStdString();
}
