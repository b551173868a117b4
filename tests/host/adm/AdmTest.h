// What the dialog manager's tests share: a host with a tiny plug-in whose bundle holds the
// resources below, the ADM suites as the plug-in acquires them, and a log that the test's
// procedures (standing in for a plug-in's) write to.
#pragma once

#include "fixtures/HostFixture.h"
#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "sdk/ADMSuites.h"

#include <string>
#include <vector>

namespace admtest {

// A bundle with a floating dialog 400 ("Panel": picture button 1, hierarchy list 11 three
// rows high at {40, 20, 100, 206}, text 12), a modal dialog 500 ("Ask": buttons 1 "OK" and
// 2 "Cancel", list box 4 allowing several selected entries, text field 6, integer field 7,
// popup list 8, list box 9 allowing one), a popup 600 ("Rows": picture item 1), pictures 100
// and 101, icon 200 and menu 300 (1, 2, separator 6, 7).
extern const char* const kResources;

// What the test's procedures saw, in order.
std::vector<std::string>& log();

struct Suites {
    const ADMBasicSuite* basic = nullptr;
    const ADMDialogSuite* dialog = nullptr;
    const ADMItemSuite* item = nullptr;
    const ADMListSuite* list = nullptr;
    const ADMEntrySuite* entry = nullptr;
    const ADMHierarchyListSuite* hier = nullptr;
    const ADMListEntrySuite* listEntry = nullptr;
    const ADMNotifierSuite* notifier = nullptr;
    const ADMTrackerSuite* tracker = nullptr;
    const ADMIconSuite* icon = nullptr;
    const ADMDrawerSuite* drawer = nullptr;
};

// The suites of the live host, for the test's procedures.
const Suites& suites();

class AdmTest : public fixtures::HostFixture {
protected:
    // The host made with `procs` as its handing of entry procedures to child lists.
    explicit AdmTest(host::ChildListProcs procs = host::ChildListProcs::Own);
    ~AdmTest() override;

    // Writes a bundle folder with this resources file (none when `resources` is null) and
    // registers a plug-in for it.
    SPPluginRef makePlugin(const char* name, const char* resources);
    // The floating dialog 400, made with no init procedure, and shown.
    ADMDialogRef makePanel();
    // Entries with these texts appended to the list.
    void fill(ADMHierarchyListRef list, const std::vector<std::string>& texts);
    std::vector<std::string> texts(ADMHierarchyListRef list);

    host::DialogManager& dm() { return host().dialogs(); }
    host::DialogUser& user() { return host().dialogUser(); }
    const Suites& s() const { return suites(); }

    SPPluginRef mPlugin = nullptr;
};

// The floating dialog 400 shown, its hierarchy list 11 holding entries with these texts.
class PanelListTest : public AdmTest {
protected:
    using AdmTest::AdmTest;
    void makePanelList(const std::vector<std::string>& texts);
    ADMListEntryRef entry(int32_t index) { return s().hier->IndexEntry(mList, index); }

    ADMDialogRef mPanel = nullptr;
    ADMItemRef mItem = nullptr;
    ADMHierarchyListRef mList = nullptr;
};

std::u16string u16(const std::string& utf8);
std::string utf8(const std::u16string& text);
std::string text(const ADMListEntrySuite* suite, ADMListEntryRef entry);

} // namespace admtest
