// The names sets get: the default name proposed by New and the unique name every operation
// gives a set, as the panel then shows them.
#include "SetListFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdResourceIds.h"

#include "host/DialogUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marigold_test {
namespace {

std::vector<std::string> DefaultNames(int rounds) {
    std::vector<std::string> names;
    for (int number = 0; number < rounds; ++number) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            names.push_back(std::string(1, letter) + (number ? std::to_string(number) : "") +
                            "_set");
        }
    }
    return names;
}

struct DefaultNameRow {
    const char* name;
    std::vector<std::string> existing;
    std::string proposed;
};

class DefaultNameTest : public SetListFixture,
                        public ::testing::WithParamInterface<DefaultNameRow> {};

// A New dialog confirmed without touching the name makes the set under the proposed name.
TEST_P(DefaultNameTest, NewProposesTheFirstFreeDefaultName) {
    const DefaultNameRow& row = GetParam();
    startWithDocument({"Ink"});
    newEmptySets(row.existing);

    clickNew(DialogChoice{std::nullopt, std::vector<int32_t>{}});

    ASSERT_EQ(setNames().size(), row.existing.size() + 1);
    EXPECT_EQ(setNames().back(), row.proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DefaultNameTest,
    ::testing::Values(DefaultNameRow{"EmptyList", {}, "A_set"},
                      DefaultNameRow{"OnlyBSet", {"B_set"}, "A_set"},
                      DefaultNameRow{"AGap", {"A_set", "B_set", "D_set"}, "C_set"},
                      DefaultNameRow{"AToZTaken", DefaultNames(1), "A1_set"},
                      DefaultNameRow{"SecondRoundTaken", DefaultNames(2), "A2_set"},
                      DefaultNameRow{"OtherNamesDoNotCount", {"a_set", "A_set ", "Ink"}, "A_set"}),
    [](const auto& info) { return std::string(info.param.name); });

using AllDefaultNamesTakenTest = SetListFixture;

// The 2,600 default names stand in the document already, last to first as New would have made
// them one by one.
TEST_F(AllDefaultNamesTakenTest, ProposesZ99SetWhichTheConfirmationMakesUnique) {
    std::vector<std::string> all = DefaultNames(100);
    ASSERT_EQ(all.size(), 2600u);
    startWithStoredSets({"Ink"}, EmptySets(std::vector<std::string>(all.rbegin(), all.rend())));
    ASSERT_EQ(setNames().size(), 2600u);

    clickNew(DialogChoice{std::nullopt, std::vector<int32_t>{}});

    ASSERT_EQ(setNames().size(), 2601u);
    EXPECT_EQ(setNames().back(), "Z99_set 2");
}

struct UniqueNameRow {
    const char* name;
    std::vector<std::string> existing;
    std::string typed;
    std::string made;
};

class UniqueNameTest : public SetListFixture,
                       public ::testing::WithParamInterface<UniqueNameRow> {};

TEST_P(UniqueNameTest, ATakenNameGetsTheFirstFreeNumber) {
    const UniqueNameRow& row = GetParam();
    startWithDocument({"Ink"});
    newEmptySets(row.existing);

    newSet(row.typed, {});

    ASSERT_EQ(setNames().size(), row.existing.size() + 1);
    EXPECT_EQ(setNames().back(), row.made);
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UniqueNameTest,
    ::testing::Values(UniqueNameRow{"Free", {"Paper"}, "Ink", "Ink"},
                      UniqueNameRow{"Taken", {"Ink"}, "Ink", "Ink 2"},
                      UniqueNameRow{"TakenTwice", {"Ink", "Ink 2"}, "Ink", "Ink 3"},
                      UniqueNameRow{"FirstGapWins", {"Ink", "Ink 3"}, "Ink", "Ink 2"},
                      UniqueNameRow{"NumberedBaseIsItsOwn", {"Ink 2"}, "Ink 2", "Ink 2 2"},
                      UniqueNameRow{"EmptyName", {}, "", "<set>"},
                      UniqueNameRow{"EmptyNameTaken", {"<set>"}, "", "<set> 2"}),
    [](const auto& info) { return std::string(info.param.name); });

class UniqueNameExhaustedTest : public SetListFixture {
protected:
    // "Ink" and "Ink 2" to "Ink <last>", stored in the document.
    void startWithInkNumberedTo(int last) {
        std::vector<std::string> taken{"Ink"};
        for (int number = 2; number <= last; ++number) {
            taken.push_back("Ink " + std::to_string(number));
        }
        startWithStoredSets({"Ink"}, EmptySets(taken));
    }
};

TEST_F(UniqueNameExhaustedTest, BaseAndAllItsNumbersTakenMakesNoSetAndSaysSo) {
    startWithInkNumberedTo(999);
    ASSERT_EQ(setNames().size(), 999u);
    const int undoBefore = undoCalls();

    newSet("Ink", {0});

    EXPECT_EQ(setNames().size(), 999u);
    EXPECT_EQ(messages(), std::vector<std::string>{"Failed to allocate a unique set name"});
    EXPECT_EQ(undoCalls(), undoBefore);
    expectItemsMatchEntries();
}

TEST_F(UniqueNameExhaustedTest, TheLastNumberTriedIs999) {
    startWithInkNumberedTo(998);
    ASSERT_EQ(setNames().size(), 998u);

    newSet("Ink", {0});

    EXPECT_EQ(setNames().back(), "Ink 999");
    EXPECT_TRUE(messages().empty());
}

// Names at the 255-unit limit. A taken name keeps its number within the limit by giving up the
// end of its base, and no cut leaves half of a surrogate pair.
const std::u16string kSmile = u"\U0001F600"; // two UTF-16 units

enum class Naming { New, Edit, Rename };

struct LongNameRow {
    const char* name;
    Naming naming;
    std::u16string existing; // the first set's name; the second set is named "Other"
    std::u16string typed;
    std::u16string made;
};

class LongNameTest : public SetListFixture, public ::testing::WithParamInterface<LongNameRow> {
protected:
    std::vector<std::u16string> unitNames() {
        std::vector<std::u16string> names;
        for (const auto& entry : host().dialogs().hierarchyEntries(listItem())) {
            names.push_back(entry.text);
        }
        return names;
    }
};

TEST_P(LongNameTest, ANameNeverPasses255Units) {
    const LongNameRow& row = GetParam();
    startWithDocument({"Ink"});
    newSet(host::toUtf8(row.existing), {});
    newSet("Other", {});

    switch (row.naming) {
    case Naming::New:
        clickNew(DialogChoice{row.typed, std::vector<int32_t>{}});
        break;
    case Naming::Edit:
        answerEdit(DialogChoice{row.typed, std::nullopt});
        ASSERT_TRUE(chooseCommand(kMenuSetEdit));
        break;
    case Naming::Rename:
        answerRename(DialogChoice{row.typed, std::nullopt});
        clickButton(kMgdRenameButtonItem);
        break;
    }

    const auto names = unitNames();
    ASSERT_GE(names.size(), 2u);
    const std::u16string& made = row.naming == Naming::New ? names.back() : names[1];
    EXPECT_EQ(made, row.made) << host::toUtf8(made);
    EXPECT_LE(made.size(), 255u);
}

const std::u16string k255(255, u'n');

INSTANTIATE_TEST_SUITE_P(
    Rows, LongNameTest,
    ::testing::Values(
        LongNameRow{"NewTaken", Naming::New, k255, k255, std::u16string(253, u'n') + u" 2"},
        LongNameRow{"EditTaken", Naming::Edit, k255, k255, std::u16string(253, u'n') + u" 2"},
        LongNameRow{"RenameTaken", Naming::Rename, k255, k255, std::u16string(253, u'n') + u" 2"},
        // The base's units 252 and 253 are one character: both go.
        LongNameRow{"NumberCutsAtAPair", Naming::New, std::u16string(252, u'n') + kSmile + u"x",
                    std::u16string(252, u'n') + kSmile + u"x", std::u16string(252, u'n') + u" 2"},
        // Typed past the limit, with a character across units 254 and 255.
        LongNameRow{"TypedCutAtAPair", Naming::Rename, u"First", std::u16string(254, u'n') + kSmile,
                    std::u16string(254, u'n')}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
