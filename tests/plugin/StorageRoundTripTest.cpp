// Random lists written, read back and written again give the same bytes: names of up to 255
// units of any UTF-16 (surrogate pairs, and units that are not valid alone), selection,
// expansion, eyes, and layers present and gone. Each list comes from stored entries that the
// panel reads as a document becomes current; the panel then writes it (the host tells the list
// of a change), the document is left and shown again, and the panel writes what it read.
#include "DocumentEntries.h"
#include "SetListFixture.h"

#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

constexpr int kLists = 10000;

// A seed of its own for every run, unless one is given to repeat a run that failed.
uint32_t SeedOfTheRun() {
    if (const char* given = std::getenv("MGD_ROUND_TRIP_SEED")) {
        return static_cast<uint32_t>(std::strtoul(given, nullptr, 10));
    }
    return std::random_device{}();
}

class RandomLists {
public:
    explicit RandomLists(uint32_t seed) : mRandom(seed) {}

    int32_t below(int32_t bound) {
        return std::uniform_int_distribution<int32_t>(0, bound - 1)(mRandom);
    }
    bool coin() { return below(2) == 1; }

    // Any unit but 0, which ends a text: lone surrogates of either half included.
    std::u16string name() {
        const int32_t length = coin() ? below(9) : below(256);
        std::u16string text;
        while (static_cast<int32_t>(text.size()) < length) {
            const int32_t kind = below(4);
            if (kind == 0 && static_cast<int32_t>(text.size()) + 2 <= length) {
                text.push_back(static_cast<char16_t>(0xD800 + below(0x400)));
                text.push_back(static_cast<char16_t>(0xDC00 + below(0x400)));
            } else if (kind == 1) {
                text.push_back(static_cast<char16_t>(0xD800 + below(0x800)));
            } else {
                text.push_back(static_cast<char16_t>(1 + below(0xFFFF)));
            }
        }
        return text;
    }

    std::vector<StoredSet> sets(int32_t documentLayers) {
        std::vector<StoredSet> sets(static_cast<std::size_t>(below(7)));
        for (StoredSet& set : sets) {
            set.name = name();
            set.selected = coin();
            set.eyeOn = coin();
            set.expanded = coin();
            const int32_t count = below(5);
            for (int32_t n = 0; n < count; ++n) {
                // Mostly layers the document holds; now and then one that is gone.
                const int32_t kind = below(8);
                set.layers.push_back(kind == 0   ? -1
                                     : kind == 1 ? documentLayers + below(3)
                                                 : below(std::max(documentLayers, 1)));
            }
        }
        return sets;
    }

private:
    std::mt19937 mRandom;
};

// The sets as the panel shows them after reading: the layers gone from the document are not
// there, and a set left with none has its eye off.
std::vector<StoredSet> AsShown(std::vector<StoredSet> sets, int32_t documentLayers) {
    for (StoredSet& set : sets) {
        std::erase_if(set.layers, [documentLayers](int32_t layer) {
            return layer < 0 || layer >= documentLayers;
        });
        set.eyeOn = set.eyeOn && !set.layers.empty();
    }
    return sets;
}

class StorageRoundTripTest : public SetListFixture {
protected:
    // The host tells the list of a change, as after the user's click: the panel writes it.
    void writeTheList() {
        HostSuite<ADMItemSuite> items(host(), sdk::kADMItemSuite);
        items->SendNotify(listItem(), kADMUserChangedNotifier);
    }
};

TEST_F(StorageRoundTripTest, RandomListsWriteReadAndWriteAgainTheSameBytes) {
    const uint32_t seed = SeedOfTheRun();
    SCOPED_TRACE("MGD_ROUND_TRIP_SEED=" + std::to_string(seed));
    RandomLists random(seed);
    host::Document& elsewhere = startWithDocument({"Elsewhere"});

    for (int list = 0; list < kLists; ++list) {
        const int32_t documentLayers = random.below(6);
        std::vector<std::string> titles;
        for (int32_t n = 0; n < documentLayers; ++n) {
            titles.push_back("Layer " + std::to_string(n));
        }
        const std::vector<StoredSet> sets = random.sets(documentLayers);
        fixtures::DocumentBuilder builder("List " + std::to_string(list));
        builder.layers(titles);
        AddEntries(builder, StoreSets(sets));
        host::Document& document = builder.openIn(host());

        writeTheList();
        const StoredEntries first = EntriesOf(document);
        host().user().switchTo(elsewhere);
        host().user().switchTo(document);
        writeTheList();
        const StoredEntries second = EntriesOf(document);

        ASSERT_EQ(first, second) << "list " << list;
        ASSERT_EQ(first, StoreSets(AsShown(sets, documentLayers))) << "list " << list;
        host().user().close(document);
    }
    EXPECT_TRUE(alertTexts().empty());
}

// A layer's position takes more than the last byte of its field in a long document: the set
// saved with it reopens holding the same layers.
TEST_F(StorageRoundTripTest, ASetOfLayersFarDownALongDocumentReopensHoldingThem) {
    std::vector<std::string> titles;
    for (int n = 0; n < 300; ++n) {
        titles.push_back("Layer " + std::to_string(n));
    }
    host::Document& document = startWithDocument(titles);
    newSet("Far", {255, 256, 260, 299});
    const std::filesystem::path file = tempRoot() / "Long.ai";
    host().user().save(document, file);
    host().user().close(document);

    host().user().openDocument(file);
    ASSERT_EQ(setNames(), std::vector<std::string>{"Far"});
    EXPECT_EQ(sets()[0].layers,
              (std::vector<std::string>{"Layer 255", "Layer 256", "Layer 260", "Layer 299"}));
    EXPECT_TRUE(alertTexts().empty());
}

} // namespace
} // namespace marigold_test
