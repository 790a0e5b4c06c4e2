// The queries on the active grid and the data-set list: grid kind, wells
// and connections, variable ranges and their text, step labels and the
// forced comparison link; the active grid's state written on request, the
// inactive-cell condition and the load transform of the next load.
#include "GridDataFixture.h"

#include <zqgrid/OpGrid.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

TEST_F(GridActiveQueries, TheActiveGridsStateWrittenOnRequest)
{
    const std::string settings = stateDir.path() + "/RUN.zqgsx";
    const std::string section = file("section.xml");
    data->saveActiveGridSettings();
    {
        FileAbstract out;
        ASSERT_TRUE(out.open(section, "wb"));
        data->writeActiveGridState(out);
        out.close();
    }
    EXPECT_FALSE(std::filesystem::exists(settings)) << "no grid, no state";
    EXPECT_EQ(0u, std::filesystem::file_size(section));

    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1);
    ASSERT_TRUE(loadRun(run));
    std::filesystem::remove(settings);
    data->saveActiveGridSettings();
    const auto text = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(std::filesystem::exists(settings));
    EXPECT_NE(std::string::npos, text(settings).find("<State>"));
    EXPECT_NE(std::string::npos, text(settings).find("RUN.vexgrid"));
    {
        FileAbstract out;
        ASSERT_TRUE(out.open(section, "wb"));
        data->writeActiveGridState(out);
        out.close();
    }
    const std::string written = text(section);
    EXPECT_EQ(0u, written.find("<State>")) << written;
    EXPECT_NE(std::string::npos, written.find("RUN.vexgrid"));
    EXPECT_NE(std::string::npos, written.find("</State>"));
}

TEST_F(GridActiveQueries, InactiveCellConditionOfTheNextLoad)
{
    EXPECT_EQ("KID", data->getInactiveCellVariable());
    EXPECT_EQ(0.0, data->getInactiveCellValue());
    EXPECT_EQ(2, data->getInactiveCellCondition());
    data->setInactiveConditionVariable("SWAT");
    data->setInactiveConditionValue(0.25);
    data->setInactiveConditionOperator(4);
    EXPECT_EQ("SWAT", data->getInactiveCellVariable());
    EXPECT_EQ(0.25, data->getInactiveCellValue());
    EXPECT_EQ(4, data->getInactiveCellCondition());
}

TEST_F(GridActiveQueries, LoadTransformBackToNoChange)
{
    PendingGridTransform& transform = data->getPendingTransform();
    transform.offsetX = transform.offsetY = transform.offsetZ = 5.0;
    transform.scaleX = transform.scaleY = transform.scaleZ = 2.0;
    transform.rotation = 30.0;
    transform.orientation = 1;
    transform.thickening = 4.0;
    transform.userZScale = 3.0;
    transform.source = 3;
    data->resetLoadTransform();
    for (double offset : {transform.offsetX, transform.offsetY, transform.offsetZ, transform.rotation,
                          transform.userZScale})
        EXPECT_EQ(0.0, offset);
    for (double factor : {transform.scaleX, transform.scaleY, transform.scaleZ, transform.thickening})
        EXPECT_EQ(1.0, factor);
    EXPECT_EQ(3, transform.orientation);
    EXPECT_EQ(2, transform.source);
}
