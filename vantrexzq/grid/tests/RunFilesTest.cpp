#include "GridFileSupport.h"

#include <zqgrid/RunFiles.h>

#include <zqdatacore/DataSourceInfo.h>

#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <vector>

using namespace vantrexzq;
using gridtest::TempFolder;
using gridtest::touch;
using Names = std::vector<std::string>;

TEST(RunFiles, ListingsAndMatchingFiles)
{
    TempFolder folder;
    for (const char* name : {"b.unrst", "A.init", "RUN_000002.vexrst", "RUN_000001.vexrst", "RUN.vexinit"})
        touch(folder.file(name));
    std::filesystem::create_directory(folder.file("sub.vexrst"));

    Names names;
    ASSERT_TRUE(listDirectoryFiles(folder.path(), names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ((Names{"A.init", "RUN.vexinit", "RUN_000001.vexrst", "RUN_000002.vexrst", "b.unrst"}), names);
    ASSERT_TRUE(listDirectoryFolders(folder.path(), names));
    EXPECT_EQ((Names{"sub.vexrst"}), names);
    EXPECT_FALSE(listDirectoryFiles(folder.file("missing"), names));
    EXPECT_TRUE(names.empty());

    const std::string prefix = folder.path() + "/";
    Names paths = {"kept"};
    EXPECT_EQ(2, listMatchingFiles(prefix, "vexrst", paths, true));
    EXPECT_EQ((Names{prefix + "RUN_000001.vexrst", prefix + "RUN_000002.vexrst"}), paths);
    EXPECT_EQ(1, listMatchingFiles(prefix, "vexini", paths, false));
    EXPECT_EQ((Names{"RUN.vexinit"}), paths);
    paths = {"kept"};
    EXPECT_EQ(1, listMatchingFiles("", "vexrst", paths, true)) << "an empty folder text changes nothing";
    EXPECT_EQ(0, listMatchingFiles(prefix, "VEXRST", paths, true)) << "the word is case-sensitive";

    EXPECT_TRUE(isDirectoryPath(folder.path()));
    EXPECT_FALSE(isDirectoryPath(folder.file("A.init")));
    EXPECT_TRUE(isFileOrDirectory(folder.file("A.init")));
    EXPECT_FALSE(isFileOrDirectory(folder.file("none")));
    EXPECT_EQ("/runs/B.INIT", joinDirectoryAndFileName("/runs", "/x/B.INIT"));
    EXPECT_EQ("/runs/B.INIT", joinDirectoryAndFileName("/runs/", "B.INIT"));
    EXPECT_EQ("B.INIT", joinDirectoryAndFileName("", "/x/B.INIT"));
}

TEST(RunFiles, ResultFilesOfARun)
{
    TempFolder folder;
    touch(folder.file("BASE.INIT"));
    touch(folder.file("BASE.X0003"));
    Names files;
    EXPECT_EQ(2, findRunResultFiles(folder.file("BASE.EGRID"), files));
    EXPECT_EQ((Names{folder.file("BASE.INIT"), folder.file("BASE.X0003")}), files);
    TempFolder other;
    touch(other.file("BASE.UNRST"));
    files.clear();
    EXPECT_EQ(1, findRunResultFiles(other.file("BASE.EGRID"), files));
    EXPECT_EQ((Names{other.file("BASE.UNRST")}), files);
    EXPECT_EQ(0, findRunResultFiles("", files));

    touch(folder.file("wellmapr.dat"));
    files.clear();
    EXPECT_TRUE(addCompanionFile(folder.file("wellmapi.dat"), files));
    EXPECT_EQ((Names{folder.file("wellmapr.dat")}), files);
}

TEST(RunFiles, IntersectRuns)
{
    TempFolder folder;
    gridtest::writeBytes(folder.file("RUN.afi"), "INCLUDE \"grid.epc\" {type=props}\r\n"
                                                 "INCLUDE \"RUN_GRID.EPC\" {type=geom_and_props}\n"
                                                 "INCLUDE \"later.epc\" {type=geom_and_props}\n");
    touch(folder.file("RUN_GRID.EPC"));
    touch(folder.file("RUN.INIT"));
    touch(folder.file("RUN.UNRST"));
    Names files;
    findIntersectRunFiles(folder.file("RUN.afi"), files);
    ASSERT_EQ(3u, files.size());
    EXPECT_EQ(folder.file("RUN_GRID.EPC"), files[0]);
    EXPECT_EQ(folder.file("RUN.INIT"), files[1]);
    EXPECT_EQ(folder.file("RUN.UNRST"), files[2]);
    findIntersectRunFiles(folder.file("RUN_GRID.EPC"), files);
    EXPECT_EQ(folder.file("RUN_GRID.EPC"), files[0]);
    EXPECT_EQ(folder.file("RUN.INIT"), files[1]);
    findIntersectRunFiles(folder.file("RUN.DATA"), files);
    EXPECT_EQ(Names(3), files);

    touch(folder.file("RUN_init.epc"));
    touch(folder.file("RUN_restart.epc"));
    std::string init, restart;
    findEpcInitAndRestart(folder.path() + "/", "RUN", init, restart);
    EXPECT_EQ(folder.file("RUN_init.epc"), init);
    EXPECT_EQ(folder.file("RUN_restart.epc"), restart);
}

TEST(RunFiles, SourceInfoOfGridAndXyData)
{
    TempFolder folder;
    touch(folder.file("BASE.EGRID"));
    DataSourceInfo info;
    fillGridSourceInfo(info, 1, folder.file("BASE.EGRID"), "BASE", {"i", "r"});
    EXPECT_EQ(SourceKindGrid, info.sourceKind);
    EXPECT_EQ(folder.file("BASE.EGRID"), info.sourcePath);
    EXPECT_EQ("BASE.EGRID", info.sourceName);
    EXPECT_EQ("i", info.companionFile1);
    EXPECT_EQ("r", info.companionFile2);
    EXPECT_EQ("BASE", info.fileName);
    EXPECT_FALSE(info.modificationTime.empty());
    DataSourceInfo vdb;
    fillGridSourceInfo(vdb, 10, "/d/run.vdb", "case", {"CASE1"});
    EXPECT_EQ("CASE1", vdb.sourceName);
    EXPECT_EQ(0, vdb.caseType);
    EXPECT_TRUE(vdb.modificationTime.empty());
    EXPECT_THROW(fillGridSourceInfo(vdb, 14, "/d/x.afi", "x", {}), std::out_of_range);
    DataSourceInfo xy;
    fillXySourceInfo(xy, 12, "/d/run.vdb", "case", "CASE1", 1);
    EXPECT_EQ(SourceKindXY, xy.sourceKind);
    EXPECT_EQ("case_obs", xy.fileName);
    EXPECT_EQ(1, xy.caseType);
}

TEST(RunFiles, SourceOfAPickedCacheFile)
{
    TempFolder folder;
    touch(folder.file("BASE.EGRID"));
    std::string path = folder.file("BASE.zqgrid");
    sourceOfCacheFile(path, 1);
    EXPECT_EQ(folder.file("BASE.EGRID"), path);
    path = folder.file("CASE.zqgrid_cpg");
    sourceOfCacheFile(path, 15);
    EXPECT_EQ(folder.file("CASE.cn1"), path);
    path = folder.file("CASE.zqgrid_cgcp");
    sourceOfCacheFile(path, 15);
    EXPECT_EQ(folder.file("CASE.gc1"), path);
    path = folder.file("NONE.zqgrid");
    sourceOfCacheFile(path, 1);
    EXPECT_EQ(folder.file("NONE.zqgrid"), path);
    path = folder.file("BASE.EGRID");
    sourceOfCacheFile(path, 1);
    EXPECT_EQ(folder.file("BASE.EGRID"), path);

    for (const std::pair<const char*, const char*>& c :
         {std::pair<const char*, const char*>{"/r/A.FGRID", "/r/A.GRID"}, {"/r/a.fgrid", "/r/a.grid"},
          {"/r/a.grid", "/r/a.grid"}}) {
        std::string name = c.first;
        formattedToBinaryGridName(name);
        EXPECT_EQ(c.second, name);
    }
}

TEST(RunFiles, StepFileNames)
{
    std::string path = "/r/BASE.X.vexinit";
    makeStepFileName(1, "vexrst", path);
    EXPECT_EQ("/r/BASE_000001.vexrst", path);
    struct Case {
        const char* name;
        int step;
    };
    const Case cases[] = {{"/r/BASE_000012.vexrst", 12}, {"/r/BASE_12.vexrst", 0}, {"/r/BASE_000012.dat", 0},
                          {"/r/BASE_000003.VEXWELL", 3}, {"/r/BASE.vexrst", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.step, stepOfStepFileName(c.name)) << c.name;
    for (const std::pair<const char*, const char*>& c :
         {std::pair<const char*, const char*>{"BASE_000003.vexrst", "BASE"}, {"BASE_000000.vexrst", "BASE_000000"},
          {"BASE", "BASE"}, {"A_B_000001", "A_B"}}) {
        std::string stem = c.first;
        stripStepSuffix(stem);
        EXPECT_EQ(c.second, stem);
    }
    EXPECT_EQ("7:  P1", makeWellName(7, "  P1 "));
}

TEST(RunFiles, CopyReplacesTheTargetOnlyWhenComplete)
{
    TempFolder folder;
    const std::string source = folder.file("BASE.zqgrid");
    const std::string target = folder.file("copy.zqgrid");
    std::string content(300000, 'a');
    content += "end";
    gridtest::writeBytes(source, content);
    gridtest::writeBytes(target, "old cache");
    ::chmod(target.c_str(), 0777);
    ASSERT_TRUE(copyFileReporting(source, target));
    EXPECT_EQ(content, gridtest::readBytes(target));
    struct stat status {};
    ASSERT_EQ(0, ::stat(target.c_str(), &status));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(0666 & ~mask, status.st_mode & 0777) << "the copy gets the user's normal permissions";

    // A failed copy keeps the old target and names both files.
    gridtest::writeBytes(target, "old cache");
    EXPECT_FALSE(copyFileReporting(folder.file("missing.zqgrid"), target));
    EXPECT_EQ("old cache", gridtest::readBytes(target));
    const std::string message = loaderErrorMessage(28);
    EXPECT_NE(std::string::npos, message.find("Error copying: " + folder.file("missing.zqgrid"))) << message;
    EXPECT_NE(std::string::npos, message.find("To: " + target)) << message;
    EXPECT_FALSE(copyFileReporting(source, folder.file("no/such/folder/x"))) << "unwritable target";
    loaderErrorMessage(28);
}
