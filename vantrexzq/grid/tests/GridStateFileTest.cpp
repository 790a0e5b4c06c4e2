// The grid state file: what a grid writes of its view and reads back, where
// the file is found, and that only a file of the grid's own source is
// restored.
#include "StateFolderFixture.h"
#include "WellGridFixtures.h"

#include <zqgrid/ArbSliceManager.h>
#include <zqgrid/FaultData.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridStateFolders.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/ApplicationOptions.h>

#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>

#include <vxsdkbase_testsupport/FreshProcess.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vantrexzq;
using gridtest::StateFolders;
using gridtest::TestGrid;

namespace {

// A grid of 3 x 2 x 2 cells with a refinement, two simulator wells and a
// survey well, three steps, opened from `source`.
void buildStateGrid(TestGrid& grid, const std::string& source)
{
    gridtest::buildGrid(grid, 3, 2, 2);
    GridGeometry* lgr = grid.getOrCreateGeometry(1);
    gridtest::buildGeometryLattice(*lgr, 2, 2, 2, 0.0, 0.0, 0.0, 0.5, 0.5, 0.5);
    lgr->setParent(grid.getGeometry(0));
    grid.rebuildRefinementOrder();
    grid.addSimWell("P1", 1, 1, 1, 0);
    grid.addSimWell("P2", 2, 1, 1, 0);
    grid.addSurveyWell("S1", 3, 1, 1, 0);
    grid.setSimWellCount(2);
    grid.setVariables({"PRESSURE", "SWAT"}, {"PORO"});
    grid.setTimes({0.0, 10.0, 20.0});
    DataSourceInfo info;
    info.sourcePath = source;
    info.sourceName = std::filesystem::path(source).filename().string();
    grid.setSourceInfo(info);
}

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class GridStateFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlotOptionsXY::getInstance().initialise();
        previous = setFileMessageHandler([this](int, const std::string& text) { messages.push_back(text); });
    }
    void TearDown() override
    {
        setFileMessageHandler(previous);
        PlotOptionsXY::getInstance().initialise();
    }
    // The state file "CASE.zqgsx" in the folder, recording the source, whose
    // State holds the lines.
    static void writeStateFile(const std::string& folder, const std::string& source, const std::string& body,
                               bool withSource = true)
    {
        std::ofstream out(folder + "/CASE.zqgsx");
        out << "<?xml version='1.0' ?>\n<State>\n";
        if (withSource)
            out << "<GridFile>" << source << "</GridFile>\n";
        out << body << "</State>\n";
    }

    StateFolders folders;
    testsupport::TempDir sources{"sources"};
    std::string source = sources.file("CASE.EGRID");
    std::vector<std::string> messages;
    FileMessageHandler previous;
};

} // namespace

TEST_F(GridStateFile, RoundTripThroughTheUserFolder)
{
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    std::string written;
    {
        TestGrid grid;
        buildStateGrid(grid, source);
        grid.setWellBitsForTest(1, false, true); // P2 hidden
        grid.setWellBitsForTest(2, true, false); // S1 not used for blanking
        grid.getGeometry(0)->setPlaneSelection(2, {2});
        grid.getGeometry(0)->setDisplayBox(2, 3, 1, 2, 2, 2);
        grid.addSlice("P1 - P2", 1.5, 2.25, 3.126, 4, true, false);
        grid.addSlice("P3 - P4", 0, 0, 1, 1, false, true);
        grid.selectLgrsByNumber({2});
        FaultData& faults = *grid.getFaultData();
        faults.addFault("F1");
        faults.addFault("F2");
        faults.activateFaults({"F2"});
        options.setOption(OptionFaultLineThickness, 29);
        grid.selectQuickCell(0, 3, 2, 1, 1);
        grid.setQuickRange(5.5, 0.25);
        grid.getSelectedVariables() = {2, 0};
        grid.setDeltaFromStep(2);
        grid.saveStateFile();
        written = grid.getStateFileName();
    }
    EXPECT_EQ(folders.user.file("CASE.zqgsx"), written);
    const std::string text = readText(written);
    EXPECT_EQ(0u, text.find("<?xml version='1.0' ?>\n<State>\n<GridFile>" + source + "</GridFile>\n<Transform>\n"));
    EXPECT_NE(std::string::npos, text.find("<ShowWells>\n<Entity>P1</Entity>\n<Entity>S1</Entity>\n</ShowWells>"));
    EXPECT_NE(std::string::npos, text.find("<Data><![CDATA[P1 - P2, 1.50, 2.25, 3.13, 4.00, 1, 0]]></Data>"));
    EXPECT_NE(std::string::npos, text.find("<LineThickness>0.29</LineThickness>"));

    options.setOption(OptionFaultLineThickness, 1);
    TestGrid grid;
    buildStateGrid(grid, source);
    grid.getFaultData()->addFault("F1");
    grid.getFaultData()->addFault("F2");
    grid.loadStateFile();
    EXPECT_EQ(written, grid.getStateFileName());
    EXPECT_EQ((std::vector<bool>{true, false, true}), grid.shownBits());
    EXPECT_EQ((std::vector<bool>{true, true, false}), grid.selectedBits());
    std::vector<std::int32_t> planes;
    grid.getGeometry(0)->collectCellIndices(2, planes);
    EXPECT_EQ((std::vector<std::int32_t>{2}), planes);
    std::int32_t box[6];
    grid.getGeometry(0)->getDisplayBox(box);
    EXPECT_EQ((std::vector<std::int32_t>{2, 3, 1, 2, 2, 2}), std::vector<std::int32_t>(box, box + 6));
    const auto& slices = grid.getArbSlices().getSlices();
    ASSERT_EQ(2u, slices.size());
    EXPECT_EQ("P1 - P2", slices[0]->name);
    EXPECT_DOUBLE_EQ(3.13, slices[0]->x2);
    EXPECT_EQ(1, slices[0]->shown);
    EXPECT_EQ(0, slices[0]->selected);
    EXPECT_EQ(1, slices[1]->selected);
    EXPECT_EQ((std::vector<int>{2}), grid.selectedLgrNumbers());
    EXPECT_EQ((std::vector<std::string>{"F2"}), [&] {
        std::vector<std::string> names;
        grid.getFaultData()->getActiveFaultNames(names);
        return names;
    }());
    EXPECT_EQ(29, options.getOption(OptionFaultLineThickness)); // 0.29 x 100.01
    EXPECT_EQ(3, grid.getQuickI());
    EXPECT_EQ(2, grid.getQuickJ());
    double low = 0, high = 0;
    grid.getQuickRange(&low, &high);
    EXPECT_EQ(5.5, low);
    EXPECT_EQ(0.25, high);
    EXPECT_EQ((std::vector<std::int32_t>{2, 0}), grid.getSelectedVariables());
    EXPECT_EQ(2, grid.getDeltaFromStep());
    EXPECT_TRUE(messages.empty());
}

TEST_F(GridStateFile, WhatIsWrittenIsReadBackUnchanged)
{
    PlotOptionsXY::getInstance().setOption(OptionFaultLineThickness, 29);
    const auto addFaults = [](TestGrid& g) {
        g.getFaultData()->addFault("F1");
        g.getFaultData()->addFault("F2");
    };
    struct Case {
        const char* what;
        std::function<void(TestGrid&)> prepare; // the grid's own make-up, on both grids
        std::function<void(TestGrid&)> view;    // what the user changed, on the writing grid
        std::string written;
    } cases[] = {
        {"no probed cell", nullptr, nullptr,
         "<XPos>0</XPos>\n<YPos>0</YPos>\n<ZPos>0</ZPos>\n<Dual>1</Dual>\n</QuickOptions>"},
        {"a cell of the refinement", nullptr, [](TestGrid& g) { ASSERT_TRUE(g.selectQuickCell(1, 2, 1, 2, 1)); },
         "<XPos>2</XPos>\n<YPos>1</YPos>\n<ZPos>2</ZPos>\n"},
        {"a cell probed for both parts", nullptr, [](TestGrid& g) { ASSERT_TRUE(g.selectQuickCell(0, 3, 2, 1, 3)); },
         "<ZPos>1</ZPos>\n<Dual>1</Dual>\n</QuickOptions>"},
        {"matrix minus fracture", [](TestGrid& g) { g.setDualPorosity(true); },
         [](TestGrid& g) { g.setPorositySelection(4); }, "</QuickOptions>\n<Dual>4</Dual>\n"},
        {"fracture view", [](TestGrid& g) { g.setDualPorosity(true); },
         [](TestGrid& g) { g.setPorositySelection(2); }, "</QuickOptions>\n<Dual>2</Dual>\n"},
        {"every part of the view", addFaults,
         [](TestGrid& g) {
             g.setWellBitsForTest(0, false, true);
             g.setWellBitsForTest(2, true, false);
             g.getGeometry(0)->setPlaneSelection(3, {2});
             g.getGeometry(1)->setDisplayBox(1, 2, 2, 2, 1, 1);
             g.addSlice("P1 - P2", 1.5, 2.25, 3.126, 4, true, false);
             g.selectLgrsByNumber({2});
             g.getFaultData()->activateFaults({"F1"});
             ASSERT_TRUE(g.selectQuickCell(0, 1, 2, 2, 1));
             g.setQuickRange(-2.5, 7.25);
             g.getSelectedVariables() = {1};
             g.setDeltaFromStep(1);
         },
         "<Faults>\n<Name>F1</Name>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folders.work.file("state.xml");
        const auto write = [&](TestGrid& g) {
            XMLFile file;
            EXPECT_TRUE(file.open(path.c_str(), "w"));
            g.writeState(file);
            file.close();
            return readText(path);
        };
        TestGrid writer;
        buildStateGrid(writer, source);
        if (c.prepare)
            c.prepare(writer);
        if (c.view)
            c.view(writer);
        const std::string text = write(writer);
        EXPECT_NE(std::string::npos, text.find(c.written)) << text;

        TestGrid reader;
        buildStateGrid(reader, source);
        if (c.prepare)
            c.prepare(reader);
        {
            XMLFile file;
            ASSERT_TRUE(file.open(path.c_str(), "r"));
            std::string token;
            int kind = 0;
            ASSERT_TRUE(file.readToken(token, kind));
            file.openElement(token);
            ASSERT_TRUE(reader.readState(file));
        }
        EXPECT_EQ(text, write(reader));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(GridStateFile, OnlyAFileOfThisSourceIsRestored)
{
    struct Case {
        std::string recorded;
        bool withSource;
        bool restored;
    } cases[] = {
        {"", true, true},                               // this grid's source
        {"/elsewhere/CASE.EGRID", true, false},         // another source of the same name
        {"", false, false},                             // no source recorded
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folders.user.file("CASE.zqgsx"));
        writeStateFile(folders.user.path(), c.recorded.empty() ? source : c.recorded, "<Delta>1</Delta>\n",
                       c.withSource);
        TestGrid grid;
        buildStateGrid(grid, source);
        grid.loadStateFile();
        EXPECT_EQ(c.restored ? 1 : 0, grid.getDeltaFromStep()) << c.recorded;
        EXPECT_EQ(c.restored, !grid.getStateFileName().empty()) << c.recorded;
    }
}

TEST_F(GridStateFile, FoundInTheWorkingDirectoryAndWrittenBackThere)
{
    std::filesystem::remove_all(folders.user.path());
    std::filesystem::create_directory(folders.user.path()); // ZQ_USER holds no state file
    writeStateFile(folders.work.path(), source, "<Delta>2</Delta>\n");
    std::string path;
    {
        TestGrid grid;
        buildStateGrid(grid, source);
        grid.loadStateFile();
        EXPECT_EQ(2, grid.getDeltaFromStep());
        path = grid.getStateFileName();
        grid.setDeltaFromStep(1);
        grid.saveStateFile();
    }
    EXPECT_EQ(folders.work.path() + "/CASE.zqgsx", path);
    EXPECT_FALSE(std::filesystem::exists(folders.user.file("CASE.zqgsx")));
    EXPECT_NE(std::string::npos, readText(path).find("<Delta>1</Delta>"));

    // Without any file the defaults stay; unloading writes one into the
    // first writable folder.
    std::filesystem::remove(path);
    {
        TestGrid grid;
        buildStateGrid(grid, source);
        grid.loadStateFile();
        EXPECT_EQ(0, grid.getDeltaFromStep());
        EXPECT_TRUE(grid.getStateFileName().empty());
    }
    EXPECT_TRUE(std::filesystem::exists(folders.user.file("CASE.zqgsx")));
}

TEST_F(GridStateFile, ReadingRules)
{
    struct Case {
        const char* what;
        std::string body;
        std::function<void(TestGrid&)> check;
    } cases[] = {
        {"all wells hidden", "<ShowWells>\n</ShowWells>\n",
         [](TestGrid& g) { EXPECT_EQ((std::vector<bool>{false, false, false}), g.shownBits()); }},
        {"unknown well skipped", "<ShowWells>\n<Entity>NONE</Entity>\n<Entity>S1</Entity>\n</ShowWells>\n",
         [](TestGrid& g) {
             EXPECT_EQ((std::vector<bool>{false, false, true}), g.shownBits());
             EXPECT_EQ((std::vector<bool>{true, true, true}), g.selectedBits());
         }},
        {"no slice on axis 4 or beyond the geometries",
         "<IJKSlices>\n<Grid>0</Grid>\n<Axis>4</Axis>\n<ViewPlane>1</ViewPlane>\n<Grid>7</Grid>\n<Axis>1</Axis>\n"
         "<ViewPlane>1</ViewPlane>\n</IJKSlices>\n",
         [](TestGrid& g) {
             std::vector<std::int32_t> planes;
             for (int axis = 1; axis <= 3; ++axis)
                 EXPECT_EQ(0, g.getGeometry(0)->collectCellIndices(axis, planes));
         }},
        {"blanking windows clamped, six fields ignored",
         "<IJKBlanking>\n<Invert>YES</Invert>\n<Data>0, -5, 999, 1, 1, 3, 2</Data>\n<Data>1, 2, 2, 2, 2, 2</Data>\n"
         "</IJKBlanking>\n",
         [](TestGrid& g) {
             std::int32_t box[6];
             g.getGeometry(0)->getDisplayBox(box);
             EXPECT_EQ((std::vector<std::int32_t>{1, 3, 1, 1, 2, 2}), std::vector<std::int32_t>(box, box + 6));
             g.getGeometry(1)->getDisplayBox(box);
             EXPECT_EQ(1, box[0]);
             EXPECT_TRUE(g.detached().display.invertIjkBlanking);
         }},
        {"the seven-field slices once", "<ArbSlicesX>\n<Data>A, 1, 2, 3, 4, 0, 1</Data>\n</ArbSlicesX>\n"
                                        "<ArbSlices>\n<Data>A, 1, 2, 3, 4, 1</Data>\n<Data>B, 1, 2, 3, 4, 1</Data>\n"
                                        "</ArbSlices>\n",
         [](TestGrid& g) {
             ASSERT_EQ(1u, g.getArbSlices().getSlices().size());
             EXPECT_EQ(0, g.getArbSlices().getSlices()[0]->shown);
             EXPECT_EQ(1, g.getArbSlices().getSlices()[0]->selected);
         }},
        {"the six-field form alone", "<ArbSlices>\n<Data>B, 1, 2, 3, 4, 1</Data>\n</ArbSlices>\n",
         [](TestGrid& g) {
             ASSERT_EQ(1u, g.getArbSlices().getSlices().size());
             EXPECT_EQ(1, g.getArbSlices().getSlices()[0]->selected);
         }},
        {"histogram bounds", "<HistogramOptions>\n<Min>5</Min>\n<Max>5</Max>\n<NumColumns>80</NumColumns>\n"
                             "<Mode>9</Mode>\n<Variable3>2</Variable3>\n<Variable4>9</Variable4>\n</HistogramOptions>\n",
         [](TestGrid& g) {
             const OpGrid::DistributionSettings& d = g.getDistributionSettings();
             EXPECT_EQ(4.0, d.histogramUserMin);
             EXPECT_EQ(5.0, d.histogramUserMax);
             EXPECT_EQ(50, d.histogramBinCount);
             EXPECT_EQ(2, d.histogramStatistics);
             EXPECT_EQ(2, d.crossPlotVariables[3]); // Variable3 is the colour
             EXPECT_EQ(3, d.crossPlotVariables[2]); // Variable4 the Z, clamped
         }},
        {"delta beyond the steps", "<Delta>99</Delta>\n", [](TestGrid& g) { EXPECT_EQ(2, g.getDeltaFromStep()); }},
        {"negative delta", "<Delta>-3</Delta>\n", [](TestGrid& g) { EXPECT_EQ(0, g.getDeltaFromStep()); }},
        {"porosity view on one porosity", "<Dual>2</Dual>\n", [](TestGrid& g) { EXPECT_EQ(1, g.getPorosityMask()); }},
        {"quick cell clamped", "<QuickOptions>\n<Grid>1</Grid>\n<XPos>9</XPos>\n<YPos>0</YPos>\n<Dual>3</Dual>\n"
                               "</QuickOptions>\n",
         [](TestGrid& g) {
             EXPECT_EQ(1, g.getQuickGeometry());
             EXPECT_EQ(2, g.getQuickI());
             EXPECT_EQ(1, g.getQuickJ());
             EXPECT_EQ(1, g.getQuickPorosity());
         }},
        {"no quick cell stays none", "<QuickOptions>\n<Grid>1</Grid>\n<XPos>0</XPos>\n<YPos>0</YPos>\n<ZPos>0</ZPos>\n"
                                     "<Dual>0</Dual>\n</QuickOptions>\n",
         [](TestGrid& g) {
             EXPECT_EQ(1, g.getQuickGeometry());
             EXPECT_EQ((std::vector<int>{0, 0, 0}),
                       (std::vector<int>{g.getQuickI(), g.getQuickJ(), g.getQuickK()}));
             EXPECT_EQ(1, g.getQuickPorosity());
         }},
        {"negative I is no cell", "<QuickOptions>\n<Grid>0</Grid>\n<XPos>-4</XPos>\n<YPos>5</YPos>\n<ZPos>-1</ZPos>\n"
                                  "</QuickOptions>\n",
         [](TestGrid& g) {
             EXPECT_EQ((std::vector<int>{0, 2, 0}),
                       (std::vector<int>{g.getQuickI(), g.getQuickJ(), g.getQuickK()}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeStateFile(folders.user.path(), source, c.body);
        TestGrid grid;
        buildStateGrid(grid, source);
        grid.setWellBitsForTest(0, false, false);
        grid.loadStateFile();
        c.check(grid);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(GridStateFile, ErrorsStopTheReading)
{
    struct Case {
        std::string body;
        std::string message;
        std::size_t slices;
    } cases[] = {
        // Line 5: the five-field slice is still added with both flags.
        {"<ArbSlicesX>\n<Data>A, 1, 2, 3, 4</Data>\n</ArbSlicesX>\n<Delta>2</Delta>\n", "XML error on line 5", 1},
        // The closing tag of LGRs where Faults is open, on line 5.
        {"<Faults>\n<Name>F1</Name>\n</LGRs>\n<Delta>2</Delta>\n", "XML error on line 6", 0},
    };
    for (const Case& c : cases) {
        messages.clear();
        writeStateFile(folders.user.path(), source, c.body);
        TestGrid grid;
        buildStateGrid(grid, source);
        grid.loadStateFile();
        EXPECT_EQ(std::vector<std::string>{c.message}, messages);
        EXPECT_EQ(0, grid.getDeltaFromStep()); // nothing after the error
        ASSERT_EQ(c.slices, grid.getArbSlices().getSlices().size());
        if (c.slices > 0) {
            EXPECT_EQ(1, grid.getArbSlices().getSlices()[0]->shown);
            EXPECT_EQ(1, grid.getArbSlices().getSlices()[0]->selected);
        }
    }
}

TEST_F(GridStateFile, PorosityViewOfADualPorosityGrid)
{
    TestGrid grid;
    buildStateGrid(grid, source);
    grid.setDualPorosity(true);
    struct Case {
        const char* value;
        int mask;
        bool combined;
    } cases[] = {{"7", 3, true}, {"2", 2, false}, {"0", 1, false}, {"4", 3, true}, {"3", 3, false}};
    for (const Case& c : cases) {
        writeStateFile(folders.user.path(), source, std::string("<Dual>") + c.value + "</Dual>\n");
        grid.loadStateFile();
        EXPECT_EQ(c.mask, grid.getPorosityMask()) << c.value;
        EXPECT_EQ(c.combined, grid.getDataRecord().porosityCombined) << c.value;
    }
}

TEST_F(GridStateFile, TransformReadBeforeTheLoad)
{
    writeStateFile(folders.user.path(), source,
                   "<Transform>\n<Offset>\n<XPos>10</XPos>\n<YPos>-2.5</YPos>\n</Offset>\n<Scale>\n<ZPos>3</ZPos>\n"
                   "</Scale>\n<XPos>99</XPos>\n<Rotate>30</Rotate>\n<Orientation> yes </Orientation>\n"
                   "<ZScale>4</ZScale>\n<Thicken>2</Thicken>\n</Transform>\n<Delta>2</Delta>\n");
    TestGrid grid;
    buildStateGrid(grid, source);
    PendingGridTransform& pending = grid.detached().transform;
    pending.source = 3;
    ASSERT_TRUE(grid.preloadStateTransform());
    EXPECT_EQ(10.0, pending.offsetX);
    EXPECT_EQ(-2.5, pending.offsetY);
    EXPECT_EQ(3.0, pending.scaleZ);
    EXPECT_EQ(1.0, pending.scaleX); // an XPos outside Offset and Scale
    EXPECT_EQ(30.0, pending.rotation);
    EXPECT_EQ(1, pending.orientation);
    EXPECT_EQ(4.0, pending.userZScale);
    EXPECT_EQ(2.0, pending.thickening);
    EXPECT_EQ(2, pending.source);
    EXPECT_EQ(0, grid.getDeltaFromStep()); // only the transform is read

    // The transform is no part of what the state restores.
    grid.loadStateFile();
    double x = 1, y = 1, z = 1;
    grid.getTranslation(x, y, z);
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(2, grid.getDeltaFromStep());

    TestGrid other;
    buildStateGrid(other, sources.file("OTHER.EGRID"));
    EXPECT_FALSE(other.preloadStateTransform());
}

TEST_F(GridStateFile, PlanesOfThe2DPlot)
{
    TestGrid grid;
    buildStateGrid(grid, source);
    grid.initPlaneStates();
    OpGrid::LgrMap& map = *grid.getPlaneState(1);
    map.entries[0] = {2, 2, true};
    map.entries[1] = {1, 2, false};
    const std::string path = folders.work.file("plot.xml");
    {
        XMLFile file;
        ASSERT_TRUE(file.open(path.c_str(), "w"));
        grid.write2DPlotState(file, 5); // view 5 folds onto J
        file.close();
    }
    EXPECT_EQ("<2dPlot>\n<2dPlane>0,1,2</2dPlane>\n<2dPlane>1,0,1</2dPlane>\n</2dPlot>\n", readText(path));
    std::ofstream(path) << "<2dPlot>\n<2dPlane>0,0,9</2dPlane>\n<2dPlane>1,1</2dPlane>\n<2dPlane>1,1,-4</2dPlane>\n"
                           "</2dPlot>\n";
    XMLFile file;
    ASSERT_TRUE(file.open(path.c_str(), "r"));
    std::string token;
    int kind = 0;
    ASSERT_TRUE(file.readToken(token, kind));
    file.openElement(token);
    ASSERT_TRUE(grid.read2DPlotState(file, 2));
    EXPECT_FALSE(map.entries[0].active);
    EXPECT_EQ(2, map.entries[0].position); // clamped to NJ
    EXPECT_TRUE(map.entries[1].active);
    EXPECT_EQ(1, map.entries[1].position);
}

TEST_F(GridStateFile, NothingInExerciserMode)
{
    if (!testsupport::inFreshProcess())
        return;
    ApplicationOptions::getInstance().applyExerciserDefaults();
    writeStateFile(folders.user.path(), source, "<Delta>2</Delta>\n");
    TestGrid grid;
    buildStateGrid(grid, source);
    grid.loadStateFile();
    EXPECT_EQ(0, grid.getDeltaFromStep());
    EXPECT_FALSE(grid.preloadStateTransform());
    std::filesystem::remove(folders.user.file("CASE.zqgsx"));
    grid.saveStateFile();
    EXPECT_FALSE(std::filesystem::exists(folders.user.file("CASE.zqgsx")));
}
