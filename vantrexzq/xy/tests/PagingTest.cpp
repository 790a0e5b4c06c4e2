// Paging through the XY plot kinds, the plot kind names, and the well-path
// plot with its cell value index.
#include "XYFixture.h"

#include <zqxy_testsupport/EngineReadback.h>

#include <zqxy/WellPathPlot.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>
#include <vxtoolbox/StringList.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::XYFixture;

TEST(XYPlotKinds, FileAndMacroNames)
{
    struct Case {
        int kind;
        std::string file;
        std::string macro;
    };
    const std::vector<Case> cases = {
        {PlotKindXYVariables, "XYVariables", "XYVARIABLES"}, {PlotKindCustomEntities, "CustomEnt", "CUSTOMENTITIES"},
        {PlotKindHistoryMatch, "HistoryMatch", ""},           {PlotKindCompletionProfiles, "CompletionProfiles",
                                                                "COMPLETIONS"},
        {PlotKindFlowTables, "FlowTables ", ""},              {PlotKindGrid3D, "3DGrid", "THREED"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plotKindFileName(c.kind), c.file);
        EXPECT_EQ(plotKindFromFileName(c.file), c.kind);
        EXPECT_EQ(plotKindMacroName(c.kind), c.macro);
    }
    EXPECT_EQ(plotKindFileName(14), "");
    EXPECT_EQ(plotKindFromFileName("FlowTables"), 0) << "the stored name keeps its blank";
}

TEST(WellPathValues, CellValueIndex)
{
    CellValueLayout layout;
    layout.ni = 10;
    layout.nj = 10;
    layout.cells = 300;
    layout.dualPorosity = true;
    layout.activeCells = 250;
    layout.fractureActiveStart = 200;
    struct Case {
        int values;
        int part;
        int activeNumber;
        int index;
    };
    const std::vector<Case> cases = {
        {600, 2, 0, 422},  // one value per cell, fracture values after the matrix's
        {600, 1, 0, 122},
        {300, 1, 0, 122},
        {250, 1, 17, 17},  // one value per active cell
        {250, 2, 17, 217},
        {250, 2, 0, 0},    // an inactive cell
        {123, 1, 5, 0},    // neither form
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellValueIndex(layout, c.values, 2, 3, 2, c.part, c.activeNumber), c.index)
            << c.values << " values, part " << c.part;
    layout.dualPorosity = false;
    EXPECT_EQ(cellValueIndex(layout, 600, 2, 3, 2, 1, 0), 0);
}

class XYPaging : public XYFixture {
protected:
    void SetUp() override
    {
        XYFixture::SetUp();
        ASSERT_TRUE(loadText("A.txt", wellsText()));
        store = data->getActiveDataSet();
        store->setXVariableByName("TIME");
        store->setAxisVariables({"OPR"}, 'Y', 1);
    }
    Field* store = nullptr;
};

TEST_F(XYPaging, FramesPerPage)
{
    struct Case {
        int overrideMode;
        int multiFrame;
        int rows;
        int columns;
        int frames;
    };
    const std::vector<Case> cases = {
        {1, 3, 3, 3, 2}, {2, 3, 3, 3, 1}, {0, 3, 2, 3, 6}, {0, 3, 0, 0, 1}, {0, 4, 0, 0, 2}, {0, 1, 4, 4, 1},
    };
    for (const Case& c : cases) {
        style.options[OptionSpecialFrameMode] = c.overrideMode;
        style.options[OptionFrameMode] = c.multiFrame;
        style.options[OptionFrameRows] = c.rows;
        style.options[OptionFrameColumns] = c.columns;
        EXPECT_EQ(data->framesPerPage(), c.frames) << c.overrideMode << " " << c.multiFrame;
    }
}

TEST_F(XYPaging, EntitiesTwoFramesAPage)
{
    style.options[OptionFrameMode] = 3;
    style.options[OptionFrameRows] = 1;
    style.options[OptionFrameColumns] = 2;
    setCurrentPlotKind(PlotKindXYVariables);
    ASSERT_EQ(store->getSelectedEntityCount(), 3);
    EXPECT_EQ(data->getFirstEntityIndex(), 1);
    const std::vector<int> pages{data->showNextEntities(), data->showNextEntities(), data->showPreviousEntities(),
                                 data->showPreviousEntities()};
    EXPECT_EQ(pages, (std::vector<int>{3, 3, 1, 1})) << "held at the ends";
    EXPECT_EQ(data->getFrameCount(), 2);

    data->setFirstEntityIndex(3);
    style.calls.clear();
    data->plotXYVariables();
    EXPECT_NE(std::find(style.calls.begin(), style.calls.end(), "deleteFrame 2"), style.calls.end())
        << "the second frame has no entity left";

    setCurrentPlotKind(PlotKindXYEntities);
    data->setFirstVariableIndex(1);
    const int variables = store->getWorkingVariableCount();
    EXPECT_EQ(data->showNextVariables(), 3);
    data->setFirstVariableIndex(variables);
    EXPECT_EQ(data->showNextVariables(), variables);
    EXPECT_EQ(data->showPreviousVariables(), variables - 2);
    data->setFirstVariableIndex(variables + 1);
    EXPECT_EQ(data->getFirstVariableIndex(), variables - 2) << "an index past the list is not taken";
}

TEST_F(XYPaging, ManualPagesOfTheLayout)
{
    EXPECT_EQ(data->showNextManualPage(), 0) << "not in manual mode";
    layout.manual = true;
    layout.pages = 2;
    layout.page = 1;
    setCurrentPlotKind(PlotKindFreestyle);
    layout.calls.clear();
    EXPECT_EQ(data->showNextManualPage(), 2);
    EXPECT_EQ(data->showNextManualPage(), 2);
    EXPECT_EQ(layout.calls, (std::vector<std::string>{"activate 2", "pageFrame 1"}));
    data->showManualPage(1);
    EXPECT_EQ(layout.page, 1);
    data->showManualPage(3);
    EXPECT_EQ(layout.page, 1);
}

class XYWellPath : public XYFixture {
protected:
    // A 4 x 2 x 2 block whose cell-centred P holds 10, 20, 30 ... and the
    // contour variable set to P.
    void buildBlock()
    {
        testsupport::EngineLock lock;
        const auto names = vantrex::toolbox::StringList::fromStdList(std::vector<std::string>{"X", "Y", "Z", "P"});
        ASSERT_EQ(VexUtilDataSetCreate("Block", names.getRef(), TRUE), TRUE);
        const int32_t types[4] = {FieldDataType_Double, FieldDataType_Double, FieldDataType_Double,
                                  FieldDataType_Double};
        const int32_t locations[4] = {ValueLocation_Nodal, ValueLocation_Nodal, ValueLocation_Nodal,
                                      ValueLocation_CellCentered};
        ArgList_s* zone = VexUtilArgListAlloc();
        VexUtilArgListAppendString(zone, "Name", "Matrix");
        VexUtilArgListAppendInt(zone, "ZoneType", ZoneType_Ordered);
        VexUtilArgListAppendInt(zone, "IMax", 4);
        VexUtilArgListAppendInt(zone, "JMax", 2);
        VexUtilArgListAppendInt(zone, "KMax", 2);
        VexUtilArgListAppendArray(zone, "VarDataType", types);
        VexUtilArgListAppendArray(zone, "ValueLocation", locations);
        ASSERT_EQ(VexUtilDataSetAddZoneX(zone), TRUE);
        VexUtilArgListDealloc(&zone);
        FieldData_s* values = VexUtilDataValueGetWritableNativeRef(1, 4);
        for (LgIndex_t cell = 1; cell <= 16; ++cell)
            VexUtilDataValueSetByRef(values, cell, 10.0 * cell);
        ASSERT_EQ(setStyleValue({"GlobalContour", "Var"}, 4, 1), SetValueReturnCode_Ok) << "contour group 1";
    }
    static WellPathConnection connection(int flags, LgIndex_t cell, double x)
    {
        WellPathConnection c;
        c.partFlags = flags;
        c.matrixZone = 1;
        c.fractureZone = 1;
        c.matrixCell = cell;
        c.fractureCell = cell + 4;
        c.centroidX = x;
        return c;
    }
};

TEST_F(XYWellPath, ValuesAlongTheConnections)
{
    buildBlock();
    const std::vector<WellPathConnection> connections = {connection(1, 1, 0), connection(3, 2, 30),
                                                         connection(2, 3, 70), connection(1, 3, 100)};
    struct Case {
        int part;
        std::vector<double> values;
        std::vector<double> positions;
    };
    const std::vector<Case> cases = {
        {1, {10, 20, 30}, {0, 30, 100}},   // matrix: connections with bit 1
        {2, {60, 70}, {0, 40}},            // fracture: bit 2, its cells
        {3, {20}, {0}},                    // both: flags exactly 3
    };
    for (const Case& c : cases) {
        std::vector<WellPathPoint> points;
        std::string variable;
        ASSERT_TRUE(collectWellPathValues(connections, c.part, 2, points, variable)) << c.part;
        EXPECT_EQ(variable, "P");
        std::vector<double> values;
        std::vector<double> positions;
        for (const WellPathPoint& point : points) {
            values.push_back(point.value);
            positions.push_back(point.position);
        }
        EXPECT_EQ(values, c.values) << c.part;
        EXPECT_EQ(positions, c.positions) << "the distance travelled, part " << c.part;
    }
}

TEST_F(XYWellPath, PlotOfAWellOrWhyNot)
{
    buildBlock();
    WellPathGridData path;
    path.connections = {connection(1, 1, 0), connection(1, 2, 30), connection(1, 3, 70)};
    path.storedMin = 0;
    path.storedMax = 200;
    grid.wellPaths["W1"] = path;
    plotWellPath("W1", 2);
    ASSERT_EQ(VexUtilDataSetGetNumVars(), 2);
    EXPECT_EQ(xytest::zoneValues(1, 1), (std::vector<double>{0, 40})) << "the first connection is left out";
    EXPECT_EQ(xytest::zoneValues(1, 2), (std::vector<double>{20, 30}));
    EXPECT_EQ(style.titles[TitleFrame], "W1");

    plotWellPath("NOPE", 2);
    bool told = false;
    for (VexTextID_t text = VexUtilTextGetBase(); text; text = VexUtilTextGetNext(text)) {
        testsupport::EngineText string;
        VexUtilTextGetString(text, string.out());
        told = told || string.str().find("Well \"NOPE\" does not exist") != std::string::npos;
    }
    EXPECT_TRUE(told) << "the quick plot frame says why";
    EXPECT_EQ(coreOptions.activated.back(), -5);
}

TEST_F(XYPaging, PageAnimationsRunThroughThePages)
{
    setCurrentPlotKind(PlotKindXYVariables);
    shown().clear();
    EXPECT_FALSE(data->animatePages(PlotKindXYVariables, true, 1, m_dir->file("pages.avi"), {}));
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back().text, "Exporting page animations is not available yet.");

    ASSERT_TRUE(data->animatePages(PlotKindXYVariables, false, 0, "", {1, 2, 3}));
    EXPECT_EQ(data->getFirstEntityIndex(), 3) << "shown up to the last page";
}
