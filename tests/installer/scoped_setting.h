#pragma once

#include <QByteArray>

// A setting of the installer given a value while the object lives; the value it had before, or
// its absence, comes back with the object's end.
class ScopedSetting {
public:
    ScopedSetting(const char* name, const QByteArray& value)
        : name_(name), previous_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedSetting() {
        if (previous_.isNull()) {
            qunsetenv(name_);
        } else {
            qputenv(name_, previous_);
        }
    }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    const char* name_;
    QByteArray previous_;
};
