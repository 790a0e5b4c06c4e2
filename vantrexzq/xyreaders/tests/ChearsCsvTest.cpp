// CHEARS CSV files: companions, categories, variables per kind, chains and
// the error texts.
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileChearsCSV.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

class ChearsCsvTest : public ReaderTest {
protected:
    std::string load(const std::string& name) { return loadFile<FileChearsCSV>(path(name)).message; }
};

} // namespace

TEST_F(ChearsCsvTest, CompanionsFromTheFileName)
{
    std::filesystem::create_directory(path("run.prd.x"));
    const std::string dir = path("run.prd.x") + "/";
    for (const char* name : {"case.csv", "caseprd.csv", "caseLYR.CSV", "casecmp.csv", "other.csv"})
        writeFile(dir + name, "x");
    const std::vector<std::string> expected = {dir + "case.csv", dir + "caseprd.csv", dir + "caseLYR.CSV",
                                               dir + "casecmp.csv"};
    EXPECT_EQ(FileChearsCSV::findDataFiles(dir + "caseLYR.CSV"), expected);
    EXPECT_EQ(FileChearsCSV::findDataFiles(dir + "caseprd.csv"), expected);
    EXPECT_TRUE(FileChearsCSV::findDataFiles(dir + "case.txt").empty());
}

TEST_F(ChearsCsvTest, RowsByCategory)
{
    writeText("runprd.csv",
              "\xEF\xBB\xBFTime,Date,Category,Name,Oil Rate,Water Rate,Note\n"
              "days,,,,STB/D,STB/D\n"
              "0,01/01/2000,WELL,P1,100,1,x\n"
              "31,01/02/2000,WELL,P1,90,2,x\n"
              "0,01/01/2000,area,A1,50,,x\n"
              "0,01/01/2000,GROUP,G1,10,,x\n"
              "0,01/01/2000,FIELD,FIELD,160,3,x\n"
              "31,01/02/2000,WELL,P2\n");
    writeText("runlyr.csv", "TIME,CATEGORY,WELL NAME,K,Pressure\ndays,,,,psi\n0,LAYER,P1,3,200\n"
                            "0,WELL,P9,1,7\n");
    writeText("runcmp.csv", "TIME,CATEGORY,NAME,I,J,K,SEQUENCE #,Oil\n,,,,,,,STB\n5,CMPLN,P1,4,5,6,2,12\n");
    ASSERT_EQ(load("runprd.csv"), "");
    EXPECT_EQ(variables(OriginWells), (std::vector<std::string>{"TIME", "DATE", "Oil Rate", "Water Rate"}));
    EXPECT_EQ(collection(OriginWells)->getUnitsAt(2), "STB/D");
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->rowCount(), 2);
    EXPECT_EQ(p1->valueAt(1, 0), 31.0);
    EXPECT_EQ(p1->valueAt(1, 1), julianDayFromDate(1, 2, 2000));
    EXPECT_EQ(p1->valueAt(1, 2), 90.0);
    EXPECT_EQ(value(entity(OriginWells, "P2"), 0, "Oil Rate"), 0.0) << "a short row reads nothing more";
    EXPECT_EQ(variables(OriginGroups), (std::vector<std::string>{"TIME", "DATE", "Oil Rate"}))
        << "no water numbers in group rows";
    EXPECT_TRUE(entity(OriginGroups, "A1"));
    EXPECT_TRUE(entity(OriginGroups, "G1"));
    EXPECT_TRUE(entity(OriginFields, "FIELD"));
    EXPECT_FALSE(entity(OriginWells, "P9")) << "wells came from the production file";
    XYEntity* layers = entity(OriginBranches, "P1");
    ASSERT_TRUE(layers);
    ASSERT_TRUE(layers->getChainMemberAt(3));
    EXPECT_EQ(value(layers->getChainMemberAt(3), 0, "Pressure"), 200.0);
    XYEntity* completion = entity(OriginCompletions, "P1");
    ASSERT_TRUE(completion);
    XYEntity* second = completion->getChainMemberAt(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getCellK(), 6);
    EXPECT_EQ(value(second, 0, "Oil"), 12.0);
}

TEST_F(ChearsCsvTest, ErrorTexts)
{
    writeText("aprd.csv", "TIME,CATEGORY,NAME\n,,\n0,WELL,P1\n");
    writeText("bprd.csv", "NAME,Oil\n,\nP1,1\n");
    writeText("cprd.csv", "TIME,CATEGORY,NAME,Oil\n,,,\n0, WELL,P1,1\n");
    writeText("dprd.csv", "TIME,CATEGORY,NAME,Oil\n,,,\n");
    const std::string noVariables = "Header line contained no variables\n OR is missing time or date";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing.csv", "File not found\n -OR-\nname is not in expected format (*.csv)"},
        {"aprd.csv", noVariables},
        {"bprd.csv", noVariables},
        {"cprd.csv", "Unrecognized Category"},
        {"dprd.csv",
         "Unable to read data from this file.\n\nData may not be in the expected format for the CHEARS CSV "
         "loader.\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load(c.first), c.second) << c.first;
}

TEST_F(ChearsCsvTest, AFailedFileLeavesTheOthers)
{
    writeText("eprd.csv", "TIME,CATEGORY,NAME,Oil\n,,,\n0,WELL,P1,1\n");
    writeText("elyr.csv", "TIME,CATEGORY,NAME,P\n,,,\n0,PLANET,P1,1\n");
    writeText("ecmp.csv", "TIME,CATEGORY,NAME,Oil\n,,,\n0,CMPLN,P1,2\n");
    EXPECT_EQ(load("eprd.csv"), "");
    EXPECT_TRUE(entity(OriginWells, "P1"));
    EXPECT_TRUE(entity(OriginCompletions, "P1"));
}
