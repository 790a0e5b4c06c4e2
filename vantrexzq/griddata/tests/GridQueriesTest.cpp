// The queries on the active grid and the data-set list: grid kind, wells
// and connections, variable ranges and their text, step labels and the
// forced comparison link.
#include "GridDataFixture.h"

#include <zqgrid/OpGrid.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

class GridActiveQueries : public GridDataTest {};

TEST_F(GridActiveQueries, FallbacksWithoutAGrid)
{
    EXPECT_EQ(-1, data->activeGridKind());
    EXPECT_EQ(-1, data->gridKind(0));
    EXPECT_FALSE(data->activeGridHasNncs());
    EXPECT_FALSE(data->activeGridHasWells());
    double minimum = -5.0, maximum = -5.0;
    data->variableRange(1, minimum, maximum);
    EXPECT_EQ(0.0, minimum);
    EXPECT_EQ(1.0, maximum);
    std::string text = "stale";
    data->variableRangeText(text);
    EXPECT_EQ("No grid loaded", text);
    EXPECT_FALSE(data->timeStepLabel(0, text));
    EXPECT_EQ("undefined", text);
}

TEST_F(GridActiveQueries, KindsOfTheListedDataSets)
{
    OpGrid* first = loadRun(writeGenericRun(dir.path(), "ONE", 2, 1, 1, 2));
    OpGrid* second = loadRun(writeGenericRun(dir.path(), "TWO", 2, 1, 1, 2));
    ASSERT_TRUE(first && second);
    second->setGridKind(3);
    EXPECT_EQ(9, first->getGridKind()) << "the kind the run's header names";
    ASSERT_TRUE(data->activeGrid == first || data->activeGrid == second);
    EXPECT_EQ(data->activeGrid == second ? 3 : 9, data->activeGridKind());
    const std::pair<int, int> cases[] = {{0, 9}, {1, 3}, {2, -1}, {-1, -1}};
    for (const auto& [index, kind] : cases)
        EXPECT_EQ(kind, data->gridKind(index)) << index;
    EXPECT_FALSE(data->activeGridHasWells()) << "the run has no wells";
    EXPECT_FALSE(data->activeGridHasNncs()) << "nor connections";
}

TEST_F(GridActiveQueries, VariableRangesAndTheirText)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2)));
    // Grid order: PRESSURE, TEMP (time-dependent), PERMX, PORO (static).
    struct Case {
        int variable;
        double minimum, maximum;
    };
    const Case cases[] = {{3, staticValue(0, 0), staticValue(0, 1)},
                          {4, staticValue(1, 0), staticValue(1, 1)},
                          {0, 0.0, 1.0},
                          {99, 0.0, 1.0}};
    for (const Case& c : cases) {
        double minimum = -5.0, maximum = -5.0;
        data->variableRange(c.variable, minimum, maximum);
        EXPECT_EQ(c.minimum, minimum) << c.variable;
        EXPECT_EQ(c.maximum, maximum) << c.variable;
    }
    double pressureMin = 0.0, pressureMax = 0.0, tempMin = 0.0, tempMax = 0.0;
    ASSERT_TRUE(data->activeGrid->getVariableRange(0, false, pressureMin, pressureMax));
    ASSERT_TRUE(data->activeGrid->getVariableRange(1, false, tempMin, tempMax));
    double minimum = 0.0, maximum = 0.0;
    data->variableRange(1, minimum, maximum);
    EXPECT_EQ(pressureMin, minimum);
    EXPECT_EQ(pressureMax, maximum);

    const auto line = [](const char* name, double low, double high) {
        char text[128];
        std::snprintf(text, sizeof text, "\n%-8s %lg, %lg", name, low, high);
        return std::string(text);
    };
    std::string text;
    data->variableRangeText(text);
    EXPECT_EQ(" " + line("PERMX", 100, 101) + line("PORO", 200, 201) + line("PRESSURE", pressureMin, pressureMax) +
                  line("TEMP", tempMin, tempMax),
              text)
        << "static variables first";
    EXPECT_EQ("\nPERMX    100, 101", line("PERMX", 100, 101)) << "names padded to eight";
}

TEST_F(GridActiveQueries, StepLabelsStopAtTheStepCount)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 3));
    ASSERT_TRUE(grid);
    ASSERT_EQ(3, data->timeStepCount);
    std::string label;
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(data->timeStepLabel(index, label)) << index;
        EXPECT_EQ(grid->formatDate(index + 1), label) << "dates while option 11 is off";
    }
    options->setOption(11, 1);
    EXPECT_TRUE(data->timeStepLabel(0, label));
    std::string expected;
    data->getTimeStepLabel(grid, 1, expected);
    EXPECT_EQ(expected, label);
    for (int index : {3, 4, -1}) {
        label = "stale";
        EXPECT_FALSE(data->timeStepLabel(index, label)) << index;
        EXPECT_EQ("undefined", label) << index;
    }
}

TEST_F(GridActiveQueries, ForceCompareLinkIsStored)
{
    EXPECT_FALSE(data->isForceCompareLink());
    data->setForceCompareLink(true);
    EXPECT_TRUE(data->isForceCompareLink());
    data->setForceCompareLink(false);
    EXPECT_FALSE(data->isForceCompareLink());
}
