#include "WellGridFixtures.h"

#include <zqgrid/FaultData.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::TestGrid;

TEST(GridSummary, FilesStepsWellsAndGeometries)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 3, 2, 1);
    grid.PrimaryData::setFileName("CASE");
    grid.setFileName(1, "/runs/CASE.UNRST");
    grid.setTimes({0, 1});
    grid.addSimWell("P1", 1, 1, 1, 0);
    grid.setSimWellCount(1);
    grid.getFaultData()->addFault("F1");
    std::string text = "replaced";
    grid.getSummaryText(text);
    EXPECT_EQ("FILE NAME : CASE\n"
              "SOLUTION  : CASE.UNRST\n"
              "TIME STEPS : 2\n"
              "WELLS : 1\n"
              "GLOBAL:\n"
              "  I,J,K planes : 3, 2, 1\n"
              "  Total cells : 6\n"
              "  Active cells : 6\n"
              "STREAM SETS : 0\n"
              "FAULTS : 1\n",
              text);
}

TEST(GridSummary, DatabaseCasesSurveyWellsAndRefinements)
{
    struct Case {
        std::string caseName;
        bool survey;
        std::string start;
        std::string wells;
    } cases[] = {
        {"", false, "TIME STEPS : 0\n", ""},
        {"CASE7", true, "CASE NAME : CASE7\nTIME STEPS : 0\n", "WELLS - SIM  : 0\nWELLS - SURV : 1\n"},
    };
    for (const Case& c : cases) {
        TestGrid grid;
        grid.setGridKind(10);
        gridtest::buildGrid(grid, 2, 1, 1);
        gridtest::buildGeometryLattice(*grid.getOrCreateGeometry(1), 2, 2, 1, 0, 0, 0, 1, 1, 1);
        grid.setFileName(1, c.caseName);
        if (c.survey) {
            grid.addSurveyWell("S1", 1, 1, 1, 0);
            grid.setSimWellCount(0);
        }
        std::string text;
        grid.getSummaryText(text);
        EXPECT_EQ(0u, text.find(c.start + c.wells + "GLOBAL:\n")) << text;
        EXPECT_NE(std::string::npos, text.find("TOTAL:\n  Total cells : 6\n  Active cells : 6\n"));
        EXPECT_EQ(std::string::npos, text.find("WELLS : "));
        EXPECT_EQ(std::string::npos, text.find("STATE FILE"));
    }
}
