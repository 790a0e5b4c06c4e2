#include "GridFileSupport.h"

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/RunFiles.h>

#include <zqcorebase/FileSystem.h>
#include <zqcorebase/PathUtils.h>

#include <gtest/gtest.h>

#include <vector>

using namespace vantrexzq;
using gridtest::TempFolder;
using gridtest::touch;

TEST(DerivedFileNames, CompanionTakesTheLetterCaseOfTheRun)
{
    struct Case {
        const char* existing;
        const char* source;
        const char* word;
        const char* found; // empty: none
    };
    const Case cases[] = {
        {"BASE.INIT", "BASE.EGRID", "init", "BASE.INIT"},
        {"base.init", "base.egrid", "init", "base.init"},
        {"BASE.INIT", "BASE.1EGRID", "init", "BASE.INIT"},
        {"plain.init", "plain", "init", "plain.init"},
        // Missing in the run's case: any case in the folder does.
        {"Mixed.Init", "Mixed.EGRID", "init", "Mixed.Init"},
        {"BASE.INIT", "OTHER.EGRID", "init", ""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        touch(folder.file(c.existing));
        std::string path = folder.file(c.source);
        const bool found = findCompanionFile(path, c.word);
        EXPECT_EQ(*c.found != 0, found) << c.source;
        EXPECT_EQ(found ? folder.file(c.found) : folder.file(c.source), path) << c.source;
    }
}

TEST(DerivedFileNames, RunCompanions)
{
    struct Case {
        std::vector<const char*> files;
        int restart;
        const char* restartName;
    };
    const Case cases[] = {
        {{"BASE.UNRST", "BASE.X0000"}, 0, "BASE.UNRST"},
        {{"BASE.X0000"}, 1, "BASE.X0000"},
        {{"BASE.X0012"}, 13, "BASE.X0012"},
        {{"BASE.X000012"}, 13, "BASE.X000012"},
        {{"BASE.X07"}, 8, "BASE.X07"},
        {{"BASE.X0150"}, -1, ""},
        {{}, -1, ""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        for (const char* name : c.files)
            touch(folder.file(name));
        std::string path = folder.file("BASE.EGRID");
        EXPECT_EQ(c.restart, findRestartFile(path)) << c.restartName;
        EXPECT_EQ(*c.restartName ? folder.file(c.restartName) : std::string(), path);
    }
    TempFolder folder;
    std::string path = folder.file("CASE.UNRST");
    EXPECT_FALSE(findGridFile(path));
    EXPECT_EQ(folder.file("CASE.UNRST"), path) << "kept when no grid file exists";
    touch(folder.file("CASE.EGRID"));
    EXPECT_TRUE(findGridFile(path));
    EXPECT_EQ(folder.file("CASE.EGRID"), path);
    EXPECT_FALSE(findInitFile(path));
    EXPECT_EQ("", path) << "cleared";
    path = folder.file("CASE.EGRID");
    touch(folder.file("CASE.F71"));
    EXPECT_TRUE(findSensor71File(path));
    EXPECT_EQ(folder.file("CASE.F71"), path);

    // A solution file list (".slnspec") beside the VDB database folder.
    std::filesystem::create_directories(folder.file("run.vdb/case"));
    touch(folder.file("run.slnspec"));
    path = folder.file("run.vdb/case/grid.dat");
    EXPECT_TRUE(findSolutionSpecFile(path));
    EXPECT_EQ(folder.file("run.slnspec"), path);
}

TEST(DerivedFileNames, UtChemAndSiblingFiles)
{
    TempFolder folder;
    std::string lines;
    for (int n = 1; n <= 25; ++n)
        lines += "line " + std::to_string(n) + "\n";
    gridtest::writeBytes(folder.file("INPUT"), lines + "  RUN1.OUT \r\n");
    touch(folder.file("mapi_a.dat"));
    touch(folder.file("mapr_a.dat"));

    std::string path = folder.file("anything.txt");
    ASSERT_TRUE(findUtChemOutputFile(path));
    EXPECT_EQ(folder.file("RUN1.OUT"), path);
    gridtest::writeBytes(folder.file("INPUT"), lines);
    path = folder.file("x");
    EXPECT_FALSE(findUtChemOutputFile(path)) << "fewer than 26 lines";

    path = folder.file("mapi_a.dat");
    ASSERT_TRUE(findSiblingWithRForI(path));
    EXPECT_EQ(folder.file("mapr_a.dat"), path);
    path = folder.file("none.dat");
    EXPECT_FALSE(findSiblingWithRForI(path));
    EXPECT_EQ("", path);
}

TEST(DerivedFileNames, StepExtensions)
{
    struct Case {
        int step;
        bool three;
        const char* extension;
        int readBack;
    };
    const Case cases[] = {
        {7, true, "X07", 7},      {150, true, "Y50", 150}, {250, true, "Z50", 250},
        {300, true, "000", 0},    {12, false, "X0012", 12},
    };
    for (const Case& c : cases) {
        std::string path = "/r/BASE.EGRID";
        setShortStepExtension(path, c.step, c.three);
        EXPECT_EQ(std::string("/r/BASE.") + c.extension, path);
        EXPECT_EQ(c.readBack, stepOfExtension(path)) << path;
    }
    std::string path = "/r/base.egrid";
    setLongStepExtension(path, 12, false);
    EXPECT_EQ("/r/base.x000012", path);
    EXPECT_EQ(12, stepOfExtension(path));
    EXPECT_EQ(-1, stepOfExtension("/r/BASE.X1"));

    path = "/r.d/BASE.EGRID";
    EXPECT_EQ(9, stripFileExtension(path));
    EXPECT_EQ("/r.d/BASE", path);
    EXPECT_EQ(4, stripFileExtension(path)) << "no dot in the name: the separator";
    EXPECT_EQ("/r.d/BASE", path);
    path = "NAME";
    EXPECT_EQ(-1, stripFileExtension(path));
    EXPECT_EQ("/r/CASE.zqgridi", inactiveCacheFileName("/r/CASE.zqgrid"));
}

TEST(DerivedFileNames, ZrmCaches)
{
    TempFolder folder;
    const std::string run = folder.file("RUN.sr3");
    const char* caches[] = {"RUN.zqgrid", "RUN.vexinit", "RUN_000001.vexrst", "RUN_000001.vexwell"};
    touch(run);
    gridtest::setModificationTime(run, 1000000000);
    for (const char* cache : caches) {
        touch(folder.file(cache));
        gridtest::setModificationTime(folder.file(cache), 1000000100);
    }
    EXPECT_TRUE(zrmCachesUpToDate(run, 16));
    EXPECT_FALSE(zrmCachesUpToDate(run, 6)) << "no .irf results";
    gridtest::setModificationTime(folder.file("RUN_000001.vexrst"), 999999999);
    EXPECT_FALSE(zrmCachesUpToDate(run, 16)) << "the step-1 restart cache is older";
    gridtest::setModificationTime(folder.file("RUN_000001.vexrst"), 1000000000);
    EXPECT_TRUE(zrmCachesUpToDate(run, 16)) << "equal times are current";

    std::string path = run;
    EXPECT_TRUE(zqGridCacheExists(path));
    EXPECT_EQ(run, path) << "a results file is looked at itself";
    path = folder.file("RUN.dat");
    EXPECT_TRUE(zqGridCacheExists(path));
    EXPECT_EQ(folder.file("RUN.zqgrid"), path);

    bool inProgress = false;
    gridtest::writeBytes(folder.file("LOG.out"), "step 1\nstep 2\n");
    EXPECT_TRUE(isZrmRunInProgress(folder.file("LOG.out"), inProgress));
    EXPECT_TRUE(inProgress);
    gridtest::writeBytes(folder.file("LOG.out"), "step 1\n*** SIMULATOR-DONE ***\n");
    EXPECT_TRUE(isZrmRunInProgress(folder.file("LOG.out"), inProgress));
    EXPECT_FALSE(inProgress);
    gridtest::writeBytes(folder.file("LOG.out"), "running\n");
    touch(folder.file("LOG.tsdata"));
    EXPECT_TRUE(isZrmRunInProgress(folder.file("LOG.out"), inProgress));
    EXPECT_FALSE(inProgress) << "a .tsdata companion means done";
}

TEST(DerivedFileNames, LoaderHelpers)
{
    TempFolder folder;
    touch(folder.file("a"));
    touch(folder.file("c"));
    std::vector<std::string> paths = {folder.file("a"), folder.file("b"), folder.file("c")};
    EXPECT_TRUE(keepExistingFiles(paths));
    EXPECT_EQ((std::vector<std::string>{folder.file("a"), folder.file("c")}), paths);
    paths = {folder.file("x")};
    EXPECT_FALSE(keepExistingFiles(paths));
    EXPECT_EQ("/out/y.grid", prefixFileName("/out/", "/x/y.grid"));
    EXPECT_EQ("", prefixFileName("", "/x/y.grid"));
    EXPECT_TRUE(pathExists(folder.file("a")));
    EXPECT_FALSE(pathExists(folder.path()));
}

TEST(DerivedFileLocation, RelocatedNamesAreKeyedByTheirFolder)
{
    EXPECT_TRUE(isDerivedFileName("/a/CASE.zqgrid"));
    EXPECT_TRUE(isDerivedFileName("/a/CASE.vexrst"));
    EXPECT_FALSE(isDerivedFileName("/a/CASE.ZQGRID"));
    EXPECT_FALSE(isDerivedFileName("/a.zq/CASE"));

    EXPECT_EQ("/a/CASE.zqgrid", derivedFileLocation("/a/CASE.zqgrid")) << "relocation off";
    setDerivedFilesInTemp(true);
    const std::string first = derivedFileLocation("/a/CASE.zqgrid");
    const std::string second = derivedFileLocation("/b/CASE.zqgrid");
    const std::string upper = derivedFileLocation("/a/CASE.ZQGRID");
    const std::string sibling = derivedFileLocation("/a/CASE.zqgridi");
    setDerivedFilesInTemp(false);

    const std::string privateFolder = privateTemporaryFolder();
    EXPECT_EQ(0u, first.rfind(privateFolder + "/", 0)) << first;
    EXPECT_EQ("CASE.zqgrid", fileNameOf(first));
    EXPECT_NE(first, second) << "runs of the same name in different folders never share a cache";
    EXPECT_EQ(directoryOf(first), directoryOf(sibling));
    EXPECT_EQ("/a/CASE.ZQGRID", upper);
    EXPECT_TRUE(isDirectoryPath(directoryOf(first)));

    setDerivedFilesInTemp(true);
    EXPECT_EQ(first, derivedFileLocation("/a/CASE.zqgrid")) << "the same path gives the same result";
    EXPECT_EQ(directoryOf(first), directoryOf(derivedFileLocation("/a/./x/../CASE.zqgrid")));
    const std::string index = replaceExtension(first, "zqinit");
    EXPECT_EQ(index, derivedFileLocation(index)) << "a name beside a relocated file stays";
    setDerivedFilesInTemp(false);

    touch(first);
    touch(inactiveCacheFileName(first));
    removeDerivedFilesInTemp();
    EXPECT_FALSE(fileExists(first));
    EXPECT_FALSE(fileExists(inactiveCacheFileName(first)));
}
