// Loading and unloading grid data sets through the controller: GRDECL decks
// and generic runs, the failures with their codes and messages, the load
// transform consumed by every attempt, file swaps, the summary in the
// message log, and unloading.
#include "GridDataFixture.h"

#include <zqgrid/GridGeometry.h>

#include <usagestats/MessageLog.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

class LogListener : public MessageListener {
public:
    LogListener() { MessageLog::getInstance().subscribe(this); }
    ~LogListener() override { MessageLog::getInstance().unsubscribe(this); }
    void handleMessage(MessageType_e type, const std::string& category, const std::string& action,
                       const std::string& label) override
    {
        lines.push_back(std::to_string(type) + " " + category + "/" + action + " " + label);
    }
    std::vector<std::string> lines;
};

} // namespace

class GridLoading : public GridDataTest {};

TEST_F(GridLoading, GrdeclDeckLoadsAsTheActiveDataSet)
{
    const std::string deck = writeGrdecl(file("DECK.GRDECL"), 3, 2, 2);
    LogListener log;
    OpGrid* grid = load(deck);
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(13, grid->getGridKind());
    EXPECT_EQ(1, data->getDataSetCount());
    EXPECT_EQ(grid, data->activeGrid);
    EXPECT_EQ("DECK.GRDECL", grid->getFileName());
    EXPECT_EQ(12, grid->getGeometry(0)->getCellCount());
    EXPECT_EQ(1, data->timeStepCount);
    EXPECT_EQ((std::vector<std::string>{"2 Loader/Grid GRDECL", "2 Dataset Grid/LGRs 0", "2 Dataset Grid/Cells Total 12",
                                        "2 Dataset Grid/Cells Active 12", "2 Dataset Grid/Time Steps 1",
                                        "2 Dataset Grid/Wells 0"}),
              log.lines);
    EXPECT_EQ("DECK.GRDECL", ApplicationOptions::getInstance().m_mru_load_grid_fname);
    EXPECT_EQ(13, ApplicationOptions::getInstance().m_mru_loadgrid_ftype);
    // GRDECL depths are shown as elevations: below zero, deeper lower.
    double xMin, xMax, yMin, yMax, zMin, zMax;
    grid->getExtents(xMin, xMax, yMin, yMax, zMin, zMax);
    EXPECT_DOUBLE_EQ(-1004.0, zMin);
    EXPECT_DOUBLE_EQ(-1000.0, zMax);
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridLoading, FailedLoadsReportTheirCodeAndLeaveTheListAsItWas)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1);
    ASSERT_TRUE(loadRun(run));
    std::ofstream(file("notes.txt")) << "not a grid\n";
    const std::string inactive = writeGrdecl(file("DEAD.GRDECL"), 2, 2, 1, true);
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {file("notes.txt"), file("notes.txt") + "\nUnsupported or unrecognized file type."},
        {inactive, inactive + "\nNo active cells were found in any grids. It is required that at least one grid "
                              "have at least one active cell."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        shown().clear();
        data->transform.rotation = 45.0;
        data->transform.offsetX = 12.0;
        EXPECT_EQ(nullptr, load(c.path));
        EXPECT_EQ(1, data->getDataSetCount());
        ASSERT_EQ(1u, shown().size());
        EXPECT_EQ(c.message, shown()[0].text);
        EXPECT_EQ(MessageBoxType_Error, shown()[0].type);
        EXPECT_EQ(0.0, data->transform.rotation) << "every attempt resets the transform";
        EXPECT_EQ(0.0, data->transform.offsetX);
    }
}

TEST_F(GridLoading, TheLoadTransformAppliesToTheNewGridOnly)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1);
    data->transform.offsetX = 100.0;
    data->transform.scaleZ = 2.0;
    OpGrid* grid = loadRun(run);
    ASSERT_TRUE(grid);
    double xMin, xMax, yMin, yMax, zMin, zMax;
    grid->getExtents(xMin, xMax, yMin, yMax, zMin, zMax);
    EXPECT_NEAR(100.0, xMin, 1e-9);
    EXPECT_NEAR(102.0, xMax, 1e-9);
    EXPECT_EQ(0.0, data->transform.offsetX);
    EXPECT_EQ(1.0, data->transform.scaleZ);

    // A reload without an active grid is a new load.
    data->unloadAllDataSets();
    std::string path = run.grid;
    std::vector<std::string> files = run.files();
    std::string name;
    ASSERT_NE(nullptr, data->loadGridData(path, files, false, name));
    EXPECT_EQ("RUN.vexgrid", name);
    EXPECT_EQ(1, data->getDataSetCount());
}

TEST_F(GridLoading, ReplacingAndUnloadingDataSets)
{
    const GenericRun a = writeGenericRun(dir.path(), "A", 2, 1, 1, 1);
    const GenericRun b = writeGenericRun(dir.path(), "B", 3, 1, 1, 2);
    const std::string deck = writeGrdecl(file("C.GRDECL"), 2, 1, 1);
    ASSERT_TRUE(loadRun(a));
    ASSERT_TRUE(loadRun(b));
    EXPECT_FALSE(data->replaceGridFile(deck, -1));
    EXPECT_FALSE(data->replaceGridFile(deck, 2));
    EXPECT_FALSE(data->replaceGridFile(file("missing.GRDECL"), 1));
    EXPECT_TRUE(shown().empty()) << "swaps report nothing";
    ASSERT_TRUE(data->replaceGridFile(deck, 1));
    EXPECT_EQ("C.GRDECL", data->getGrid(1)->getFileName());
    EXPECT_EQ(data.get(), static_cast<GridData*>(&data->getGrid(1)->getController()));

    EXPECT_FALSE(data->unloadDataSet(-1));
    EXPECT_EQ(2, data->getDataSetCount());
    EXPECT_TRUE(data->unloadDataSet(0));
    EXPECT_EQ(1, data->getDataSetCount());
    EXPECT_EQ(data->getGrid(0), data->activeGrid);
    EXPECT_EQ("C.GRDECL", data->activeGrid->getFileName());
    data->unloadAllDataSets();
    EXPECT_EQ(0, data->getDataSetCount());
    EXPECT_EQ(nullptr, data->activeGrid);
}

TEST_F(GridLoading, StreamlinesAndSurveyWellsNeedAGrid)
{
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"run.sln", "Grid file must be loaded prior to Streamlines."},
        {"RUN.SLNSPEC", "Grid file must be loaded prior to Streamlines."},
        {"run.txt", "Unrecognized extension for streamline file,\nor file type not currently supported."},
    };
    for (const Case& c : cases) {
        shown().clear();
        EXPECT_FALSE(data->loadStreamlines(nullptr, c.file, ""));
        ASSERT_EQ(1u, shown().size()) << c.file;
        EXPECT_EQ(c.message, shown()[0].text);
    }
    shown().clear();
    EXPECT_FALSE(data->loadSurveyWells(nullptr, "wells.txt"));
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("Grid file must be loaded prior to Survey Wells.", shown()[0].text);
}

TEST_F(GridLoading, GridDeltasOfAGridTypeWithoutThemAreReported)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2);
    data->transform.offsetY = 3.0;
    EXPECT_EQ(nullptr, data->createGridDelta(run.grid, run.steps[0], run.steps[1], file("RUN.delta"), 1, false));
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ(run.grid + "\nThis feature is not currently available.", shown()[0].text);
    EXPECT_EQ(0, data->getDataSetCount());
    EXPECT_EQ(0.0, data->transform.offsetY);
}

TEST_F(GridLoading, LoaderNamesByKind)
{
    const std::pair<int, const char*> cases[] = {{0, "ZQ"},   {1, "Eclipse"},  {3, "Extract"}, {4, "VDB"},
                                                 {11, "VDB"}, {6, "ZRM"},      {16, "ZRM"},    {7, "Unknown"},
                                                 {9, "Generic"}, {12, "Eclipse"}, {13, "GRDECL"}, {15, "QDX"},
                                                 {42, "Unknown"}};
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(name, GridData::loaderKindName(kind)) << kind;
}
