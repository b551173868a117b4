// Folder items over the file system, as the install flow relies on them.

#include "install_folders.h"

#include "gui/errors.h"
#include "gui/folder_item.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using gui::FolderItem;

class FolderItems : public ::testing::Test {
protected:
    FolderItems() {
        InstallFolders::writeTree(folders.programFolder(), {"Marigold.aip/b/", "Marigold.aip/a",
                                                            "Marigold.aip/.hidden", "file"});
    }
    InstallFolders folders;
};

TEST_F(FolderItems, BareNameResolvesInTheProgramFolder) {
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");

    EXPECT_EQ(bundle.absolutePath(), folders.bundle() + "/");
    EXPECT_TRUE(bundle.exists());
    EXPECT_TRUE(bundle.isFolder());
    EXPECT_EQ(bundle.name(), QStringLiteral("Marigold.aip"));
}

TEST_F(FolderItems, ProgramFolderIsBesideTheProgramUnlessSet) {
    FolderItem::setProgramFolder({});
    EXPECT_EQ(FolderItem::programFolder(), QCoreApplication::applicationDirPath());
    FolderItem::setProgramFolder(folders.programFolder());
    EXPECT_EQ(FolderItem::programFolder(), folders.programFolder());
}

TEST_F(FolderItems, ApplicationsFolderComesFromItsSetting) {
    EXPECT_EQ(FolderItem::applicationsFolder().absolutePath(), folders.applications() + "/");

    qunsetenv("APPLICATIONS_DIR");
    EXPECT_EQ(FolderItem::applicationsFolder().absolutePath(),
              QStringLiteral("/Applications") +
                  (QFileInfo(QStringLiteral("/Applications")).isDir() ? "/" : ""));
}

TEST_F(FolderItems, OnlyAFolderEndsInTheSeparator) {
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");

    EXPECT_EQ(bundle.child("a").absolutePath(), folders.bundle() + "/a");
    EXPECT_EQ(bundle.child("b").absolutePath(), folders.bundle() + "/b/");
    EXPECT_EQ(bundle.child("absent").absolutePath(), folders.bundle() + "/absent");
    EXPECT_EQ(FolderItem::fromPath(bundle.absolutePath() + "b").absolutePath(),
              bundle.child("b").absolutePath());
}

TEST_F(FolderItems, EntriesAreCountedFromOneInNameOrder) {
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");

    ASSERT_EQ(bundle.count(), 3);
    EXPECT_EQ(bundle.item(1).name(), QStringLiteral(".hidden"));
    EXPECT_EQ(bundle.item(2).name(), QStringLiteral("a"));
    EXPECT_EQ(bundle.item(3).name(), QStringLiteral("b"));
    EXPECT_TRUE(bundle.item(0).isNothing());
    EXPECT_TRUE(bundle.item(4).isNothing());
    EXPECT_EQ(FolderItem::fromPath("file").count(), 0);

    InstallFolders::writeTree(folders.bundle(), {"c"});
    EXPECT_EQ(bundle.count(), 4);
}

TEST_F(FolderItems, NoChildBelowWhatIsNotAFolder) {
    EXPECT_FALSE(FolderItem::fromPath("absent").exists());
    EXPECT_TRUE(FolderItem::fromPath("absent").child("x").isNothing());
    EXPECT_TRUE(FolderItem::fromPath("file").child("x").isNothing());
    EXPECT_TRUE(FolderItem::fromPath("").isNothing());
}

struct NothingUse {
    const char* name;
    std::function<void(const FolderItem&)> use;
};

void PrintTo(const NothingUse& row, std::ostream* out) {
    *out << row.name;
}

class UseOfNothing : public ::testing::TestWithParam<NothingUse> {};

TEST_P(UseOfNothing, RaisesTheMissingObjectError) {
    EXPECT_THROW(GetParam().use(FolderItem()), gui::MissingObjectError);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOperation, UseOfNothing,
    ::testing::Values(
        NothingUse{"Child", [](const FolderItem& item) { (void)item.child("x"); }},
        NothingUse{"Exists", [](const FolderItem& item) { (void)item.exists(); }},
        NothingUse{"IsFolder", [](const FolderItem& item) { (void)item.isFolder(); }},
        NothingUse{"Count", [](const FolderItem& item) { (void)item.count(); }},
        NothingUse{"Item", [](const FolderItem& item) { (void)item.item(1); }},
        NothingUse{"Name", [](const FolderItem& item) { (void)item.name(); }},
        NothingUse{"AbsolutePath", [](const FolderItem& item) { (void)item.absolutePath(); }},
        NothingUse{"CreateAsFolder", [](const FolderItem& item) { (void)item.createAsFolder(); }},
        NothingUse{
            "CopyFrom",
            [](const FolderItem& item) { (void)item.copyFileTo(FolderItem::fromPath("x")); }},
        NothingUse{
            "CopyTo",
            [](const FolderItem& item) { (void)FolderItem::fromPath("file").copyFileTo(item); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderItems, CreateFolderAnswersWhetherAFolderIsThere) {
    const FolderItem program = FolderItem::fromPath(folders.programFolder());

    EXPECT_TRUE(program.child("new").createAsFolder());
    EXPECT_TRUE(program.child("new").createAsFolder());
    EXPECT_FALSE(program.child("file").createAsFolder());
    EXPECT_FALSE(FolderItem::fromPath("absent/deeper").createAsFolder());
    EXPECT_FALSE(program.child(QString(256, QLatin1Char('n'))).createAsFolder());
}

TEST_F(FolderItems, CopyFileReplacesAndAnswersWhetherItCopied) {
    const FolderItem file = FolderItem::fromPath("file");
    const FolderItem program = FolderItem::fromPath(folders.programFolder());

    EXPECT_TRUE(file.copyFileTo(program.child("copy")));
    EXPECT_TRUE(file.copyFileTo(program.child("copy")));
    EXPECT_EQ(InstallFolders::readTree(folders.programFolder()).filter("copy"),
              QStringList{"copy=file"});
    EXPECT_FALSE(file.copyFileTo(program.child("Marigold.aip")));
    EXPECT_FALSE(FolderItem::fromPath("Marigold.aip").copyFileTo(program.child("other")));
}

} // namespace
