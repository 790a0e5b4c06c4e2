// Eclipse user vector files.
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileEclipseUser.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

class UserVectorTest : public ReaderTest {
protected:
    // The load's error code, 0 on success.
    int load(const std::string& text) { return loadFile<FileEclipseUser>(writeText("case.user", text)).code; }
};

} // namespace

TEST(UserVectorNames, KeywordsAndVectorNames)
{
    const std::vector<std::pair<const char*, int>> keywords = {
        {"WELL", OriginWells}, {"WELLS", OriginWells}, {"GROUP", OriginGroups}, {"BLOCK", OriginBlocks},
        {"REGION", OriginRegions}, {"TO", OriginFlow}, {"VECTOR", 0}, {"XWELL", 0}};
    for (const auto& c : keywords)
        EXPECT_EQ(FileEclipseUser::kindOfKeyword(c.first), c.second) << c.first;
    const std::vector<std::tuple<std::string, int, std::string>> names = {
        {"WOPR", OriginWells, "OPR"},  {"GOPR", OriginGroups, "OPR"}, {"RPR", OriginRegions, "PR"},
        {"BPR", OriginBlocks, "BPR"},  {"W_X", OriginWells, "X"},     {"WW", OriginWells, "W"},
        {std::string(80, 'A'), OriginWells, std::string(64, 'A')}};
    for (const auto& c : names) {
        std::string name = std::get<0>(c);
        FileEclipseUser::normaliseVectorName(name, std::get<1>(c));
        EXPECT_EQ(name, std::get<2>(c));
    }
}

TEST_F(UserVectorTest, WellsGroupsBlocksAndFlows)
{
    ASSERT_EQ(load("well p1\nVECTOR TIME\nUNITS DAYS\n0 31\n59\nVECTOR WOPR\nUNITS STB/DAY\n100 120 110\n"
                   "GROUP G1\nVECTOR TIME\nUNITS DAYS\n0\nVECTOR GOPR\n5\n"
                   "BLOCK 10 5 3\nVECTOR TIME\n0\nVECTOR BPR\n250\n"
                   "REGION 1\nTO 2\nVECTOR TIME\n0\nVECTOR ROFT\n7\n"),
              0);
    EXPECT_EQ(variables(OriginWells), (std::vector<std::string>{"TIME", "OPR"}));
    EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(0));
    EXPECT_EQ(collection(OriginWells)->getUnitsAt(1), "STB/DAY");
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_TRUE(p1);
    ASSERT_EQ(p1->rowCount(), 3);
    EXPECT_EQ(p1->valueAt(2, 0), 59.0);
    EXPECT_EQ(p1->valueAt(1, 1), 120.0);
    EXPECT_EQ(variables(OriginGroups), (std::vector<std::string>{"TIME", "OPR"}));
    EXPECT_EQ(variables(OriginBlocks), (std::vector<std::string>{"TIME", "BPR"}));
    EXPECT_EQ(value(entity(OriginBlocks, "BLK10,5,3"), 0, "BPR"), 250.0);
    EXPECT_EQ(variables(OriginFlow), (std::vector<std::string>{"TIME", "ROFT"}));
    EXPECT_TRUE(entity(OriginFlow, "FLOW 1 TO 2"));
}

TEST_F(UserVectorTest, DatesRepeatedBlocksAndNonNumbers)
{
    ASSERT_EQ(load("WELL P1\nVECTOR DATE\n2000.0\n2000.5\nVECTOR WOPR\n1 2\nUNITS X\nVECTOR WOPR\n3 n/a\n"), 0);
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_TRUE(p1);
    EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(0)) << "DATE is an axis";
    EXPECT_EQ(p1->valueAt(0, 0), julianDayFromDecimalYear(2000.0));
    EXPECT_EQ(p1->valueAt(0, 1), 3.0) << "the later block of a vector overwrites from row 0";
    EXPECT_EQ(p1->valueAt(1, 1), kXYMissingValue) << "a token that is no number is missing";
}

TEST_F(UserVectorTest, WellsWithDepthsAreSurveys)
{
    ASSERT_EQ(load("WELL P1\nVECTOR TIME\n100\nVECTOR DEPTH\n1000 1010\nVECTOR PRESSURE\n200 201\n"
                   "WELL P2\nVECTOR DATE\n2451545 2451575\nVECTOR DEPTH\n500\nVECTOR PRESSURE\n90 91\n"),
              0);
    EXPECT_EQ(variables(OriginRft), (std::vector<std::string>{"DEPTH", "PRESSURE"}));
    XYEntity* p1 = entity(OriginRft, "P1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->chainLength(), 1);
    EXPECT_EQ(p1->getTime(), 100.0);
    ASSERT_EQ(p1->rowCount(), 2);
    EXPECT_EQ(p1->valueAt(1, 0), 1010.0);
    EXPECT_EQ(p1->valueAt(1, 1), 201.0);
    XYEntity* p2 = entity(OriginRft, "P2");
    ASSERT_TRUE(p2);
    EXPECT_EQ(p2->chainLength(), 2) << "one survey per date, each with the depths";
    EXPECT_EQ(p2->valueAt(0, 1), 90.0);
    EXPECT_EQ(p2->getChainMemberAt(2)->getDate(), 2451575.0);
    EXPECT_EQ(p2->getChainMemberAt(2)->valueAt(0, 0), 500.0);
}

TEST_F(UserVectorTest, Failures)
{
    EXPECT_EQ(load("WELL P1\nVECTOR WOPR\n1 2\n"), 14) << "an entity with one vector";
    EXPECT_EQ(store->getCollectionCount(), 0);
    EXPECT_EQ(load("1 2 3\n"), 14) << "numbers before a well and vector";
    EXPECT_EQ(load("VECTOR WOPR\n1 2\n"), 14);
    EXPECT_EQ(load(""), 0);
    EXPECT_EQ(store->getCollectionCount(), 0);
    EXPECT_EQ(loadFile<FileEclipseUser>(path("none.user")).code, 1);
}
