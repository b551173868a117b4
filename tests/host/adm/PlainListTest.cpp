// Plain lists: entries, their IDs, texts, user data and enabling; selection of one or several
// entries, by the plug-in and by a person's clicks; a popup list's text follows its choice.
#include "AdmTest.h"

#include "host/Alerts.h"

#include <gtest/gtest.h>

namespace admtest {
namespace {

// Each test starts with a floating dialog whose lists 4, 8 and 9 each hold three entries. The
// tests show what each list allows: list 4 keeps several selected, list 9 keeps one, and list 8 is
// a popup whose item text follows its choice.
class PlainListTest : public AdmTest {
protected:
    void SetUp() override {
        // The modal layout made as a floating dialog, so that a test can act on it at leisure.
        mDialog = s().dialog->Create(mPlugin, "Ask", 500, 0, nullptr, nullptr, 0);
        s().dialog->Show(mDialog, true);
        // InsertEntry at index -1 puts each entry after the last, so indices 0, 1 and 2 hold Ink,
        // Paper and Guides in every list; the tests' indices rely on this order.
        for (int32_t id : {4, 8, 9}) {
            ADMListRef list = s().item->GetList(s().dialog->GetItem(mDialog, id));
            for (const char16_t* name : {u"Ink", u"Paper", u"Guides"}) {
                ADMEntryRef entry = s().list->InsertEntry(list, -1);
                s().entry->SetTextW(entry, reinterpret_cast<const ASUnicode*>(name));
            }
        }
    }
    ADMListRef list(int32_t id) { return s().item->GetList(s().dialog->GetItem(mDialog, id)); }
    // Joins the texts of the selected entries with single spaces, or returns an empty string when
    // none is selected. Entries come in list order, not the order they were selected: selecting 2
    // then 0 in list 4 gives "Ink Guides", not "Guides Ink".
    std::string selection(int32_t id) {
        std::string result;
        for (int32_t i = 0; i < s().list->NumberOfSelectedEntries(list(id)); ++i) {
            ASUnicode buffer[256];
            s().entry->GetTextW(s().list->IndexSelectedEntry(list(id), i), buffer, 255);
            result += (result.empty() ? "" : " ") +
                      utf8(std::u16string(reinterpret_cast<const char16_t*>(buffer)));
        }
        return result;
    }

    ADMDialogRef mDialog = nullptr;
};

TEST_F(PlainListTest, SelectionKeepsToWhatTheListAllows) {
    struct Row {
        int32_t item;
        std::vector<int32_t> selectedInOrder;
        std::string selected;
    };
    // In list 9, selecting 2 and then 0 leaves only Ink, because the later selection replaces the
    // earlier one.
    const std::vector<Row> rows = {
        {4, {2, 0}, "Ink Guides"},
        {9, {2, 0}, "Ink"},
        {8, {1}, "Paper"},
    };
    // Each row acts on a different list, so nothing selected in one row carries into the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        for (int32_t index : row.selectedInOrder)
            s().entry->Select(s().list->IndexEntry(list(row.item), index), true);
        EXPECT_EQ(selection(row.item), row.selected);
    }
    // Renaming the chosen entry at index 1 also changes the popup item's text, so the item follows
    // the entry rather than keeping a copy made when it was chosen.
    EXPECT_EQ(utf8(dm().itemInfo(s().dialog->GetItem(mDialog, 8))->text), "Paper")
        << "a popup list shows its chosen entry";
    s().entry->SetTextW(s().list->IndexEntry(list(8), 1),
                        reinterpret_cast<const ASUnicode*>(u"Card"));
    EXPECT_EQ(utf8(dm().itemInfo(s().dialog->GetItem(mDialog, 8))->text), "Card");
}

TEST_F(PlainListTest, AClickOnAListBoxSelectsByItsModifiers) {
    struct Row {
        int32_t item;
        std::vector<std::pair<int32_t, int32_t>> clicks; // entry, modifiers
        std::string selected;
    };
    const int32_t shift = kADMShiftKeyModifier, toggle = kADMModKeyModifier;
    // The first three rows all use list 4 without clearing it between rows. Each of them begins
    // with a plain click on entry 0, which resets the selection to Ink before the row's own click.
    const std::vector<Row> rows = {
        {4, {{0, 0}, {2, shift}}, "Ink Paper Guides"},
        {4, {{0, 0}, {2, toggle}}, "Ink Guides"},
        {4, {{0, 0}, {1, 0}}, "Paper"},
        {9, {{0, 0}, {2, toggle}}, "Guides"},
    };
    for (const Row& row : rows) {
        // Entry 2, for example, is pressed at v 60, the middle of its row from 50 to 70.
        for (const auto& [entry, modifiers] : row.clicks) {
            // Rows of 20 from the lists' top at 10; list 4 at the left, list 9 at the right.
            const ADMPoint point{static_cast<int16_t>(20 + 20 * entry),
                                 static_cast<int16_t>(row.item == 4 ? 40 : 200)};
            user().press(mDialog, point, modifiers);
            user().release(mDialog, point, modifiers);
        }
        EXPECT_EQ(selection(row.item), row.selected) << "list " << row.item;
    }
}

TEST_F(PlainListTest, EntriesCarryIDsUserDataAndEnabling) {
    ADMListRef l = list(4);
    // Inserting at index 1 places the new entry between Ink and Paper, so Paper and Guides move to
    // indices 2 and 3.
    ADMEntryRef middle = s().list->InsertEntry(l, 1);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(s().list->IndexEntry(l, 1), middle);
    EXPECT_EQ(s().list->NumberOfEntries(l), 4);
    int layer = 0;
    s().entry->SetID(middle, 42);
    s().entry->SetUserData(middle, &layer);
    s().entry->Enable(middle, false);
    EXPECT_EQ(s().entry->GetID(middle), 42);
    EXPECT_EQ(s().entry->GetUserData(middle), &layer);
    EXPECT_FALSE(s().entry->IsEnabled(middle));
    EXPECT_FALSE(user().selectEntries(mDialog, 4, {1})) << "a disabled entry cannot be chosen";
    EXPECT_FALSE(user().selectEntries(mDialog, 9, {0, 1})) << "list 9 allows one";
    // With the new entry at index 1, indices 0 and 2 are now Ink and Paper, not Ink and Guides.
    EXPECT_TRUE(user().selectEntries(mDialog, 4, {0, 2}));
    EXPECT_EQ(selection(4), "Ink Paper");
    // Index 7 lies past the four entries and selected index 5 lies past the two selected, so both
    // calls return null. The misuse log is expected to hold exactly two entries afterwards.
    EXPECT_EQ(s().list->InsertEntry(l, 7), nullptr);
    EXPECT_EQ(s().list->IndexSelectedEntry(l, 5), nullptr);
    EXPECT_EQ(host().misuse().entries().size(), 2u);
}

} // namespace
} // namespace admtest
