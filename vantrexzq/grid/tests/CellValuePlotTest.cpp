#include "WellGridFixtures.h"

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore_testsupport/EngineFixture.h>


#include <gtest/gtest.h>

#include <algorithm>

using namespace vantrexzq;

namespace {

// Values 100 x source + 10 x step + i, plus 1000 in the fracture.
class HistoryGrid : public gridtest::TestGrid {
public:
    float getCellValue(int step, int, int i, int, int, int source, int porosity) override
    {
        return static_cast<float>(100 * source + 10 * step + i + (porosity == 2 ? 1000 : 0));
    }
};

// A controller comparing the grids of its frames.
class CompareController : public DetachedGridController {
public:
    std::vector<OpGrid*> grids;
    OpGrid* getFrameGrid(int frame) const override
    {
        return frame >= 1 && frame <= static_cast<int>(grids.size()) ? grids[static_cast<std::size_t>(frame - 1)]
                                                                    : nullptr;
    }
    int getComparedDataSetCount() const override { return static_cast<int>(grids.size()); }
};

void buildHistoryGrid(HistoryGrid& grid)
{
    gridtest::buildGrid(grid, 3, 1, 1, 10.0, 10.0, 10.0);
    grid.setVariables({"SOIL", "SWAT", "PRES", "RS", "RV", "TEMP", "X1", "X2"}, {"PORO"});
    grid.getSaturation().setNames("SOIL", "SWAT", "SGAS", "SW4");
    grid.setTimes({0.0, 10.0, 20.0});
    grid.setDates({2415020.0, 2415050.0, 2415080.0});
}

class CellValuePlotTest : public zqcoretest::EngineTest {
protected:
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    HistoryGrid grid;

    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        options.initialise();
        setCurrentPlotKind(11);
        options.addFrame();
        ASSERT_TRUE(options.ensureSpecialFrame(3));
        buildHistoryGrid(grid);
    }
    void TearDown() override
    {
        options.initialise();
        setCurrentPlotKind(0);
        zqcoretest::EngineTest::TearDown();
    }
    void showFrames(std::vector<std::string> names)
    {
        grid.detached().frames.frameCount = static_cast<int>(names.size());
        grid.detached().frames.frameVariables = std::move(names);
    }
    // After a plot: the special frame's variable names.
    std::vector<std::string> variableNames()
    {
        testsupport::EngineLock lock;
        EXPECT_TRUE(options.activateFrameOfKind(3));
        std::vector<std::string> names;
        for (int v = 1; v <= VexUtilDataSetGetNumVars(); ++v) {
            testsupport::EngineText name;
            VexUtilVarGetName(v, name.out());
            names.push_back(name.str());
        }
        return names;
    }
    // The Y axis of every line map.
    std::vector<int> lineMapAxes()
    {
        testsupport::EngineLock lock;
        std::vector<int> axes;
        for (int map = 1; map <= VexUtilLineMapGetCount(); ++map) {
            VexEntIndex_t zone = 0, x = 0, y = 0;
            std::int32_t xAxis = 0, yAxis = 0;
            FunctionDependency_e dependency{};
            VexUtilLineMapGetAssignment(map, &zone, &x, &y, &xAxis, &yAxis, &dependency);
            axes.push_back(yAxis);
        }
        return axes;
    }
    std::vector<std::string> lineMapNames()
    {
        testsupport::EngineLock lock;
        std::vector<std::string> names;
        for (int map = 1; map <= VexUtilLineMapGetCount(); ++map) {
            testsupport::EngineText name;
            VexUtilLineMapGetNameForFrame(VexUtilFrameGetUniqueID(), map, name.out());
            names.push_back(name.str());
        }
        return names;
    }
    static std::vector<double> values(int zone, int variable)
    {
        testsupport::EngineLock lock;
        std::vector<double> out;
        const FieldData_s* field = VexUtilDataValueGetReadableRef(zone, variable);
        LgIndex_t i = 0, j = 0, k = 0;
        VexUtilZoneGetIJK(zone, &i, &j, &k);
        for (LgIndex_t n = 1; field && n <= i; ++n)
            out.push_back(VexUtilDataValueGetByRef(field, n));
        return out;
    }
    // Title slot 1, empty when unset.
    std::string title()
    {
        const std::string* text = options.getTitleText(1);
        return text ? *text : std::string();
    }
    static bool hasEntry(const std::string& tail)
    {
        const auto entries = vxsdkbase::testing::styleStoreEntries();
        return std::any_of(entries.begin(), entries.end(), [&](const std::string& stored) {
            return stored.size() >= tail.size() && stored.compare(stored.size() - tail.size(), tail.size(), tail) == 0;
        });
    }
};

} // namespace

TEST_F(CellValuePlotTest, ProbedCellSelection)
{
    struct Case {
        int geometry, i, j, k;
        bool selected;
    } cases[] = {{0, 2, 1, 1, true}, {1, 2, 1, 1, false}, {-1, 2, 1, 1, false},
                 {0, 0, 1, 1, false}, {0, 4, 1, 1, false}, {0, 2, 1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.geometry << " " << c.i << "," << c.j << "," << c.k);
        EXPECT_EQ(c.selected, grid.selectQuickCell(c.geometry, c.i, c.j, c.k, 1));
    }
    // The refused cells left the selected one in place, with its column.
    EXPECT_EQ(2, grid.getQuickI());
    EXPECT_EQ(1, grid.getQuickColumnCells().size());

    // Only time-dependent variables have a history.
    std::vector<float> history;
    double low = 0, high = 0;
    EXPECT_TRUE(grid.getCellValueHistory(grid.getVariableIndex("PRES"), 1, false, history, low, high));
    EXPECT_EQ((std::vector<float>{202, 212, 222}), history);
    EXPECT_EQ(202, low);
    EXPECT_EQ(222, high);
    EXPECT_FALSE(grid.getCellValueHistory(grid.getVariableIndex("PORO"), 1, false, history, low, high));
    EXPECT_FALSE(grid.getCellValueHistory(-1, 1, false, history, low, high));
    grid.setDeltaFromStep(1);
    EXPECT_TRUE(grid.getCellValueHistory(grid.getVariableIndex("PRES"), 1, true, history, low, high));
    EXPECT_EQ((std::vector<float>{-10, 0, 10}), history);
}

TEST_F(CellValuePlotTest, CurvesAndYAxesOfTheGridFrames)
{
    struct Case {
        std::vector<std::string> frames;
        std::vector<std::string> variables;
        std::vector<int> axes;
        std::string firstAxisTitle;
    } cases[] = {
        // Six other variables: only five axes.
        {{"PRES", "RS", "RV", "TEMP", "X1", "X2"},
         {"TIME", "PRES", "RS", "RV", "TEMP", "X1"},
         {1, 2, 3, 4, 5},
         "PRES"},
        // Two saturations share axis 1; four others remain.
        {{"SOIL", "PRES", "SWAT", "RS", "RV", "TEMP", "X1"},
         {"TIME", "SOIL", "SWAT", "PRES", "RS", "RV", "TEMP"},
         {1, 1, 2, 3, 4, 5},
         "Saturations"},
        // A static variable has no curve; one saturation names its axis.
        {{"SWAT", "PORO", "PRES"}, {"TIME", "SWAT", "PRES"}, {1, 2}, "SWAT"},
    };
    options.setOption(OptionMiscVariable, 1);
    ASSERT_TRUE(grid.selectQuickCell(0, 2, 1, 1, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstAxisTitle + " " + std::to_string(c.frames.size()));
        showFrames(c.frames);
        grid.plotCellValues(false);
        EXPECT_EQ(c.variables, variableNames());
        EXPECT_EQ(c.axes, lineMapAxes());
        EXPECT_TRUE(hasEntry("XYLineAxis/YDetail/Title/Text#1 = text '" + c.firstAxisTitle + "'"));
        EXPECT_EQ((std::vector<double>{0, 10, 20}), values(1, 1));
    }
    EXPECT_EQ("Values for cell at 2, 1, 1", title());
    EXPECT_TRUE(hasEntry("GlobalLinePlot/Legend/Show = int 0"));

    // Nothing qualifying: nothing is drawn.
    showFrames({"PORO"});
    options.setTitleText(1, "");
    grid.plotCellValues(false);
    EXPECT_EQ("", title());
}

TEST_F(CellValuePlotTest, DeltaAgainstDates)
{
    options.setOption(OptionMiscVariable, 0);
    showFrames({"PRES"});
    grid.setDeltaFromStep(0);
    grid.setTimeStepIndex(1);
    grid.plotCellValuesAt(true, 0, 3, 1, 1, 1);
    EXPECT_EQ((std::vector<std::string>{"DATE", "PRES"}), variableNames());
    EXPECT_EQ((std::vector<double>{1, 31, 61}), values(1, 1));
    EXPECT_EQ((std::vector<double>{0, 10, 20}), values(1, 2)); // 0 at the reference step
    EXPECT_EQ("<greek>D</greek> Values for cell at 3, 1, 1", title());
    EXPECT_TRUE(hasEntry("XYLineAxis/XDetail/MarkerGridline/ConstantValue#1 = double 31"));
    EXPECT_TRUE(hasEntry("XYLineAxis/XDetail/Title/Text#1 = text 'Date'"));

    grid.setTimeStepIndex(2);
    grid.updateCellPlotTimeMarker();
    EXPECT_TRUE(hasEntry("XYLineAxis/XDetail/MarkerGridline/ConstantValue#1 = double 61"));
}

TEST_F(CellValuePlotTest, MatrixAndFracture)
{
    options.setOption(OptionMiscVariable, 1);
    grid.setDualPorosity(true);
    GridGeometry& cells = *grid.getGeometry(0);
    for (std::uint32_t n = 0; n < cells.cells().cellCount(); ++n)
        cells.cells().cell(n).setActivity(n == 2 ? 1 : 3); // cell 3 has no fracture
    cells.countCells();
    grid.setPorosityMask(3);
    showFrames({"SWAT", "PRES"});
    ASSERT_TRUE(grid.selectQuickCell(0, 1, 1, 1, 1));
    grid.plotCellValues(false);
    EXPECT_EQ((std::vector<std::string>{"Time", "SWAT:Matrix", "SWAT:Fracture"}), variableNames());
    EXPECT_EQ((std::vector<double>{101, 111, 121}), values(1, 2));
    EXPECT_EQ((std::vector<double>{1101, 1111, 1121}), values(1, 3));
    EXPECT_EQ((std::vector<std::string>{"Matrix", "Fracture"}), lineMapNames());
    EXPECT_EQ((std::vector<int>{1, 1}), lineMapAxes());
    EXPECT_EQ(2, grid.getQuickPorosity()); // the last part selected
    EXPECT_FALSE(hasEntry("GlobalLinePlot/Legend/Show = int 0")); // the legend stays shown

    // Without a fracture cell only the matrix curve remains.
    ASSERT_TRUE(grid.selectQuickCell(0, 3, 1, 1, 1));
    grid.plotCellValues(false);
    EXPECT_EQ((std::vector<std::string>{"Matrix"}), lineMapNames());
    EXPECT_EQ(1, grid.getQuickPorosity());
}

TEST_F(CellValuePlotTest, ComparedGridsOneZoneEach)
{
    options.setOption(OptionMiscVariable, 1);
    HistoryGrid other;
    buildHistoryGrid(other);
    other.setTimes({0.0, 5.0}); // a shorter case
    HistoryGrid small;
    gridtest::buildGrid(small, 1, 1, 1, 10.0, 10.0, 10.0); // lacks the probed cell
    small.setVariables({"PRES"}, {});
    grid.PrimaryData::setFileName("base");
    other.PrimaryData::setFileName("other");
    CompareController controller;
    controller.grids = {&grid, &other, &small};
    controller.delta.compareOn = true;
    controller.frames.frameCount = 3;
    controller.frames.currentVariable = "PRES";
    grid.setController(&controller);
    other.setController(&controller);
    small.setController(&controller);

    ASSERT_TRUE(grid.selectQuickCell(0, 2, 1, 1, 1));
    grid.plotCellValues(true);
    EXPECT_EQ((std::vector<std::string>{"TIME", "PRES"}), variableNames());
    EXPECT_EQ((std::vector<std::string>{"base", "other"}), lineMapNames());
    EXPECT_EQ((std::vector<double>{202, 212, 222}), values(1, 2)); // no delta
    EXPECT_EQ((std::vector<double>{0, 5}), values(2, 1));
    EXPECT_EQ("PRES values for cell at 2, 1, 1", title());
    grid.setController(nullptr);
    other.setController(nullptr);
    small.setController(nullptr);
}
