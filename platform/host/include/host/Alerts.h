// Alerts the plug-in shows: recorded in order, never shown as windows.
#pragma once

#include <string>
#include <vector>

namespace host {

struct Alert {
    enum class Kind { Error, Message };
    Kind kind;
    std::string text; // UTF-8 (a message alert's UTF-16 text converted)
};

class Alerts {
public:
    void error(std::string text);
    void message(std::u16string text);
    const std::vector<Alert>& all() const { return mAlerts; }
    void clear() { mAlerts.clear(); }

private:
    std::vector<Alert> mAlerts;
};

// Misuse of the host interface by a plug-in (an unknown handle, a suite at a version the host
// does not have, a dictionary never released): named by operation, so a test can see the fault.
class MisuseLog {
public:
    void record(std::string operation, std::string what);
    const std::vector<std::string>& entries() const { return mEntries; }
    void clear() { mEntries.clear(); }

private:
    std::vector<std::string> mEntries;
};

} // namespace host
