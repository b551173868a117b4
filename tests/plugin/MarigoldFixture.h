// A host with Marigold registered in-process, and what the plug-in tests look at: the panel
// window and its items, the plug-in's notifier registrations, the host's suites, and a
// recorder in place of the system browser.
#pragma once

#include "fixtures/HostFixture.h"
#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "host/Notifiers.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"
#include "sdk/SuiteNames.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Rectangles compared and printed in assertions; found by argument lookup, so global.
inline bool operator==(const ADMRect& a, const ADMRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
inline std::ostream& operator<<(std::ostream& out, const ADMRect& r) {
    return out << "{" << r.top << ", " << r.left << ", " << r.bottom << ", " << r.right << "}";
}

namespace marigold_test {

// The addresses the plug-in asked the system to open, in order, while the recorder lives.
class OpenedAddresses {
public:
    OpenedAddresses();
    ~OpenedAddresses();
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;

    const std::vector<std::string>& all() const { return mAddresses; }

private:
    std::vector<std::string> mAddresses;
};

// One suite acquired from the host for the test's own use, released when it goes.
template <typename Suite> class HostSuite {
public:
    HostSuite(host::Host& host, sdk::SuiteId id) : mHost(host), mId(id) {
        const void* table = nullptr;
        if (host.basicSuite()->AcquireSuite(id.name, id.version, &table) == 0) {
            mSuite = static_cast<const Suite*>(table);
        }
    }
    ~HostSuite() {
        if (mSuite != nullptr) {
            mHost.basicSuite()->ReleaseSuite(mId.name, mId.version);
        }
    }
    HostSuite(const HostSuite&) = delete;
    HostSuite& operator=(const HostSuite&) = delete;

    const Suite* operator->() const { return mSuite; }
    explicit operator bool() const { return mSuite != nullptr; }

private:
    host::Host& mHost;
    sdk::SuiteId mId;
    const Suite* mSuite = nullptr;
};

class MarigoldFixture : public fixtures::HostFixture {
protected:
    // Shuts the plug-in down and unloads it (the host's own shut-down when the host runs, else
    // message by message), then checks that every block of the host's memory it took is back.
    // A dialog run or a host prompt that found no answer fails the test, and so does a misuse
    // of the host's interface that the host logged, also at the plug-in's shut-down; a test
    // that makes one on purpose takes it from the log and checks it.
    void TearDown() override;
    // Fails the test for every misuse the host logged so far, then empties the log.
    void expectNoMisuse();
    // The misuses the host logged so far, in order; the log is emptied.
    std::vector<std::string> takeMisuse();

    // Registers the plug-in linked into the test and starts the application.
    void startMarigold();

    SPPluginRef plugin() const { return mPlugin; }
    // Registers the plug-in linked into the test with a bundle folder for its resources: the
    // built one, or a broken copy.
    SPPluginRef registerMarigold(const std::filesystem::path& bundle = MGD_BUNDLE_DIR);

    // The panel window, null when there is none.
    ADMDialogRef panel();
    host::ItemInfo panelItem(int32_t itemID);
    host::DialogInfo panelInfo();

    // The plug-in's registration of a notifier type, null handle when there is none.
    AINotifierHandle registeredHandle(const std::string& type);
    std::vector<std::string> registeredTypes(const std::string& owner);
    // What the plug-in answered the last time the host sent `type`.
    std::optional<ASErr> lastAnswer(const std::string& type);

    // Alert texts in the order they were shown.
    std::vector<std::string> alertTexts();

private:
    SPPluginRef mPlugin = nullptr;
};

// A bundle folder at `folder` holding the built bundle's resources without the parts named
// by JSON pointers (e.g. "/settings/helpURL", "/icons"): the smallest broken bundle for a
// failure case. In-process tests need no library in it.
void writeBundleWithout(const std::filesystem::path& folder,
                        const std::vector<std::string>& removed);

} // namespace marigold_test
