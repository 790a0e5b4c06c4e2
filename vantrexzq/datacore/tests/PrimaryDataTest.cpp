#include "TestDataSet.h"

#include <zqdatacore/VdbCaseTypes.h>

#include <zqcorebase/PathUtils.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using datacoretest::TestDataSet;

TEST(PrimaryData, NewObjectIsUnset)
{
    TestDataSet data;
    EXPECT_EQ(kSourceInfoNotSet, data.getSourceKind());
    EXPECT_EQ(kSourceInfoNotSet, data.getCaseType());
    for (const std::string* text : {&data.getSourcePath(), &data.getSourceName(), &data.getCompanionFile1(),
                                    &data.getCompanionFile2(), &data.getFileName(), &data.getEscapedFileName(),
                                    &data.getModificationTime()})
        EXPECT_EQ("", *text);
    EXPECT_EQ("", data.getSourceKey());
}

TEST(PrimaryData, SourceKey)
{
    struct Case {
        const char* title;
        bool vdb;
        int kind;
        int caseType;
        const char* first;
        const char* second;
        const char* expected;
    };
    const Case cases[] = {
        {"VDB XY case of type 1", true, SourceKindXY, 1, "", "", "VDB,/data/run.vdb,CASE1,Observed"},
        {"VDB XY case of an unknown type", true, SourceKindXY, 7, "", "", "VDB,/data/run.vdb,CASE1,#ERROR#"},
        {"VDB grid ignores its case type", true, SourceKindGrid, 1, "CASE1", "", "VDB,/data/run.vdb,CASE1"},
        {"grid with two companions", false, SourceKindGrid, 255, "R.UNRST", "R.SMSPEC",
         "/data/run.vdb,R.UNRST,R.SMSPEC"},
        {"grid with the first companion only", false, SourceKindGrid, 255, "R.UNRST", "", "/data/run.vdb,R.UNRST"},
        {"second companion without the first", false, SourceKindGrid, 255, "", "R.SMSPEC", "/data/run.vdb"},
        {"XY file keeps its path alone", false, SourceKindXY, 255, "R.UNRST", "R.SMSPEC", "/data/run.vdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TestDataSet data(c.vdb);
        DataSourceInfo info;
        info.sourceKind = c.kind;
        info.caseType = c.caseType;
        info.sourcePath = "/data/run.vdb";
        info.sourceName = "CASE1";
        info.companionFile1 = c.first;
        info.companionFile2 = c.second;
        info.modificationTime = "fixed";
        data.setSourceInfo(info);
        EXPECT_EQ(c.expected, data.getSourceKey());
        EXPECT_TRUE(data.matchesSourceKey(c.expected));
        EXPECT_FALSE(data.matchesSourceKey(std::string(c.expected) + " "));
    }
}

TEST(PrimaryData, KeyFollowsSourceNotName)
{
    auto a = datacoretest::makeDataSet("/d/RUN.EGRID", "RUN.EGRID", "RUN.UNRST");
    auto b = datacoretest::makeDataSet("/d/RUN.EGRID", "RUN.EGRID", "RUN.X0001");
    EXPECT_NE(a->getSourceKey(), b->getSourceKey());
    const std::string key = a->getSourceKey();
    a->setFileName("Renamed");
    EXPECT_EQ(key, a->getSourceKey());
}

TEST(PrimaryData, DisplayNameAndEscapedName)
{
    TestDataSet data;
    DataSourceInfo info;
    info.sourceName = "BASE_1.EGRID";
    info.modificationTime = "fixed";
    data.setSourceInfo(info);
    EXPECT_EQ("BASE_1.EGRID", data.getFileName());
    EXPECT_EQ("BASE\\_1.EGRID", data.getEscapedFileName());

    data.setFileName("");
    EXPECT_EQ("BASE_1.EGRID", data.getFileName());

    data.setFileName("a_b[2]c9");
    EXPECT_EQ("a_b[2]c9", data.getFileName());
    EXPECT_EQ("a\\_b\\[2\\]c9", data.getEscapedFileName());
}

TEST(PrimaryData, ModificationTimeReadOnlyWhenNotGiven)
{
    testsupport::TempDir folder("zqdatacore");
    const std::string path = folder.file("RUN.GRDECL");
    std::ofstream(path) << "SPECGRID\n";

    TestDataSet read;
    DataSourceInfo info;
    info.sourcePath = path;
    read.setSourceInfo(info);
    EXPECT_EQ(fileModificationTime(path), read.getModificationTime());
    EXPECT_FALSE(read.getModificationTime().empty());

    TestDataSet given;
    info.modificationTime = "Tue Feb  2 02:02:02 2021";
    given.setSourceInfo(info);
    EXPECT_EQ("Tue Feb  2 02:02:02 2021", given.getModificationTime());

    TestDataSet missing;
    info.sourcePath = folder.file("GONE.GRDECL");
    info.modificationTime.clear();
    missing.setSourceInfo(info);
    EXPECT_EQ("", missing.getModificationTime());
}

TEST(PrimaryData, OneKeyFrameAnimationAlways)
{
    TestDataSet data;
    const auto first = data.getKeyFrameAnimation();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("", first->name);
    ASSERT_EQ(1u, data.getKeyFrameAnimations().size());
    EXPECT_EQ(first, data.getKeyFrameAnimations()[0]);

    auto other = std::make_shared<KeyFrameAnimation>();
    other->name = "fly-by";
    data.setKeyFrameAnimation(other);
    EXPECT_EQ(other, data.getKeyFrameAnimation());
    data.setKeyFrameAnimation(nullptr);
    EXPECT_EQ(other, data.getKeyFrameAnimation());
    ASSERT_EQ(1u, data.getKeyFrameAnimations().size());
}

TEST(PrimaryData, VdbCaseTypeNames)
{
    EXPECT_EQ("VIP", vdbCaseTypeName(0));
    EXPECT_EQ("Observed", vdbCaseTypeName(1));
    EXPECT_EQ("Compositional", vdbCaseTypeName(2));
    EXPECT_EQ("#ERROR#", vdbCaseTypeName(3));
    EXPECT_EQ("#ERROR#", vdbCaseTypeName(-1));
}
