#include "StateFolderFixture.h"

#include <zqgrid/GridStateFolders.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantrexzq;
using gridtest::StateFolders;

TEST(GridStateFolders, FileNameOfTheSource)
{
    EXPECT_EQ("CASE.zqgsx", gridStateFileName("CASE.EGRID"));
    EXPECT_EQ("CASE.zqgsx", gridStateFileName("/data/run/CASE.EGRID"));
    EXPECT_EQ("NOEXT.zqgsx", gridStateFileName("NOEXT"));
}

TEST(GridStateFolders, SearchOrder)
{
    StateFolders folders;
    EXPECT_EQ((std::vector<std::string>{folders.user.path(), folders.project.path() + "/", folders.work.path(),
                                        folders.privateFolder()}),
              gridStateFolders());
    struct Case {
        std::vector<int> holders; // folders holding the file: 0 user, 1 project, 2 work, 3 private
        int found;                // -1 none
    } cases[] = {{{}, -1}, {{3}, 3}, {{2, 3}, 2}, {{1, 2, 3}, 1}, {{0, 1, 2, 3}, 0}, {{0, 3}, 0}};
    const std::string paths[] = {folders.user.file("CASE.zqgsx"), folders.project.file("CASE.zqgsx"),
                                 folders.work.file("CASE.zqgsx"), folders.privateFolder() + "/CASE.zqgsx"};
    const std::string found[] = {folders.user.file("CASE.zqgsx"), folders.project.path() + "/CASE.zqgsx",
                                 folders.work.path() + "/CASE.zqgsx", folders.privateFolder() + "/CASE.zqgsx"};
    for (const Case& c : cases) {
        for (const std::string& path : paths)
            std::filesystem::remove(path);
        for (int holder : c.holders)
            StateFolders::touch(paths[holder]);
        EXPECT_EQ(c.found < 0 ? std::string() : found[c.found], findGridStateFile("CASE.zqgsx"));
    }
    // A folder of the name is no state file.
    std::filesystem::remove(paths[0]);
    std::filesystem::create_directory(paths[0]);
    EXPECT_EQ(found[3], findGridStateFile("CASE.zqgsx"));
}

TEST(GridStateFolders, WritableFolderAndThePrivateFolder)
{
    {
        StateFolders folders;
        EXPECT_EQ(folders.user.path(), findWritableGridStateFolder());
    }
    {
        StateFolders folders(false, false);
        EXPECT_EQ(folders.work.path(), findWritableGridStateFolder());
        const std::string privateFolder = userPrivateFolder();
        EXPECT_EQ(folders.privateFolder(), privateFolder);
        struct stat info {};
        ASSERT_EQ(0, stat(privateFolder.c_str(), &info));
        EXPECT_EQ(0700u, info.st_mode & 0777u);
        // No shared temporary folder is searched.
        gridtest::ScopedEnvironment temp("TEMP", folders.user.path());
        EXPECT_EQ(2u, gridStateFolders().size()); // the working directory and the private folder
    }
}
