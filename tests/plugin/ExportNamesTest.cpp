// A set's name comes from whatever document was opened: made of path separators and dots it
// still makes its folder and file inside the chosen folder, and nothing anywhere else.
#include "DocumentEntries.h"
#include "ExportFixture.h"

#include "MgdCommandMenuId.h"

#include "host/Encoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace marigold_test {
namespace {

using Names = std::vector<std::string>;

struct HostileName {
    const char* name;   // the set's name as stored
    const char* folder; // the folder it makes in the chosen folder
};

// A "/" in a name is what the file system shows as ":"; dots are plain characters of a name
// that always ends in "folder" or the extension.
const std::vector<HostileName> kNames = {
    {"/", ":folder"},
    {".", ".folder"},
    {"..", "..folder"},
    {"../..", "..:..folder"},
    {"../../../escape", "..:..:..:escapefolder"},
    {"/tmp/abs", ":tmp:absfolder"},
    {"::", "::folder"},
    {"./", ".:folder"},
    {"...", "...folder"},
    {"a/../b", "a:..:bfolder"},
};

class ExportNamesTest : public ExportFixture {};

TEST_F(ExportNamesTest, NamesOfSeparatorsAndDotsStayInsideTheChosenFolder) {
    // The chosen folder sits two levels down, beside a folder of its own parent, so that a
    // name reaching up or out would show in the tree of the whole test folder.
    const fs::path chosen = tempRoot() / "Deep" / "Inner" / "Out";
    fs::create_directories(chosen);
    fs::create_directories(tempRoot() / "Deep" / "Sibling");
    std::vector<StoredSet> sets;
    std::vector<std::string> layers;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        layers.push_back("L" + std::to_string(i));
        sets.push_back(StoredSet{host::encoding::fromUtf8(kNames[i].name),
                                 false,
                                 false,
                                 false,
                                 {static_cast<int32_t>(i)}});
    }
    fixtures::DocumentBuilder builder;
    builder.layers(layers);
    AddEntries(builder, StoreSets(sets));
    startWithSavedDocument(std::move(builder));
    const Names before = tree(tempRoot());

    EXPECT_EQ(exportResult(kMenuExportEachSetLinks, chosen), 0);

    // Outside the chosen folder the whole tree is as it was.
    Names outside;
    for (const auto& entry : tree(tempRoot())) {
        if (entry.rfind("Deep/Inner/Out/", 0) != 0 || entry == "Deep/Inner/Out/") {
            outside.push_back(entry);
        }
    }
    EXPECT_EQ(outside, before);
    // Inside it, the master and one folder per set holding that set's cut-down file.
    Names expected{"Poster copymaster.ai"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string folder = kNames[i].folder;
        std::string file = "Poster copy" + std::string(kNames[i].name) + ".ai";
        std::replace(file.begin(), file.end(), '/', ':');
        expected.push_back(folder + "/");
        expected.push_back(folder + "/" + file);
        const WrittenDocument written = read(chosen / folder / file);
        EXPECT_EQ(written.sets, Names{kNames[i].name}) << kNames[i].name;
        EXPECT_EQ(written.layers, Names{"L" + std::to_string(i)}) << kNames[i].name;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tree(chosen), expected);
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace marigold_test
