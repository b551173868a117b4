/*
 * Sets up the dialog manager's tests. The constructor clears the shared log, sets how child lists
 * get entry procedures, acquires each ADM suite into a file-level table that suites() hands to the
 * test's procedures, and registers a plug-in whose bundle holds kResources. The destructor empties
 * that table, so nothing later reaches suites of a host that is gone. Helpers make and show the
 * panel dialog, fill its hierarchy list and read entry texts back as UTF-8.
 */
#include "AdmTest.h"

#include "host/Alerts.h"
#include "host/Encoding.h"
#include "sdk/ErrorCodes.h"
#include "sdk/SuiteNames.h"

#include <filesystem>
#include <fstream>

namespace admtest {

// Item bounds read top, left, bottom, right: text 12 at [280, 0, 300, 206] ends at the panel's 300
// height and 206 width.
const char* const kResources = R"({
  "settings": {},
  "pictures": { "100": { "width": 17, "height": 20, "label": "eye off" },
                "101": { "width": 17, "height": 20, "label": "eye on" } },
  "icons": { "200": { "label": "panel icon" } },
  "menus": { "300": [ { "id": 1, "text": "New" }, { "id": 2, "text": "Edit" },
                      { "id": 6, "separator": true }, { "id": 7, "text": "Export" } ] },
  "dialogs": {
    "400": { "name": "Panel", "width": 206, "height": 300, "items": [
      { "id": 1, "kind": "pictureButton", "bounds": [0, 0, 20, 20], "picture": 100 },
      { "id": 11, "kind": "hierarchyList", "bounds": [40, 20, 100, 206], "multiSelect": true },
      { "id": 12, "kind": "textStatic", "bounds": [280, 0, 300, 206], "text": "status" } ] },
    "500": { "name": "Ask", "width": 300, "height": 200, "items": [
      { "id": 1, "kind": "button", "bounds": [160, 200, 180, 280], "text": "OK" },
      { "id": 2, "kind": "button", "bounds": [160, 100, 180, 180], "text": "Cancel" },
      { "id": 4, "kind": "listBox", "bounds": [10, 10, 110, 150], "multiSelect": true },
      { "id": 6, "kind": "textEdit", "bounds": [120, 10, 140, 290], "text": "start" },
      { "id": 7, "kind": "intEdit", "bounds": [140, 10, 160, 60], "text": "3" },
      { "id": 8, "kind": "popupList", "bounds": [170, 10, 190, 90] },
      { "id": 9, "kind": "listBox", "bounds": [10, 160, 70, 290] } ] },
    "600": { "name": "Rows", "width": 223, "height": 60, "items": [
      { "id": 1, "kind": "pictureStatic", "bounds": [0, 0, 60, 223], "picture": 100 } ] }
  }
})";

// A function-local static, so it exists before any procedure writes to it; each AdmTest
// constructor clears it.
std::vector<std::string>& log() {
    static std::vector<std::string> entries;
    return entries;
}

namespace {

// A member left null means that suite was not acquired.
Suites gSuites;

// Answers every selector with kNoErr and does nothing, so the plug-in itself takes no part in what
// the tests check.
ASErr QuietPluginMain(const char*, const char*, void*) {
    return kNoErr;
}

template <typename Suite> const Suite* acquire(host::Host& host, sdk::SuiteId id) {
    const void* table = nullptr;
    if (host.basicSuite()->AcquireSuite(id.name, id.version, &table) != kNoErr)
        return nullptr;
    // Released right after acquiring, yet the table pointer is kept in the suite table until the
    // fixture is destroyed; null comes back when the suite could not be acquired.
    host.basicSuite()->ReleaseSuite(id.name, id.version);
    return static_cast<const Suite*>(table);
}

} // namespace

const Suites& suites() {
    return gSuites;
}

AdmTest::AdmTest(host::ChildListProcs procs) {
    log().clear();
    options().childListProcs = procs;
    host::Host& h = host();
    gSuites.basic = acquire<ADMBasicSuite>(h, sdk::kADMBasicSuite);
    gSuites.dialog = acquire<ADMDialogSuite>(h, sdk::kADMDialogSuite);
    gSuites.item = acquire<ADMItemSuite>(h, sdk::kADMItemSuite);
    gSuites.list = acquire<ADMListSuite>(h, sdk::kADMListSuite);
    gSuites.entry = acquire<ADMEntrySuite>(h, sdk::kADMEntrySuite);
    gSuites.hier = acquire<ADMHierarchyListSuite>(h, sdk::kADMHierarchyListSuite);
    gSuites.listEntry = acquire<ADMListEntrySuite>(h, sdk::kADMListEntrySuite);
    gSuites.notifier = acquire<ADMNotifierSuite>(h, sdk::kADMNotifierSuite);
    gSuites.tracker = acquire<ADMTrackerSuite>(h, sdk::kADMTrackerSuite);
    gSuites.icon = acquire<ADMIconSuite>(h, sdk::kADMIconSuite);
    gSuites.drawer = acquire<ADMDrawerSuite>(h, sdk::kADMDrawerSuite);
    mPlugin = makePlugin("Test", kResources);
}

AdmTest::~AdmTest() {
    gSuites = Suites{};
}

SPPluginRef AdmTest::makePlugin(const char* name, const char* resources) {
    return host().registerEntryPoint(&QuietPluginMain, writeBundle(name, resources));
}

ADMDialogRef AdmTest::makePanel() {
    ADMDialogRef panel = s().dialog->Create(mPlugin, "Panel", 400, 5, nullptr, nullptr, 0);
    s().dialog->Show(panel, true);
    return panel;
}

void AdmTest::fill(ADMHierarchyListRef list, const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        // Index -1 appends, so the list ends with the texts in the given order.
        ADMListEntryRef entry = s().hier->InsertEntry(list, -1);
        const std::u16string units = u16(t);
        s().listEntry->SetTextW(entry, reinterpret_cast<const ASUnicode*>(units.c_str()));
    }
}

std::vector<std::string> AdmTest::texts(ADMHierarchyListRef list) {
    std::vector<std::string> result;
    for (int32_t i = 0; i < s().hier->NumberOfEntries(list); ++i)
        result.push_back(text(s().listEntry, s().hier->IndexEntry(list, i)));
    return result;
}

void PanelListTest::makePanelList(const std::vector<std::string>& texts) {
    mPanel = makePanel();
    mItem = s().dialog->GetItem(mPanel, 11);
    mList = s().item->GetHierarchyList(mItem);
    fill(mList, texts);
}

std::u16string u16(const std::string& utf8) {
    return host::encoding::fromUtf8(utf8);
}
std::string utf8(const std::u16string& text) {
    return host::encoding::toUtf8(text);
}

std::string text(const ADMListEntrySuite* suite, ADMListEntryRef entry) {
    ASUnicode buffer[256];
    // Asks for at most 255 units so the 256-unit buffer has room past them; the string is then
    // taken up to its first 0 unit.
    suite->GetTextW(entry, buffer, 255);
    return utf8(std::u16string(reinterpret_cast<const char16_t*>(buffer)));
}

} // namespace admtest
