#include "WellGridFixtures.h"

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/SurveyWellFile.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using gridtest::TestGrid;

TEST(SurveyWellFile, RowsFormWellsInOrderOfFirstAppearance)
{
    const std::string text = "\xEF\xBB\xBF# survey\n"
                             "TYPE X Y Z\n"
                             "units,m,m,m\n"
                             "  W1  10 20 30 extra\r\n"
                             "\n"
                             "W2,,1.5,2x,,abc\n"
                             "W1\t11\t21\t31\n"
                             "w1 12 22 32\n"
                             "SHORT 1 2\n"
                             "My well, 1, 2, 3\n";
    std::vector<SurveyWellPath> wells;
    parseSurveyWellText(text, wells);
    ASSERT_EQ(4u, wells.size());
    EXPECT_EQ("W1", wells[0].name);
    ASSERT_EQ(2u, wells[0].points.size());
    EXPECT_EQ((std::array<double, 3>{11, 21, 31}), wells[0].points[1]);
    EXPECT_EQ("W2", wells[1].name);
    EXPECT_EQ((std::array<double, 3>{1.5, 2, 0}), wells[1].points[0]);
    EXPECT_EQ("w1", wells[2].name);
    EXPECT_EQ("My well", wells[3].name);
    EXPECT_EQ((std::array<double, 3>{1, 2, 3}), wells[3].points[0]);
    EXPECT_FALSE(readSurveyWellFile("/nonexistent/survey.txt", wells));
}

namespace {

class SurveyWellTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
        gridtest::buildGrid(grid, 4, 4, 4, 10.0, 10.0, 10.0);
        grid.setZIsDepth(true);
    }
    std::string writeFile(const std::string& text)
    {
        const std::string path = dir.file("wells.txt");
        std::ofstream(path) << text;
        return path;
    }

    testsupport::TempDir dir{"survey"};
    TestGrid grid;
};

} // namespace

TEST_F(SurveyWellTest, ImportSkipsDuplicatesAndOutsidePoints)
{
    grid.addSimWell("P1", 1, 1, 1, 0);
    grid.setSimWellCount(1);
    const std::string path = writeFile("S1 5 5 5\nS1 15 5 15\nS1 500 5 5\nS1 25 5 25\n"
                                       "S2 999 999 999\n"
                                       "S3 35 35 35\nS3 -100 0 0\n");
    ASSERT_EQ(0, grid.importSurveyWells(path));
    // One outside warning per addition, naming the first well that lost points.
    ASSERT_EQ(1u, shown().size());
    EXPECT_NE(std::string::npos, shown()[0].text.find("Survey Well \"S1\""));
    const WellStates& wells = grid.getDataRecord().getSurveyWells();
    ASSERT_EQ(2, wells.getNumberOfWells()); // S2 lies outside the grid: not kept
    const auto s1 = wells.getWellAt(0);
    EXPECT_EQ(4, s1->getNodeCount());
    EXPECT_EQ(WellStateSurveyWell, s1->getType());
    EXPECT_EQ(1, s1->getWellhead()->getI());
    EXPECT_TRUE(s1->getWellhead()->isPositionSet());
    EXPECT_EQ(3, s1->nodeAt(3)->getK());
    EXPECT_EQ(2, grid.getWellCount() - 1);
    EXPECT_EQ((std::vector<std::string>{"S1", "S3"}), grid.getSurveyWellNames());
    EXPECT_EQ((std::vector<bool>{true, true, true}), grid.shownBits());
    EXPECT_EQ((std::vector<bool>{true, true, true}), grid.selectedBits());
    EXPECT_EQ(path, grid.getSurveyWellFileName());
    EXPECT_EQ(1u, grid.getDataRecord().getSavedWells().count("S1"));
    // Tags continue the simulator wells' numbers.
    EXPECT_EQ(2, grid.getGeometry(0)->getCell(1, 1, 1).getPrimaryWellTag());
    EXPECT_EQ(3, grid.getGeometry(0)->getCell(4, 4, 4).getPrimaryWellTag());

    // The same file again: every name is loaded already (one message).
    shown().clear();
    writeFile("s1 5 5 5\nS3 5 5 5\n");
    EXPECT_EQ(0, grid.importSurveyWells(path));
    ASSERT_EQ(1u, shown().size());
    EXPECT_NE(std::string::npos, shown()[0].text.find("\"s1\" has already been loaded"));
    EXPECT_EQ(2, grid.getDataRecord().getSurveyWells().getNumberOfWells());

    EXPECT_EQ(25, grid.importSurveyWells(writeFile("# nothing\n")));
    EXPECT_EQ(1, grid.importSurveyWells(dir.file("none.txt")));
}

TEST_F(SurveyWellTest, ElevationModeLocatesPointsBelowZero)
{
    TestGrid elevation;
    gridtest::buildGeometryLattice(*elevation.getOrCreateGeometry(0), 2, 2, 2, 0.0, 0.0, -2000.0, 10.0, 10.0, 1000.0);
    elevation.setZIsDepth(false);
    ASSERT_EQ(0, elevation.importSurveyWells(writeFile("S 5 5 1500\n")));
    const auto well = elevation.getDataRecord().getSurveyWells().getWellAt(0);
    double x = 0, y = 0, z = 0;
    well->nodeAt(1)->getPosition(x, y, z);
    EXPECT_EQ(-1500.0, z);
    EXPECT_EQ(1, well->nodeAt(1)->getK());
}

TEST_F(SurveyWellTest, WellsByCellsGetUniqueNames)
{
    grid.addSimWell("P1", 1, 1, 1, 0);
    grid.setSimWellCount(1);
    WellDefinition definition;
    definition.name = "p1";
    definition.nodes = {{2, 2, 1, 0}, {2, 2, 3, 0}};
    ASSERT_TRUE(grid.getDataRecord().addWells({definition}, true));
    const auto well = grid.getDataRecord().getSurveyWells().getWellAt(0);
    EXPECT_EQ("p1 (1)", well->getName());
    EXPECT_TRUE(well->isDefinedByCells());
    EXPECT_EQ(3, well->getNodeCount());
    EXPECT_EQ(1, well->getWellhead()->getK());
    double x = 0, y = 0, z = 0;
    well->nodeAt(2)->getPosition(x, y, z);
    EXPECT_DOUBLE_EQ(25.0, z);
    EXPECT_EQ((std::vector<bool>{true, true}), grid.shownBits());
    EXPECT_EQ((std::vector<bool>{true, false}), grid.selectedBits());
    // The path between the two nodes is tagged.
    EXPECT_EQ(-2, grid.getGeometry(0)->getCell(2, 2, 2).getPrimaryWellTag());
    EXPECT_FALSE(grid.getDataRecord().addWells({WellDefinition{"empty", {}}}, true));
}

TEST_F(SurveyWellTest, ReplacingTheListKeepsBitsAndSavedPaths)
{
    ASSERT_EQ(0, grid.importSurveyWells(writeFile("A 5 5 5\nA 5 5 35\nB 35 35 5\n")));
    grid.setWellBitsForTest(1, false, true); // B hidden
    int notices = 0;
    grid.getDataRecord().surveyWellNamesChanged.connect([&] { ++notices; });

    // The edit drops A's path nodes and adds a new well C by cells.
    WellStates edited;
    auto a = grid.getDataRecord().getSurveyWells().getWellAt(0)->clone();
    while (a->getNodeCount() > 2)
        a->removeNode(a->getNodeCount() - 1);
    edited.addWell(a);
    edited.addWell(grid.getDataRecord().getSurveyWells().getWellAt(1));
    auto c = std::make_shared<WellNodes>(1);
    c->setName("C");
    c->markDefinedByCells();
    edited.addWell(c);
    grid.getDataRecord().replaceSurveyWells(edited);

    const WellStates& wells = grid.getDataRecord().getSurveyWells();
    ASSERT_EQ(3, wells.getNumberOfWells());
    EXPECT_EQ(3, wells.getWellAt(0)->getNodeCount()); // A back from its saved copy
    EXPECT_EQ((std::vector<bool>{true, false, true}), grid.shownBits());
    EXPECT_EQ((std::vector<bool>{true, true, false}), grid.selectedBits());
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), grid.getSurveyWellNames());
    EXPECT_EQ(3, grid.getWellCount());
    EXPECT_EQ(1, notices);
    EXPECT_EQ(1, grid.getGeometry(0)->getCell(1, 1, 1).getPrimaryWellTag());
    EXPECT_EQ(-1, grid.getGeometry(0)->getCell(1, 1, 2).getPrimaryWellTag());

    grid.getDataRecord().renameSurveyWell(2, " D ");
    EXPECT_EQ("D", grid.getSurveyWellNames()[2]);
    grid.getDataRecord().renameSurveyWell(9, "X");
}

TEST_F(SurveyWellTest, TheGridPassesItsSurveyWellsToItsRecord)
{
    WellDefinition definition;
    definition.name = "S1";
    definition.nodes = {{1, 1, 1, 0}, {1, 1, 2, 0}};
    ASSERT_TRUE(grid.addSurveyWells({definition}, true));
    EXPECT_EQ(&grid.getDataRecord().getSurveyWells(), &grid.getRecordWellStates());
    ASSERT_EQ(1, grid.getRecordWellStates().getNumberOfWells());
    grid.renameSurveyWell(0, "S2");
    EXPECT_EQ("S2", grid.getRecordWellStates().getWellAt(0)->getName());
    EXPECT_EQ((std::vector<std::string>{"S2"}), grid.getSurveyWellNames());
    grid.replaceSurveyWells(WellStates());
    EXPECT_EQ(0, grid.getRecordWellStates().getNumberOfWells());
    EXPECT_EQ(0, grid.getSurveyWellCount());
}
