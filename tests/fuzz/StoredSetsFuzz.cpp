// The reader of the sets stored in a document, fed any dictionary contents through the host
// stand-in: a document holding them becomes current and the panel reads it. What it read is
// then written, read back and written again; the two writes must agree, whatever the input.
// Sets held because they could not all be read must stay exactly as stored.
#include "StoredSetsInput.h"

#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "fixtures/StartedMarigold.h"

#include "host/Alerts.h"
#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "host/Documents.h"
#include "host/Host.h"
#include "host/Notifiers.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// One host with Marigold started and its panel shown over a plain document, for every input.
class World : public fixtures::StartedMarigold {
public:
    World() : StartedMarigold("mgd-fuzz") {
        start();
        mPanel = showPanel(fixtures::PanelSize::AsOpened);
        mElsewhere = &host().user().newDocument({"Elsewhere"});
        const void* table = nullptr;
        host().basicSuite()->AcquireSuite(kADMItemSuiteName, kADMItemSuiteVersion, &table);
        mItems = static_cast<const ADMItemSuite*>(table);
    }

    host::Document& elsewhere() { return *mElsewhere; }
    MgdPanel& panel() { return *MgdPanel::GetThisPointer(mPanel); }

    // The host tells the list of a change, as after a click: the panel writes what it shows.
    void writeTheList() {
        mItems->SendNotify(host().dialogs().findItem(mPanel, kMgdSetListItem),
                           kADMUserChangedNotifier);
    }

    // What the host keeps about past calls grows with every input; none of it is needed here.
    void forgetThePast() {
        host().alerts().clear();
        host().misuse().clear();
        host().notifiers().clearDeliveries();
        host().dialogs().clearRedraws(mPanel);
    }

private:
    ADMDialogRef mPanel = nullptr;
    host::Document* mElsewhere = nullptr;
    const ADMItemSuite* mItems = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

host::Dictionary StoredEntriesOf(const host::Document& document) {
    host::Dictionary stored;
    for (const auto& [key, value] : document.dictionary.entries()) {
        stored.set(key, value);
    }
    return stored;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& world = TheWorld();
    stored_sets_input::Input input = stored_sets_input::Decode(data, size);

    auto document = std::make_unique<host::Document>();
    document->name = "Fuzzed";
    for (int32_t n = 0; n < input.layers; ++n) {
        auto layer = std::make_unique<host::Layer>();
        layer->title = u"Layer " + std::u16string(1, static_cast<char16_t>(u'0' + n));
        layer->visible = n % 2 == 0;
        document->layers.push_back(std::move(layer));
    }
    document->dictionary = std::move(input.dictionary);
    world.panel().mKeepSetIndex = input.keepSetIndex;

    host::Document& opened = world.host().user().newDocument(std::move(document));
    world.writeTheList();
    // Sets the reader could not all read are held as they are stored, and the click writes
    // nothing; the read takes the command key away, so the next read may well be a clean one.
    // The round trip is asked of the first read that wrote.
    if (world.panel().mStoredSetsHeld != 0) {
        world.host().user().switchTo(world.elsewhere());
        world.host().user().switchTo(opened);
        world.writeTheList();
    }
    const host::Dictionary first = StoredEntriesOf(opened);
    const bool held = world.panel().mStoredSetsHeld != 0;
    world.host().user().switchTo(world.elsewhere());
    world.host().user().switchTo(opened);
    world.writeTheList();
    if (!(StoredEntriesOf(opened) == first)) {
        std::fprintf(stderr, held ? "held sets were written\n"
                                  : "the sets read back were written differently\n");
        std::abort();
    }
    world.host().user().close(opened);
    world.forgetThePast();
    return 0;
}
