/*
 * Supplies the kit test fixture: the bundle resources, construction and teardown, and the suite
 * order the tests check against. The constructor registers PluginMain for a bundle written from
 * kResources, then builds the traffic watch over the host's basic suite; self is declared before
 * traffic, so it is set first. The destructor clears sSPBasic so nothing reaches a host that is
 * gone.
 */
#include "KitHost.h"

namespace kittest {

namespace {

// A raw string literal, so the JSON quotes need no escaping; each dialog is keyed by its resource
// id.
const char* const kResources = R"({
  "dialogs": {
    "17200": { "name": "Marigold", "width": 206, "height": 300, "items": [
      { "id": 1, "kind": "button", "bounds": [20, 20, 40, 80], "text": "Press" },
      { "id": 2, "kind": "button", "bounds": [50, 20, 70, 80], "text": "Click" } ] },
    "18000": { "name": "New Set", "width": 300, "height": 120, "items": [
      { "id": 1, "kind": "button", "bounds": [80, 200, 100, 280], "text": "OK" },
      { "id": 2, "kind": "button", "bounds": [80, 100, 100, 180], "text": "Cancel" } ] },
    "18400": { "name": "Print settings", "width": 300, "height": 120, "items": [
      { "id": 1, "kind": "button", "bounds": [80, 200, 100, 280], "text": "OK" },
      { "id": 2, "kind": "button", "bounds": [80, 100, 100, 180], "text": "Cancel" } ] },
    "18600": { "name": "Export", "width": 120, "height": 40, "items": [
      { "id": 1, "kind": "textStatic", "bounds": [0, 0, 40, 120], "text": "rows" } ] }
  }
})";

} // namespace

KitHostTest::KitHostTest()
    : self(host().registerEntryPoint(&PluginMain, writeBundle("Kit", kResources))),
      traffic(host().basicSuite()) {}

KitHostTest::~KitHostTest() {
    // The global may still hold the watched basic suite, which dies with this fixture.
    sSPBasic = nullptr;
}

const std::vector<std::string>& suiteOrder() {
    // Built once, on first call, and shared by every test; 31 names. Tests expect acquired to
    // equal it and released to equal its reverse.
    static const std::vector<std::string> order = {
        "SP Access Suite",         "SP Plug-ins Suite",
        "AI Context Suite",        "AI Notifier Suite",
        "AI Menu Suite",           "AI Document List Suite",
        "AI Document Suite",       "AI Dictionary Suite",
        "AI Layer Suite",          "AI Art Suite",
        "AI Placed Suite",         "AI Raster Suite",
        "AI Action Manager Suite", "AI User Suite",
        "AI Folders Suite",        "AI Preference Suite",
        "AI File Format Suite",    "AI Undo Suite",
        "AI Unicode String Suite", "AI File Path Suite",
        "ADM Basic Suite",         "ADM Dialog Suite",
        "ADM Item Suite",          "ADM List Suite",
        "ADM Entry Suite",         "ADM Hierarchy List Suite",
        "ADM List Entry Suite",    "ADM Notifier Suite",
        "ADM Tracker Suite",       "ADM Icon Suite",
        "ADM Drawer Suite"};
    return order;
}

} // namespace kittest
