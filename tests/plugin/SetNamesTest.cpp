// The names sets get: the default name proposed by New and the unique name every operation
// gives a set, as the panel then shows them.
#include "SetListFixture.h"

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

// Made last to first, so that every New before the last finds A_set free at once. The panel
// at its smallest shows fewest entries, and the host draws only those after each change.
TEST_F(AllDefaultNamesTakenTest, ProposesZ99SetWhichTheConfirmationMakesUnique) {
    startWithDocument({"Ink"});
    ASSERT_TRUE(host().dialogUser().resize(panel(), 206, 196));
    std::vector<std::string> all = DefaultNames(100);
    ASSERT_EQ(all.size(), 2600u);
    newEmptySets(std::vector<std::string>(all.rbegin(), all.rend()));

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

using UniqueNameExhaustedTest = SetListFixture;

TEST_F(UniqueNameExhaustedTest, BaseAndAllItsNumbersTakenMakesNoSetAndSaysSo) {
    startWithDocument({"Ink"});
    std::vector<std::string> taken{"Ink"};
    for (int number = 2; number <= 999; ++number) {
        taken.push_back("Ink " + std::to_string(number));
    }
    newEmptySets(taken);
    ASSERT_EQ(setNames().size(), 999u);
    const int undoBefore = undoCalls();

    newSet("Ink", {0});

    EXPECT_EQ(setNames().size(), 999u);
    EXPECT_EQ(messages(), std::vector<std::string>{"Failed to allocate a unique set name"});
    EXPECT_EQ(undoCalls(), undoBefore);
    expectItemsMatchEntries();
}

} // namespace
} // namespace marigold_test
