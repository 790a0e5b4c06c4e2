// Cell statistics and integration: the row accumulator and its texts, bin
// bounds by count and by width, the table of the visible cells (one row,
// binned, volume-weighted), the table of every time step, the table of the
// wells' nodes, and the CSV file of the integration command, against sums
// computed by hand from the run's known values.
#include "GridDataFixture.h"

#include <zqgriddata/CellStatistics.h>

#include <zqgrid/GenericGrid.h>
#include <zqgrid/GridFileKinds.h>
#include <zqgrid/WellStates.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string number(double value)
{
    return statisticsNumber(value);
}

} // namespace

TEST(CellStatisticsRows, TextsOfFullEmptyAndWeightlessRows)
{
    StatisticsRow row;
    EXPECT_EQ((std::vector<std::string>{"Bin", "# Cells", "Sum", "Min", "Max", "Avg"}), statisticsHeader("Bin", false));
    EXPECT_EQ(12u, statisticsHeader("Well", true).size());
    EXPECT_EQ((std::vector<std::string>{"empty", "0", "0", "---", "---", "###"}), row.toTexts("empty", false));
    EXPECT_EQ((std::vector<std::string>{"empty", "0", "0", "---", "---", "###", "###", "0", "0", "---", "---", "###"}),
              row.toTexts("empty", true));
    row.take(2.0, 0.0);
    row.take(4.0, 0.0);
    EXPECT_EQ((std::vector<std::string>{"r", "2", "6", "2", "4", "3", "###", "0", "0", "0", "0", "0"}),
              row.toTexts("r", true))
        << "a zero volume sum has no weighted average";
    StatisticsRow weighted;
    weighted.take(1.0, 3.0);
    weighted.take(3.0, 1.0);
    EXPECT_EQ((std::vector<std::string>{"w", "2", "4", "1", "3", "2", "1.5", "6", "4", "3", "3", "3"}),
              weighted.toTexts("w", true));
    EXPECT_EQ("1.23457e+06", number(1234567.0));
    EXPECT_EQ("0.5", number(0.5));
}

TEST(CellStatisticsRows, NiceBoundsAndLabels)
{
    std::vector<double> bounds;
    EXPECT_EQ(0, niceBinBounds(5.0, 5.0, 4, bounds));
    EXPECT_EQ(std::vector<double>{5.0}, bounds) << "an empty range";
    niceBinBounds(3.0, 27.0, 5, bounds);
    EXPECT_EQ((std::vector<double>{5, 10, 15, 20, 25}), bounds);
    niceBinBounds(0.0, 1.0, 1, bounds);
    EXPECT_FALSE(bounds.empty()) << "one bin still gives bounds";

    const std::vector<double> b{10, 20};
    EXPECT_EQ("PERMX <= 10", binRangeLabel(b, 0, "PERMX"));
    EXPECT_EQ("10 < PERMX <= 20", binRangeLabel(b, 1, "PERMX"));
    EXPECT_EQ(" 20 < PERMX ", binRangeLabel(b, 2, "PERMX"));
    EXPECT_EQ(255u, binRangeLabel(b, 0, std::string(400, 'N')).size()) << "cut to 255 characters";
}

class GridStatistics : public GridDataTest {
protected:
    // A 3 x 1 x 1 run of three steps showing PRESSURE in 3D.
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 1, 1, 3), "case:1");
        ASSERT_TRUE(grid);
        data->setFrameVariable(0, "PRESSURE");
        data->setFrameVariable(1, "PRESSURE");
        data->create3DPlot();
        setCurrentPlotKind(GridData::kPlotKind3D);
        ASSERT_EQ("PRESSURE", grid->getVariableName(data->getContourVariableNumber()));
    }
    int variable(const char* name) const { return grid->getVariableIndex(name) + 1; }
    OpGrid* grid = nullptr;
};

TEST_F(GridStatistics, VisibleCellsInOneRowWithVolumes)
{
    TextTable table;
    std::string title, name;
    data->computeCellTable(0, 0, {}, table, title, name);
    ASSERT_EQ(2u, table.size());
    // PRESSURE at step 1 (index 0): 1000 + c for cells 0..2.
    EXPECT_EQ((std::vector<std::string>{"All Cells", "3", "3003", "1000", "1002", "1001"}), table[1]);
    EXPECT_EQ("Data set: case:1, Selection: Visible cells, Time: " + grid->formatDate(1)
                  + ", Integration value: PRESSURE",
              title);
    EXPECT_EQ("case-1_T1_VPRESSURE", name);

    data->computeCellTable(variable("PORO"), 0, {}, table, title, name);
    ASSERT_EQ(2u, table.size());
    ASSERT_EQ(12u, table[1].size());
    // PORO 200 + c.
    const double products = 1000.0 * 200 + 1001.0 * 201 + 1002.0 * 202;
    EXPECT_EQ(number(products / 603.0), table[1][6]);
    EXPECT_EQ(number(products), table[1][7]);
    EXPECT_EQ("603", table[1][8]);
    EXPECT_EQ(number(1000.0 * 200), table[1][9]);
    EXPECT_EQ(number(1002.0 * 202), table[1][10]);
    EXPECT_EQ(number(products / 3), table[1][11]);
    EXPECT_NE(std::string::npos, title.find(", Volume value: PORO"));
    EXPECT_EQ("case-1_T1_VPRESSURExPORO", name);
}

TEST_F(GridStatistics, BinsByWidthAndByCount)
{
    // PERMX 100, 101, 102.
    std::vector<double> bounds;
    EXPECT_TRUE(data->buildBinBounds(variable("PERMX"), 0, 1.0, bounds));
    EXPECT_EQ((std::vector<double>{100, 101}), bounds) << "102 is not below the maximum";
    EXPECT_FALSE(data->buildBinBounds(variable("PERMX"), 0, 0.001, bounds)) << "2000 bins";
    EXPECT_FALSE(data->buildBinBounds(variable("PERMX"), 0, 0.0, bounds));
    EXPECT_FALSE(data->buildBinBounds(variable("PERMX"), 101, 1.0, bounds));
    EXPECT_TRUE(data->buildBinBounds(variable("PERMX"), 2, 0.0, bounds));
    EXPECT_FALSE(bounds.empty());
    EXPECT_FALSE(data->buildBinBounds(0, 0, 1.0, bounds)) << "no variable";

    TextTable table;
    std::string title, name;
    data->computeCellTable(0, variable("PERMX"), {100, 101}, table, title, name);
    ASSERT_EQ(5u, table.size()) << "header, three bins, all cells";
    EXPECT_EQ((std::vector<std::string>{"PERMX <= 100", "1", "1000", "1000", "1000", "1000"}), table[1])
        << "a value on a bound belongs to the lower bin";
    EXPECT_EQ((std::vector<std::string>{"100 < PERMX <= 101", "1", "1001", "1001", "1001", "1001"}), table[2]);
    EXPECT_EQ((std::vector<std::string>{" 101 < PERMX ", "1", "1002", "1002", "1002", "1002"}), table[3]);
    EXPECT_EQ((std::vector<std::string>{"All Cells", "3", "3003", "1000", "1002", "1001"}), table[4]);
    EXPECT_NE(std::string::npos, title.find(", Binned by: PERMX"));
    EXPECT_EQ("case-1_T1_VPRESSURE_BPERMX", name);
}

TEST_F(GridStatistics, OneRowPerTimeStep)
{
    TextTable table;
    std::string title, name;
    data->computeTimeTable(0, table, title, name);
    ASSERT_EQ(4u, table.size());
    EXPECT_EQ("Date", table[0][0]);
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        const double first = 1000.0 * step;
        EXPECT_EQ((std::vector<std::string>{grid->formatDate(step), "3", number(3 * first + 3), number(first),
                                            number(first + 2), number(first + 1)}),
                  table[std::size_t(step)]);
    }
    EXPECT_EQ(3, data->currentTimeStep) << "the last step stays current";
    EXPECT_EQ("Data set: case:1, Selection: Visible cells, Integration value: PRESSURE", title) << "no time part";
    EXPECT_EQ("case-1_VPRESSURE", name);
    options->setOption(11, 1);
    data->computeTimeTable(0, table, title, name);
    EXPECT_EQ("Time", table[0][0]);
}

TEST_F(GridStatistics, IntegrationWritesTheTableAsCsv)
{
    const std::string path = file("cells.csv");
    EXPECT_TRUE(data->computeIntegrationTable(1, "", "", 0, 0.0, path));
    const std::string text = readText(path);
    EXPECT_EQ(0u, text.find("Bin,# Cells,Sum,Min,Max,Avg,Data set: case:1, Selection: Visible cells, Time: "));
    EXPECT_NE(std::string::npos, text.find("\nAll Cells,3,3003,1000,1002,1001\n"));

    EXPECT_TRUE(data->computeIntegrationTable(1, "PORO", "time step", 0, 0.0, file("steps.csv")));
    EXPECT_EQ(0u, readText(file("steps.csv")).find("Date,# Cells,Sum,Min,Max,Avg,Weighted Avg,"));
    EXPECT_TRUE(data->computeIntegrationTable(1, "", "PERMX", 0, 1.0, file("bins.csv")));
    EXPECT_NE(std::string::npos, readText(file("bins.csv")).find("\n 101 < PERMX ,1,"));

    EXPECT_FALSE(data->computeIntegrationTable(1, "", "NOSUCH", 0, 1.0, file("none.csv")));
    EXPECT_FALSE(data->computeIntegrationTable(1, "", "PERMX", 0, 0.0001, file("none.csv"))) << "too many bins";
    EXPECT_FALSE(std::ifstream(file("none.csv")).good());
    // The step table above left the last step current.
    for (int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(data->computeIntegrationTable(kind, "", "", 0, 0.0, file("wells.csv")));
        EXPECT_EQ("Well,# Cells,Sum,Min,Max,Avg,Data set: case:1, Selection: "
                      + std::string(kind == 3 ? "Well nodes" : "Open well nodes") + ", Time: " + grid->formatDate(3)
                      + ", Integration value: PRESSURE\n",
                  readText(file("wells.csv")))
            << "a grid without wells: the header only";
    }
    EXPECT_FALSE(data->computeIntegrationTable(1, "", "", 0, 0.0, dir.path() + "/missing/cells.csv"))
        << "an unwritable file";
}

TEST_F(GridStatistics, OneStepGridHasNoTimeTable)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "ONE", 2, 1, 1, 1), "one"));
    data->setActiveGrid(1);
    data->create3DPlot();
    EXPECT_FALSE(data->computeIntegrationTable(1, "", "TIME", 0, 0.0, file("one.csv")));
    TextTable table;
    std::string title, name;
    data->computeCellTable(0, 0, {}, table, title, name);
    ASSERT_EQ(2u, table.size());
    EXPECT_EQ(std::string::npos, title.find("Time:"));
    EXPECT_EQ(std::string::npos, name.find("_T"));
}

TEST_F(GridStatistics, NothingWithoutAGridFrame)
{
    {
        ZQAppLock lock;
        setPlotType(PlotType_XYLine);
    }
    TextTable table{{"stale"}};
    std::string title = "t", name = "n";
    data->computeCellTable(0, 0, {}, table, title, name);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ("", title);
    EXPECT_EQ("", name);
    EXPECT_FALSE(data->computeIntegrationTable(1, "", "", 0, 0.0, file("x.csv")));
}

namespace {

// A generic run whose grid type reads wells: P1 and I1 with open and
// closed nodes (P1's third node opens from the second step on), HID (shown
// only while the grid shows it) and HEAD without a path.
class WellRunGrid : public GenericGrid {
public:
    // The matrix and the fracture state of a node of both porosities.
    struct Node {
        int i, j, k, grid, state, fractureState;
    };

    int loadGrid(const GridLoadOptions& options) override
    {
        const int result = GenericGrid::loadGrid(options);
        if (result == 0)
            for (const char* name : {"P1", "HID", "I1", "HEAD"})
                addSimWell(name, 1, 1, 1, 0);
        return result;
    }

    bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) override
    {
        const int later = step >= 1 ? WellStateOpenNode : WellStateClosedNode;
        const std::vector<std::pair<const char*, std::vector<Node>>> wells = {
            {"P1", {{1, 1, 1, 0, 5, 6}, {1, 1, 2, 0, 5, 5}, {2, 1, 2, 0, later, 5}}},
            {"HID", {{2, 2, 1, 0, 5, 5}}},
            // The last node lies in a grid the run lacks.
            {"I1", {{3, 2, 1, 0, 5, 5}, {3, 2, 2, 0, 6, 5}, {1, 1, 1, 4, 5, 5}}},
            {"HEAD", {}},
        };
        for (const auto& [name, nodes] : wells) {
            auto well = states->findOrCreateWell(name, 1);
            // An open wellhead in a cell of its own, never taken.
            well->setWellheadCell(3, 1, 1, 0);
            well->getWellhead()->setMatrixState(WellStateOpenNode);
            well->getWellhead()->setKind(WellNode::kMatrix);
            for (const Node& n : nodes) {
                auto node = well->addNewNode();
                node->setIJK(n.i, n.j, n.k);
                node->setGrid(static_cast<std::int16_t>(n.grid));
                node->setKind(WellNode::kMatrix | WellNode::kFracture);
                node->setMatrixState(n.state);
                node->setFractureState(n.fractureState);
            }
        }
        return true;
    }
};

} // namespace

class WellNodeStatistics : public GridDataTest {
protected:
    // A 3 x 2 x 2 run of three steps showing PRESSURE in 3D; cell c at
    // (i, j, k) is (i - 1) + 3 (j - 1) + 6 (k - 1).
    void SetUp() override
    {
        GridDataTest::SetUp();
        factory.registerGridType(GridFileGeneric, [] { return std::make_unique<WellRunGrid>(); });
        grid = loadRun(dualPorosity() ? writeDualRun() : writeGenericRun(dir.path(), "WELLS", 3, 2, 2, 3), "wells");
        ASSERT_TRUE(grid);
        ASSERT_EQ(4, grid->getWellCount());
        grid->setWellFlag("HID", false);
        data->setFrameVariable(0, "PRESSURE");
        data->setFrameVariable(1, "PRESSURE");
        data->create3DPlot();
        setCurrentPlotKind(GridData::kPlotKind3D);
    }
    virtual bool dualPorosity() const { return false; }
    // The run's 12 cells with both porosities: the matrix values as in
    // writeGenericRun, the fracture values PRESSURE 5000 (s + 1) + c and
    // PORO 0.5.
    GenericRun writeDualRun() const
    {
        GenericRun run;
        run.grid = dir.file("DUAL.vexgrid");
        run.init = dir.file("DUAL.vexinit");
        constexpr int cells = 12;
        {
            FileAbstract file;
            EXPECT_TRUE(file.open(run.grid, "wb"));
            writeGenericGridHeader(file, 9, true, 1);
            GenericGridRecord record;
            record.name = "MAIN";
            record.dimensions[0] = 3;
            record.dimensions[1] = 2;
            record.dimensions[2] = 2;
            const std::vector<std::int32_t> columns(6, 0);
            writeGenericGridRecord(file, record, columns.data());
            for (int c = 0; c < cells; ++c) {
                const float centre[3] = {float(c % 3) + 0.5f, float((c / 3) % 2) + 0.5f, float(c / 6) + 0.5f};
                const float size[3] = {1.0f, 1.0f, 1.0f};
                writeGenericBlockCell(file, c + 1, 3, centre, size);
            }
            writeGenericGridEnd(file);
        }
        {
            std::fstream file(run.grid, std::ios::in | std::ios::out | std::ios::binary);
            const std::int32_t one = 1;
            file.seekp(4 * sizeof(std::int32_t));
            file.write(reinterpret_cast<const char*>(&one), sizeof one);
        }
        const auto writeValues = [](FileAbstract& file, const char* name, const std::function<float(int)>& matrix,
                                    float fracture) {
            writeVariableName(file, name, "UNIT");
            std::vector<float> values(2 * cells);
            for (int c = 0; c < cells; ++c) {
                values[std::size_t(c)] = matrix(c);
                values[std::size_t(cells + c)] = fracture + float(c);
            }
            writeVariableValues(file, 0, 2 * cells, values.data());
        };
        {
            FileAbstract file;
            EXPECT_TRUE(file.open(run.init, "wb"));
            writeInitHeader(file, 1);
            writeValues(file, "PERMX", [](int c) { return staticValue(0, c); }, 0.0f);
            writeValues(file, "PORO", [](int c) { return staticValue(1, c); }, 0.0f);
        }
        for (int s = 0; s < 3; ++s) {
            run.steps.push_back(dir.file("DUAL_00000" + std::to_string(s + 1) + ".vexrst"));
            FileAbstract file;
            EXPECT_TRUE(file.open(run.steps.back(), "wb"));
            const std::int32_t date[6] = {2000, 1, 1 + s, 0, 0, 0};
            writeSolutionHeader(file, 1, date, double(s));
            writeValues(file, "PRESSURE", [s](int c) { return dynamicValue(s, 0, c); }, 5000.0f * float(s + 1));
            writeValues(file, "TEMP", [s](int c) { return dynamicValue(s, 1, c); }, 0.0f);
        }
        return run;
    }
    // PRESSURE of cell c at the 1-based step.
    static double pressure(int step, int cell) { return dynamicValue(step - 1, 0, cell); }
    OpGrid* grid = nullptr;
};

// The same run as a dual-porosity grid.
class DualWellNodeStatistics : public WellNodeStatistics {
protected:
    bool dualPorosity() const override { return true; }
};

TEST_F(WellNodeStatistics, OpenNodesAndAllNodesOfTheShownWells)
{
    struct Case {
        bool allNodes;
        int step;
        std::vector<std::vector<int>> cells; // P1, I1
    };
    const Case cases[] = {
        {false, 1, {{0, 6}, {5}}},
        {true, 1, {{0, 6, 7}, {5, 11}}},
        {false, 2, {{0, 6, 7}, {5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "all " << c.allNodes << " step " << c.step);
        data->setTimeStep(c.step);
        TextTable table;
        std::string title, name;
        data->computeWellNodeTable(c.allNodes, 0, table, title, name);
        ASSERT_EQ(4u, table.size()) << "header, P1, I1, total";
        EXPECT_EQ(statisticsHeader("Well", false), table[0]);
        StatisticsRow total;
        const char* labels[] = {"P1", "I1"};
        for (std::size_t w = 0; w < 2; ++w) {
            StatisticsRow row;
            for (int cell : c.cells[w]) {
                row.take(pressure(c.step, cell));
                total.take(pressure(c.step, cell));
            }
            EXPECT_EQ(row.toTexts(labels[w], false), table[w + 1]);
        }
        EXPECT_EQ(total.toTexts("Total Wells", false), table[3]);
        EXPECT_EQ("Data set: wells, Selection: " + std::string(c.allNodes ? "Well nodes" : "Open well nodes")
                      + ", Time: " + grid->formatDate(c.step) + ", Integration value: PRESSURE",
                  title);
        EXPECT_EQ("wells_T" + std::to_string(c.step) + "_VPRESSURE", name);
    }
    // By hand for the open nodes of step 1: 1000 + 1006 and 1005.
    data->setTimeStep(1);
    TextTable table;
    std::string title, name;
    data->computeWellNodeTable(false, 0, table, title, name);
    ASSERT_EQ(4u, table.size());
    EXPECT_EQ((std::vector<std::string>{"P1", "2", "2006", "1000", "1006", "1003"}), table[1]);
    EXPECT_EQ((std::vector<std::string>{"I1", "1", "1005", "1005", "1005", "1005"}), table[2]);
    EXPECT_EQ((std::vector<std::string>{"Total Wells", "3", "3011", "1000", "1006", number(3011.0 / 3)}), table[3]);
}

TEST_F(WellNodeStatistics, VolumeWeightedAndWritten)
{
    const int poro = grid->getVariableIndex("PORO") + 1;
    TextTable table;
    std::string title, name;
    data->computeWellNodeTable(false, poro, table, title, name);
    ASSERT_EQ(4u, table.size());
    ASSERT_EQ(12u, table[1].size());
    // PORO 200 + c: P1's open cells 0 and 6.
    const double products = 1000.0 * 200 + 1006.0 * 206;
    EXPECT_EQ((std::vector<std::string>{"P1", "2", "2006", "1000", "1006", "1003", number(products / 406),
                                        number(products), "406", number(1000.0 * 200), number(1006.0 * 206),
                                        number(products / 2)}),
              table[1]);
    EXPECT_EQ("wells_T1_VPRESSURExPORO", name);
    EXPECT_NE(std::string::npos, title.find(", Volume value: PORO"));

    // The integration command: kind 3 all nodes, any other kind the open ones.
    EXPECT_TRUE(data->computeIntegrationTable(3, "PORO", "", 0, 0.0, file("all.csv")));
    const std::string all = readText(file("all.csv"));
    EXPECT_EQ(0u, all.find("Well,# Cells,Sum,Min,Max,Avg,Weighted Avg,Product Sum,Volume Sum,Product Min,"
                           "Product Max,Product Avg,Data set: wells, Selection: Well nodes, Time: "));
    EXPECT_NE(std::string::npos, all.find("\nP1,3,3013,1000,1007,"));
    EXPECT_NE(std::string::npos, all.find("\nTotal Wells,5,5029,1000,1011,1005.8,"));
    EXPECT_TRUE(data->computeIntegrationTable(2, "", "", 0, 0.0, file("open.csv")));
    EXPECT_NE(std::string::npos, readText(file("open.csv")).find("\nTotal Wells,3,3011,1000,1006,"));
}

TEST_F(WellNodeStatistics, NoShownWellGivesTheHeaderOnly)
{
    grid->clearWellFlags();
    TextTable table;
    std::string title, name;
    data->computeWellNodeTable(true, 0, table, title, name);
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ("Well", table[0][0]);
    {
        ZQAppLock lock;
        setPlotType(PlotType_XYLine);
    }
    data->computeWellNodeTable(true, 0, table, title, name);
    EXPECT_TRUE(table.empty()) << "not a grid frame";
    EXPECT_EQ("", title);
}

TEST_F(DualWellNodeStatistics, FractureNodesWhileTheFracturesAreShown)
{
    ASSERT_TRUE(data->isDualPorosity());
    struct Case {
        int display;
        std::vector<std::vector<int>> cells; // P1, I1
        double expected6;
    };
    // Only the fractures shown: their states and cells; both shown, or
    // their difference in the matrix cells: the matrix.
    const Case cases[] = {
        {2, {{6, 7}, {5, 11}}, 5006},
        {3, {{0, 6}, {5}}, 1006},
        {4, {{0, 6}, {5}}, 1006 - 5006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        data->setPorosityDisplay(c.display);
        data->create3DPlot();
        const int porosity = c.display == 2 ? 2 : 1;
        const int zone = grid->findZoneByTag(ZoneTag{1, 0, false, porosity, 0});
        ASSERT_GT(zone, 0);
        const std::vector<double> shown = values(static_cast<VexEntIndex_t>(zone), contourVariable());
        ASSERT_EQ(12u, shown.size()) << "every cell holds both porosities";
        EXPECT_EQ(c.expected6, shown[6]) << "what the frame shows in cell 6";
        TextTable table;
        std::string title, name;
        data->computeWellNodeTable(false, 0, table, title, name);
        ASSERT_EQ(4u, table.size());
        const char* labels[] = {"P1", "I1"};
        for (std::size_t w = 0; w < 2; ++w) {
            StatisticsRow row;
            for (int cell : c.cells[w])
                row.take(shown[std::size_t(cell)]);
            EXPECT_EQ(row.toTexts(labels[w], false), table[w + 1]);
        }
    }
}
