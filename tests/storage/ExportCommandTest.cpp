// The export command stored in a copy: which sets the copy keeps as it opens, under the command
// and the kept-set index, and which copies get their linked files.
#include "storage/MgdExportCommand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One stored command and kept-set index, with what the filter must answer: the export kind,
// whether it filters at all, whether linked files are copied, and which of four sets it keeps.
struct FilterRow {
    const char* name;
    int32_t command;
    int32_t keepSetIndex;
    MgdExportKind kind;
    bool filters;
    bool copiesLinkedFiles;
    // Of four stored sets, the second and fourth stored as selected.
    std::vector<bool> kept;
};

void PrintTo(const FilterRow& row, std::ostream* out) {
    *out << row.name;
}

class ExportFilterTest : public ::testing::TestWithParam<FilterRow> {};

TEST_P(ExportFilterTest, KeepsTheSetsTheCommandNames) {
    const FilterRow& row = GetParam();
    const MgdExportFilter filter(row.command, row.keepSetIndex);

    EXPECT_EQ(MgdExportKindOf(row.command), row.kind);
    EXPECT_EQ(filter.Filters(), row.filters);
    EXPECT_EQ(filter.CopiesLinkedFiles(), row.copiesLinkedFiles);
    std::vector<bool> kept;
    for (int32_t position = 0; position < 4; ++position) {
        // Positions 1 and 3 are passed as selected, which is what kSelected keeps.
        kept.push_back(filter.Keeps(position, position % 2 == 1));
    }
    EXPECT_EQ(kept, row.kept);
}

const std::vector<bool> kAll = {true, true, true, true};
const std::vector<bool> kSelected = {false, true, false, true};
// Only position 2, the kept-set index that the EachSet rows give.
const std::vector<bool> kThird = {false, false, true, false};

// 7 and 8 keep the selected sets whatever the kept index; 9 and 10 keep only the indexed set, but
// without an index they neither filter nor copy links, even 10; 8 and 10 copy linked files; 0, 5
// and 11 are no export kind and keep everything.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExportFilterTest,
    ::testing::Values(
        FilterRow{"Absent", 0, -1, MgdExportKind::None, false, false, kAll},
        FilterRow{"Selected", 7, -1, MgdExportKind::SelectedSets, true, false, kSelected},
        FilterRow{"SelectedWhateverTheKeptIndex", 7, 2, MgdExportKind::SelectedSets, true, false,
                  kSelected},
        FilterRow{"SelectedWithLinks", 8, -1, MgdExportKind::SelectedSets, true, true, kSelected},
        FilterRow{"EachSetKeepingOne", 9, 2, MgdExportKind::EachSet, true, false, kThird},
        FilterRow{"EachSetWithLinksKeepingOne", 10, 2, MgdExportKind::EachSet, true, true, kThird},
        FilterRow{"EachSetWithoutAKeptIndex", 9, -1, MgdExportKind::EachSet, false, false, kAll},
        FilterRow{"EachSetWithLinksWithoutAKeptIndex", 10, -1, MgdExportKind::EachSet, false, false,
                  kAll},
        FilterRow{"AnotherCommand", 5, 2, MgdExportKind::None, false, false, kAll},
        FilterRow{"BetweenExportAndPrint", 11, 0, MgdExportKind::None, false, false, kAll}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
