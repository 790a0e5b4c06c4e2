// The ASCII XY base and the generic XY text reader: header hand-over, line
// splitting, sections, values, dates and the error texts.
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileGeneric.h>
#include <zqxyreaders/FileXYAscii.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

class GenericTextTest : public ReaderTest {
protected:
    // Loads the text as a generic file; the error message, empty on success.
    std::string load(const std::string& text)
    {
        return loadFile<FileGeneric>(writeText("data.txt", text)).message;
    }
};

} // namespace

TEST(FileXYAscii, AppliesNamesUnitsAndAxes)
{
    struct Case {
        int units;
        int time;
        int date;
        std::vector<std::string> expectedUnits;
        std::vector<bool> flags;
    };
    const Case cases[] = {
        {5, 0, 1, {"u0", "u1", "u2"}, {true, true, false}},
        {1, -1, -1, {"u0", "", ""}, {false, false, false}},
        {3, 2, -1, {"u0", "u1", "u2"}, {false, false, true}},
    };
    for (const Case& c : cases) {
        FileXYAscii file;
        for (const char* name : {"TIME", "DATE", "OPR"})
            file.addVariableName(name);
        for (int u = 0; u < c.units; ++u)
            file.addVariableUnits("u" + std::to_string(u));
        file.setTimeVariable(c.time);
        file.setDateVariable(c.date);
        Collection collection;
        ASSERT_TRUE(collection.initialize(OriginWells, 1, 2, 3));
        file.applyVariables(collection);
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(collection.getUnitsAt(v), c.expectedUnits[v]) << c.units;
            EXPECT_EQ(collection.isVariableFlagged(v), c.flags[v]) << c.time << " " << c.date;
        }
        EXPECT_EQ(collection.getVariableNameAt(2), "OPR");
        file.clearVariables();
        EXPECT_EQ(file.nameCount(), 0);
        EXPECT_EQ(file.unitCount(), 0);
        EXPECT_EQ(file.timeVariable(), c.time);
        EXPECT_EQ(file.dateVariable(), c.date);
    }
}

TEST(FileGenericLines, Tokens)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"W1,,100", {"W1", "100"}},
        {"'WELL A' 1 2", {"WELL A", "1", "2"}},
        {"'WELL A', 1", {"'WELL A'", " 1"}},
        {"\"A, B\" 1", {"A, B", "1"}},
        {"\"open ended 1 2", {"open ended 1 2"}},
        {"\xEF\xBB\xBFVARS TIME OPR", {"VARS", "TIME", "OPR"}},
        {"P1\t 3  4", {"P1", "3", "4"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileGeneric::splitLine(c.first), c.second) << c.first;
}

TEST(FileGenericLines, KeywordsSectionsFacesAndLayers)
{
    EXPECT_EQ(FileGeneric::lineKeyword(" type"), FileGeneric::TypeLine);
    EXPECT_EQ(FileGeneric::lineKeyword("Vars"), FileGeneric::VarsLine);
    EXPECT_EQ(FileGeneric::lineKeyword("UNITS"), FileGeneric::UnitsLine);
    EXPECT_EQ(FileGeneric::lineKeyword("P1"), FileGeneric::DataLine);
    const std::vector<std::pair<const char*, int>> sections = {
        {"wells", OriginWells}, {"LAYERS", OriginCompletions}, {"Areas", OriginGroups}, {"FIELD", OriginFields},
        {"FLOSTA", OriginFlow}, {"RFT", OriginRft},         {"NETWORK", OriginConnections},
        {"CONNECTION", OriginConnectionList}, {"NODE", OriginNodes}, {"OTHER", OriginOther}, {"PLANET", -1},
    };
    for (const auto& c : sections)
        EXPECT_EQ(FileGeneric::sectionKind(c.first), c.second) << c.first;
    const std::vector<std::pair<const char*, int>> faces = {{"x", 0}, {"XFACE", 0}, {"Y+", 1}, {"z", 2},
                                                            {"X-", 3}, {"y-", 4},    {"Z-", 5}, {"Q", 255}};
    for (const auto& c : faces)
        EXPECT_EQ(FileGeneric::faceIndex(c.first), c.second) << c.first;
    const std::vector<std::tuple<std::string, int, std::string>> layers = {
        {"W1:C3", 3, "W1"}, {"W1:c12", 12, "W1"}, {"A:B:7", 7, "A:B"}, {"W1", 0, "W1"}, {"W1:X", 0, "W1:X"}};
    for (const auto& c : layers) {
        std::string name = std::get<0>(c);
        EXPECT_EQ(FileGeneric::splitLayerSuffix(name), std::get<1>(c)) << std::get<0>(c);
        EXPECT_EQ(name, std::get<2>(c));
    }
}

TEST_F(GenericTextTest, WellsWithoutATypeLine)
{
    ASSERT_EQ(load("# a comment\n\nVARS TIME OPR\nUNITS DAYS STB/D\nP1 0 100\nP1 31 90\nP2 0 50\n"), "");
    EXPECT_EQ(variables(OriginWells), (std::vector<std::string>{"TIME", "OPR"}));
    EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(0));
    EXPECT_FALSE(collection(OriginWells)->isVariableFlagged(1));
    EXPECT_EQ(collection(OriginWells)->getUnitsAt(1), "STB/D");
    EXPECT_EQ(entity(OriginWells, "P1")->rowCount(), 2);
    EXPECT_EQ(value(entity(OriginWells, "P1"), 1, "OPR"), 90.0);
    EXPECT_EQ(store->getWorkingEntityCount(), 2);
}

TEST_F(GenericTextTest, SectionsLayersAndMissingValues)
{
    ASSERT_EQ(load("TYPE LAYERS\nVARS TIME OPR WPR\nW1:C3 10 5\nTYPE GROUPS\nVARS TIME GPR\nG1 1 2\n"
                   "TYPE LAYERS\nVARS TIME OPR WPR\nW1:C3 20 6 7\nW1:1 30\n"),
              "");
    XYEntity* w1 = entity(OriginCompletions, "W1");
    ASSERT_TRUE(w1);
    XYEntity* third = w1->getChainMemberAt(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->rowCount(), 2);
    EXPECT_EQ(third->valueAt(0, 1), 5.0);
    EXPECT_EQ(third->valueAt(0, 2), 0.0) << "a missing trailing value is 0";
    EXPECT_EQ(third->valueAt(1, 2), 7.0);
    EXPECT_EQ(w1->valueAt(0, 0), 30.0) << "layer 1 is the entity itself";
    EXPECT_EQ(value(entity(OriginGroups, "G1"), 0, "GPR"), 2.0);
}

TEST_F(GenericTextTest, CommaLinesAndQuotedNames)
{
    ASSERT_EQ(load("VARS,TIME,OPR\nW1,,100\n\"WELL A\" 5 6\n"), "");
    EXPECT_EQ(value(entity(OriginWells, "W1"), 0, "TIME"), 100.0) << "the empty field does not count";
    EXPECT_EQ(value(entity(OriginWells, "WELL A"), 0, "OPR"), 6.0);
}

TEST_F(GenericTextTest, DatesAndTimesOfDay)
{
    ASSERT_EQ(load("VARS DATE OPR\nP1 15-JAN-2000 06:00:00 7\nP1 2000-01-20 8\nP1 JAN-2001 9\nP1 2005.5 10\n"), "");
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_EQ(p1->rowCount(), 4);
    EXPECT_DOUBLE_EQ(p1->valueAt(0, 0), julianDayFromDate(15, 1, 2000) + 0.25);
    EXPECT_EQ(p1->valueAt(0, 1), 7.0);
    EXPECT_EQ(p1->valueAt(1, 0), julianDayFromDate(20, 1, 2000));
    EXPECT_EQ(p1->valueAt(2, 0), julianDayFromDate(1, 1, 2001));
    EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(0));
}

TEST_F(GenericTextTest, RftSections)
{
    ASSERT_EQ(load("TYPE WELLS\nVARS TIME DATE DEPTH PRES\nUNITS DAYS X FT PSI\n"
                   "P1 31 01-FEB-2000 1000 200\nP1 31 01-FEB-2000 1010 210\nP1 59 01-MAR-2000 1000 190\n"),
              "");
    EXPECT_EQ(variables(OriginRft), (std::vector<std::string>{"DEPTH", "PRES"}));
    EXPECT_EQ(collection(OriginRft)->getUnitsAt(0), "FT");
    EXPECT_EQ(collection(OriginRft)->getUnitsAt(1), "PSI");
    XYEntity* p1 = entity(OriginRft, "P1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->chainLength(), 2);
    EXPECT_EQ(p1->rowCount(), 2);
    EXPECT_EQ(p1->valueAt(1, 1), 210.0);
    EXPECT_EQ(p1->getDate(), julianDayFromDate(1, 2, 2000));
    EXPECT_EQ(p1->getChainMemberAt(2)->valueAt(0, 1), 190.0);
    EXPECT_TRUE(collection(OriginRft)->isVariableFlagged(0)) << "prepared RFT data flag DEPTH";
}

TEST_F(GenericTextTest, LaterHeadersOfAKind)
{
    ASSERT_EQ(load("VARS TIME OPR\nUNITS D1 U1\nUNITS D2 U2\nP1 1 2\nVARS TIME OPR WPR GPR\nP1 3 4 5 6\n"), "");
    EXPECT_EQ(variables(OriginWells), (std::vector<std::string>{"TIME", "OPR"}));
    EXPECT_EQ(collection(OriginWells)->getUnitsAt(0), "D1");
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_EQ(p1->rowCount(), 2);
    EXPECT_EQ(p1->valueAt(1, 1), 4.0) << "the columns of the first VARS line of a kind are read";
    EXPECT_EQ(p1->rowWidth(1), 2);
}

TEST_F(GenericTextTest, ErrorTexts)
{
    const std::string data = path("data.txt");
    const std::string unreadableDate =
        "At least one data line of this file could not be read. This is typically due to a well name with "
        "spaces in it. Well names with spaces are not supported in generic ascii files.";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"TYPE PLANETS\n", "ERROR READING FILE \n" + data + "\nUnrecognized TYPE: PLANETS"},
        {"TYPE\n", "ERROR READING FILE \n" + data + "\nUnrecognized TYPE: "},
        {"VARS TIME\n", "Not enough variables in VARS list (minimum is 2)"},
        {"UNITS DAYS\n", "ERROR READING FILE \n" + data + "\nMust include VARS line before UNITS"},
        {"P1 1 2\n", "Error Reading File. VARS line must be included directly following the TYPE line."},
        {"VARS TIME OPR\nTYPE GROUPS\nG1 1 2\n",
         "Error Reading File. VARS line must be included directly following the TYPE line."},
        {"VARS DATE OPR\nP1 15 JAN 2000 5\n", unreadableDate},
        {"VARS DATE OPR\nP1 0 5\n", unreadableDate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load(c.first), c.second) << c.first;
    const LoadResult missing = loadFile<FileGeneric>(path("missing.txt"));
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.message, "Error during file read.");
}

TEST_F(GenericTextTest, EmptyFileLoadsNothing)
{
    EXPECT_EQ(load("# nothing\n"), "");
    EXPECT_EQ(store->getCollectionCount(), 0);
}

TEST_F(GenericTextTest, NamedRows)
{
    FileGeneric reader;
    ASSERT_TRUE(reader.open(writeText("survey.txt", "# wells\nS1 1 2 3\nS1,4,5,6\nS2 7 8\nVARS a b c d\nS3 1 1 1\n")));
    Collection target;
    ASSERT_TRUE(target.initialize(OriginWells, 1, 2, 3));
    EXPECT_EQ(reader.readNamedRows(target), 2);
    XYEntity* s1 = target.getEntityAt(target.findEntityIndex("S1"));
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->rowCount(), 2);
    EXPECT_EQ(s1->valueAt(1, 2), 6.0);
    EXPECT_EQ(target.findEntityIndex("S2"), -1) << "a line of three tokens is no row";
}
