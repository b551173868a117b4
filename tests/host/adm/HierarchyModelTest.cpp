// Hierarchy lists against a plain model of them: a long seeded sequence of changes (entries
// inserted, removed, swapped, renamed, taken out and put back anywhere, expanded, collapsed,
// child lists made and deleted, entry heights and the list's size changed, scrolling) mixed
// with questions (rectangles, in-view tests, positions, find by text), each answer compared
// with the one worked out from the model from scratch. The host lays out rows only as far as a
// question needs and keeps indexes of positions and texts, so questions asked between changes,
// about any row, are what reach the edges of what it keeps.
#include "AdmTest.h"

#include "host/Alerts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace admtest {
namespace {

constexpr int32_t kWidth = 186; // the list item's
constexpr uint32_t kSeed = 20240611;
constexpr int kSteps = 4000;

struct ListModel;

struct Node {
    ADMListEntryRef ref = nullptr;
    std::u16string text;
    bool expanded = false;
    std::unique_ptr<ListModel> child;
};

struct ListModel {
    ADMHierarchyListRef ref = nullptr;
    int32_t height = 20;
    std::vector<std::unique_ptr<Node>> entries;
};

// Where an entry is, as the model has it: its list, and the row that shows it (its own, or its
// highest collapsed ancestor's).
struct Place {
    ListModel* list;
    std::size_t index;
    int32_t top, height;
    bool shown;
};

struct Layout {
    std::map<ADMListEntryRef, Place> places;
    std::vector<std::pair<int32_t, int32_t>> rows; // top and height of each shown row
    int32_t content = 0;
};

void layOut(ListModel& list, const Place* hiddenUnder, Layout& layout) {
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        Node& node = *list.entries[i];
        Place place{&list, i, 0, 0, false};
        if (hiddenUnder) {
            place.top = hiddenUnder->top;
            place.height = hiddenUnder->height;
        } else {
            place = Place{&list, i, layout.content, list.height, true};
            layout.rows.emplace_back(layout.content, list.height);
            layout.content += list.height;
        }
        const Place& kept = layout.places[node.ref] = place;
        if (node.child)
            layOut(*node.child,
                   hiddenUnder     ? hiddenUnder
                   : node.expanded ? nullptr
                                   : &kept,
                   layout);
    }
}

class HierarchyModelTest : public PanelListTest {
protected:
    void SetUp() override {
        makePanelList({});
        mModel.ref = mList;
    }

    int32_t pick(int32_t from, int32_t to) {
        return std::uniform_int_distribution<int32_t>(from, to)(mRandom);
    }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    Layout layout() {
        Layout result;
        layOut(mModel, nullptr, result);
        return result;
    }
    // Every list of the model, the top level first.
    void lists(ListModel& list, std::vector<ListModel*>& out) {
        out.push_back(&list);
        for (auto& node : list.entries) {
            if (node->child)
                lists(*node->child, out);
        }
    }
    ListModel& anyList() {
        std::vector<ListModel*> all;
        lists(mModel, all);
        return *all[static_cast<std::size_t>(pick(0, static_cast<int32_t>(all.size()) - 1))];
    }
    // A random entry of the whole hierarchy, or null when there is none.
    std::optional<Place> anyEntry() {
        const Layout now = layout();
        if (now.places.empty())
            return std::nullopt;
        auto at = now.places.begin();
        std::advance(at, pick(0, static_cast<int32_t>(now.places.size()) - 1));
        return at->second;
    }
    Node& nodeAt(const Place& place) { return *place.list->entries[place.index]; }

    void setText(Node& node, const std::u16string& text) {
        node.text = text;
        s().listEntry->SetTextW(node.ref, reinterpret_cast<const ASUnicode*>(text.c_str()));
    }
    // Names shared by several entries, so that find by text has several to choose from.
    std::u16string anyText() {
        if (chance(60))
            return std::u16string(1, static_cast<char16_t>(u'p' + pick(0, 2)));
        return u"n" + u16(std::to_string(mNames++));
    }

    // The host keeps the scroll within the content after every change drawn.
    void settleScroll() {
        mScroll = std::clamp(mScroll, 0, std::max(0, layout().content - mVisible));
    }
    void scrollTo(int32_t offset) {
        mScroll = std::clamp(offset, 0, std::max(0, layout().content - mVisible));
    }

    void change() {
        switch (pick(0, 11)) {
        case 0:
        case 1: { // an entry inserted anywhere in any list
            ListModel& list = anyList();
            if (list.entries.size() > 40)
                break;
            const auto size = static_cast<int32_t>(list.entries.size());
            const int32_t index = chance(30) ? -1 : pick(0, size);
            auto node = std::make_unique<Node>();
            node->ref = s().hier->InsertEntry(list.ref, index);
            ASSERT_NE(node->ref, nullptr);
            setText(*node, anyText());
            list.entries.insert(list.entries.begin() + (index < 0 ? size : index), std::move(node));
            break;
        }
        case 2: { // entries removed from the last to the first, as a selection is deleted
            ListModel& list = anyList();
            int32_t count =
                std::min<int32_t>(pick(1, 4), static_cast<int32_t>(list.entries.size()));
            for (auto index = static_cast<int32_t>(list.entries.size()) - 1;
                 index >= 0 && count > 0; --index) {
                if (!chance(40))
                    continue;
                --count;
                s().hier->RemoveEntry(list.ref, index);
                list.entries.erase(list.entries.begin() + index);
                if (index > 0) {
                    const int32_t earlier = pick(0, index - 1);
                    ASSERT_EQ(s().listEntry->GetIndex(list.entries[earlier]->ref), earlier);
                }
            }
            break;
        }
        case 3: { // two entries of a list swapped
            ListModel& list = anyList();
            if (list.entries.size() < 2)
                break;
            const auto last = static_cast<int32_t>(list.entries.size()) - 1;
            const int32_t first = pick(0, last), second = pick(0, last);
            s().hier->SwapEntries(list.ref, first, second);
            std::swap(list.entries[first], list.entries[second]);
            break;
        }
        case 4:
        case 5: { // an entry expanded or collapsed
            const auto place = anyEntry();
            if (!place)
                break;
            Node& node = nodeAt(*place);
            node.expanded = !node.expanded;
            s().listEntry->Expand(node.ref, node.expanded);
            break;
        }
        case 6: { // a child list made and filled, or deleted
            const auto place = anyEntry();
            if (!place)
                break;
            Node& node = nodeAt(*place);
            if (node.child) {
                s().listEntry->DeleteChildList(node.ref);
                node.child.reset();
                break;
            }
            node.child = std::make_unique<ListModel>();
            node.child->ref = s().listEntry->CreateChildList(node.ref);
            node.child->height = place->list->height;
            for (int32_t n = pick(0, 3); n > 0; --n) {
                auto child = std::make_unique<Node>();
                child->ref = s().hier->InsertEntry(node.child->ref, -1);
                setText(*child, anyText());
                node.child->entries.push_back(std::move(child));
            }
            break;
        }
        case 7: { // an entry taken out, maybe renamed, and put back in any list
            const auto place = anyEntry();
            if (!place)
                break;
            ListModel& from = *place->list;
            std::unique_ptr<Node> node = std::move(from.entries[place->index]);
            from.entries.erase(from.entries.begin() + static_cast<std::ptrdiff_t>(place->index));
            ASSERT_EQ(s().hier->UnlinkEntry(from.ref, static_cast<int32_t>(place->index)),
                      node->ref);
            settleScroll(); // the list is drawn without the entry
            if (chance(30))
                setText(*node, anyText());
            ListModel& to = anyList();
            const auto index = pick(0, static_cast<int32_t>(to.entries.size()));
            s().hier->InsertGivenEntry(to.ref, node->ref, index);
            to.entries.insert(to.entries.begin() + index, std::move(node));
            break;
        }
        case 8: { // an entry renamed
            if (const auto place = anyEntry())
                setText(nodeAt(*place), anyText());
            break;
        }
        case 9: { // the rows of a list made taller or shorter
            ListModel& list = anyList();
            list.height = chance(50) ? 20 : pick(5, 40);
            s().hier->SetEntryHeight(list.ref, list.height);
            break;
        }
        case 10: { // the list item made taller or shorter
            mVisible = mVisible == 60 ? 100 : 60;
            const ADMRect bounds{40, 20, static_cast<int16_t>(40 + mVisible), 206};
            s().item->SetBoundsRect(mItem, &bounds);
            break;
        }
        case 11: { // scrolled by rows, or an entry brought into view
            const Layout now = layout();
            if (chance(50)) {
                const int32_t rows = pick(-6, 6);
                user().scrollList(mPanel, 11, rows);
                if (now.rows.empty())
                    break;
                const auto last = static_cast<int32_t>(now.rows.size()) - 1;
                int32_t first = 0;
                while (first < last && now.rows[first].first + now.rows[first].second <= mScroll)
                    ++first;
                scrollTo(now.rows[std::clamp(first + rows, 0, last)].first);
                break;
            }
            const auto place = anyEntry();
            if (!place)
                break;
            s().listEntry->MakeInBounds(nodeAt(*place).ref);
            if (!place->shown)
                break;
            const int32_t bottom = place->top + place->height;
            if (place->top < mScroll) {
                scrollTo(place->top);
            } else if (bottom > mScroll + mVisible) {
                const int32_t needed = bottom - mVisible;
                const auto first =
                    std::find_if(now.rows.begin(), now.rows.end(),
                                 [&](const auto& row) { return row.first >= needed; });
                scrollTo(first != now.rows.end() ? std::min(first->first, place->top) : place->top);
            }
            break;
        }
        }
        settleScroll();
    }

    void expectRect(ADMListEntryRef ref, const Place& place) {
        ADMRect rect{};
        s().listEntry->GetBoundsRect(ref, &rect);
        EXPECT_EQ(rect.top, place.top - mScroll);
        EXPECT_EQ(rect.bottom, place.top + place.height - mScroll);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.right, kWidth);
        const bool inView = place.shown && place.top - mScroll >= 0 &&
                            place.top + place.height - mScroll <= mVisible;
        EXPECT_EQ(s().listEntry->IsInBounds(ref) != 0, inView);
    }

    // A few questions, as a plug-in asks them between its changes.
    void askSome() {
        for (int n = pick(0, 2); n > 0; --n) {
            if (const auto place = anyEntry()) {
                SCOPED_TRACE("entry " + utf8(nodeAt(*place).text));
                expectRect(nodeAt(*place).ref, *place);
            }
        }
        if (chance(30)) {
            ListModel& list = anyList();
            const std::u16string text = anyText();
            const auto first = std::find_if(list.entries.begin(), list.entries.end(),
                                            [&](const auto& node) { return node->text == text; });
            SCOPED_TRACE("find " + utf8(text));
            EXPECT_EQ(
                s().hier->FindEntryW(list.ref, reinterpret_cast<const ASUnicode*>(text.c_str())),
                first != list.entries.end() ? (*first)->ref : nullptr);
        }
    }

    void askEverything() {
        EXPECT_EQ(dm().scrollOffset(mItem), mScroll);
        std::vector<ListModel*> all;
        lists(mModel, all);
        for (ListModel* list : all) {
            ASSERT_EQ(s().hier->NumberOfEntries(list->ref),
                      static_cast<int32_t>(list->entries.size()));
            for (std::size_t i = 0; i < list->entries.size(); ++i) {
                ASSERT_EQ(s().hier->IndexEntry(list->ref, static_cast<int32_t>(i)),
                          list->entries[i]->ref);
                EXPECT_EQ(s().listEntry->GetIndex(list->entries[i]->ref), static_cast<int32_t>(i));
            }
        }
        for (const auto& [ref, place] : layout().places) {
            SCOPED_TRACE("entry " + utf8(nodeAt(place).text));
            expectRect(ref, place);
        }
    }

    std::mt19937 mRandom{kSeed};
    ListModel mModel;
    int32_t mScroll = 0;
    int32_t mVisible = 60;
    int mNames = 0;
};

TEST_F(HierarchyModelTest, EveryAnswerMatchesTheModelThroughALongSequenceOfChanges) {
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    for (int step = 0; step < kSteps && !HasFatalFailure() && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        change();
        askSome();
        if (step % 25 == 0)
            askEverything();
    }
    askEverything();
    EXPECT_TRUE(host().misuse().entries().empty());
}

} // namespace
} // namespace admtest
