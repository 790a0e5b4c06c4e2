#include "TestSupport.h"

#include <zqapp/StartupFiles.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

using namespace vantrexzq;
using zqapptest::Arguments;
using zqapptest::FakeMacroLanguage;
using zqapptest::FakeProject;
using zqapptest::FakeRunner;
using zqapptest::FakeXYData;
using zqapptest::Registered;
using Words = std::vector<std::string>;

TEST(StartupFileKind, BySuffix)
{
    const struct {
        const char* name;
        StartupFileKind kind;
    } cases[] = {
        {"case.UNSMRY", XyFile}, {"CASE.usy", XyFile},     {"well.RFT", XyFile},   {"well.frft", XyFile},
        {"run.f61", XyFile},     {"x.sr3", XyFile},        {"x.irf", XyFile},      {"log.LAS", XyFile},
        {"a.plt", XyFile},       {"run.MCR", MacroFile},   {".mcr", Other},        {"p.zqprj", ProjectFile},
        {"db.vdb", VdbDatabase}, {"case.EGRID", Other},    {"folder", Other},      {"", Other},
        {"rft", Other},          {"a.overal", XyFile},     {"data.dat", XyFile},   {"x.zqwaf", XyFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileKindOf(c.name), c.kind) << c.name;
}

TEST(StartupFileKind, GroupingIsStableAndBounded)
{
    Words names{"b.mcr", "x.usy", "grid", "a.mcr", "p.zqprj", "y.las", "d.vdb", "other"};
    const GroupBounds bounds = groupByFileKind(names);
    EXPECT_EQ(names, (Words{"grid", "other", "x.usy", "y.las", "b.mcr", "a.mcr", "p.zqprj", "d.vdb"}));
    EXPECT_EQ(bounds, (GroupBounds{0, 0, 2, 4, 6, 7, 8}));
}

TEST(StartupFileKind, FoldersOnTheCommandLineAreCollected)
{
    testsupport::TempDir dir("zqfiles");
    const std::string folder = dir.file("xydata");
    std::filesystem::create_directory(folder);
    const std::string vdbFolder = dir.file("db.vdb");
    std::filesystem::create_directory(vdbFolder);
    Arguments arguments({"zq", folder, "-iconic", "missing.name", "case.UNSMRY", vdbFolder});
    Words files;
    collectFileArguments(arguments.argc(), arguments.argv(), files);
    EXPECT_EQ(arguments.left(), (Words{"zq", "-iconic", "missing.name"}));
    EXPECT_EQ(files, (Words{folder, "case.UNSMRY", vdbFolder}));
}

class StartupFilesLoad : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
        ApplicationOptions::getInstance().m_mru_xy_auto_append = false;
    }
    FakeXYData xy;
    FakeProject project;
    FakeMacroLanguage macros;
    FakeRunner runner;
    Registered<XYDataManagerInterface> r1{&xy};
    Registered<ProjectSessionInterface> r2{&project};
    Registered<MacroLanguageInterface> r3{&macros};

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& m : shown())
            texts.push_back(m.text);
        return texts;
    }
};

TEST_F(StartupFilesLoad, EmptyListLoadsNothingAndSaysNothing)
{
    Words files;
    EXPECT_FALSE(loadStartupFiles(files, &runner, true));
    EXPECT_TRUE(xy.calls.empty());
    EXPECT_TRUE(messages().empty());
}

TEST_F(StartupFilesLoad, XyFilesAndFoldersFirstMacrosNotRun)
{
    ApplicationOptions::getInstance().m_mru_xy_auto_append = true;
    Words files{"run.mcr", "b.usy", "folder", "a.UNSMRY"};
    EXPECT_TRUE(loadStartupFiles(files, &runner, true));
    EXPECT_EQ(xy.calls, (Words{"folder folder", "list b.usy a.UNSMRY prefix='' append=1"}));
    EXPECT_TRUE(runner.runs.empty());
    EXPECT_EQ(project.calls, (Words{"update after load"}));
}

TEST_F(StartupFilesLoad, MacrosRunThroughTheRunner)
{
    Words files{"b.mcr", "a.mcr", "p.zqprj"};
    EXPECT_TRUE(loadStartupFiles(files, &runner, false));
    EXPECT_EQ(runner.runs, (Words{"b.mcr", "a.mcr"}));
    EXPECT_TRUE(project.calls.empty());
}

TEST_F(StartupFilesLoad, OneProjectOpensAfterTheSaveQuestion)
{
    Words files{"x.mcr", "p.zqprj"};
    EXPECT_TRUE(loadStartupFiles(files, nullptr, true));
    EXPECT_EQ(project.calls, (Words{"ask to save", "open p.zqprj"}));
}

TEST_F(StartupFilesLoad, NothingLoadedIsReportedOnlyWhenAsked)
{
    const struct {
        Words files;
        bool saveAnswer;
        bool report;
        Words expectedMessages;
    } cases[] = {
        {{"a.zqprj", "b.zqprj"}, true, true, {"No files loaded."}},
        {{"a.zqprj", "b.vdb"}, true, true, {"No files loaded."}},
        {{"a.zqprj", "b.zqprj"}, true, false, {}},
        {{"a.zqprj"}, false, true, {"No files loaded."}},
    };
    for (const auto& c : cases) {
        shown().clear();
        project.calls.clear();
        project.saveAnswer = c.saveAnswer;
        Words files = c.files;
        EXPECT_FALSE(loadStartupFiles(files, &runner, c.report));
        EXPECT_EQ(messages(), c.expectedMessages);
    }
}

TEST_F(StartupFilesLoad, AFolderThatLoadsNothingLeavesTheOthersToTheNextGroup)
{
    xy.folderResult = 0;
    Words files{"dropped.unknown", "run.mcr"};
    EXPECT_TRUE(loadStartupFiles(files, &runner, true));
    EXPECT_EQ(xy.calls, (Words{"folder dropped.unknown"}));
    EXPECT_EQ(runner.runs, (Words{"run.mcr"}));
}

struct FakeVdb : VdbReaderInterface {
    std::vector<std::string> cases;
    bool fail = false;
    std::vector<std::string> listCases(const std::string&) override
    {
        if (fail)
            throw std::runtime_error("Unable to create VDB reader.");
        return cases;
    }
};

TEST_F(StartupFilesLoad, VdbDatabaseLoadsEveryCaseWithTheThreeSelectors)
{
    FakeVdb vdb;
    Registered<VdbReaderInterface> registered(&vdb);
    vdb.cases = {"BASE", "PRED"};
    Words files{"db.vdb"};
    EXPECT_TRUE(loadStartupFiles(files, &runner, true));
    EXPECT_EQ(xy.calls, (Words{"vdb db.vdb BASE 0", "vdb db.vdb BASE 2", "vdb db.vdb BASE 1", "vdb db.vdb PRED 0",
                               "vdb db.vdb PRED 2", "vdb db.vdb PRED 1"}));

    for (bool fail : {true, false}) {
        shown().clear();
        vdb.fail = fail;
        vdb.cases = fail ? Words{"BASE"} : Words{};
        EXPECT_FALSE(readVdbDirectory("db.vdb"));
        EXPECT_EQ(messages(), (Words{"Unable to read from the VDB directory."}));
    }
}

TEST_F(StartupFilesLoad, LoadedNamesAreRecordedOnceWhileRecording)
{
    testsupport::TempDir dir("zqrecord");
    ASSERT_TRUE(VexAppDiagnosticMacroRecordStart(dir.file("rec.mcr").c_str(), FALSE, "#"));
    Words files{"a.usy", "b.usy"};
    loadStartupFiles(files, &runner, false);
    project.reading = true;
    Words again{"c.usy"};
    loadStartupFiles(again, &runner, false);
    VexAppDiagnosticMacroRecordStop(TRUE, "end");
    EXPECT_EQ(macros.recorded, (std::vector<Words>{{"a.usy", "b.usy"}}));
}

TEST_F(StartupFilesLoad, WithoutAnXyManagerLoadingSaysItIsNotAvailable)
{
    Registered<XYDataManagerInterface> none(nullptr);
    Words files{"a.usy"};
    EXPECT_FALSE(loadStartupFiles(files, &runner, false));
    EXPECT_EQ(messages(), (Words{"Loading XY data is not available in this version."}));
}

} // namespace
