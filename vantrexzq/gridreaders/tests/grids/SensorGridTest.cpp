#include "GridsTestSupport.h"
#include "SensorMapWriter.h"

#include <zqgridreaders/SensorGrid.h>
#include <zqgridreaders/SensorIndex.h>

#include <zqgrid/FaultData.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/HexCell.h>
#include <zqgrid/HexNode.h>
#include <zqgrid/PreprocessReport.h>
#include <zqgrid/WellStates.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>

using namespace vantrexzq;
using namespace sensortest;
using gridstest::TempDir;

namespace {

class SensorGridLoad : public gridstest::GridEngineTest {};

// 3 x 2 x 2 cells: DELX 10, 20, 30 in row 1 and 5, 5, 5 in row 2; DELY 100
// except 50 in cell (1, 2); H 4; depth 1002 and 1006 (or falling with
// depth); PV the cell index; sections of steps 0, 1 and 2 with wells.
SensorMap runMap(bool bigEndian, bool fallingDepth = false, bool dual = false)
{
    SensorMap map;
    map.bigEndian = bigEndian;
    map.ni = 3;
    map.nj = 2;
    map.layers = 2;
    map.dualPorosity = dual;
    map.valuesPerRecord = 5;
    map.fillRegular();
    const std::int32_t n = map.cellCount();
    for (std::int32_t c = 0; c < n; ++c) {
        const std::int32_t i = c % 3 + 1, j = c / 3 % 2 + 1, k = c / 6 % 2 + 1;
        map.delx[std::size_t(c)] = j == 1 ? 10.0 * i : 5.0;
        map.dely[std::size_t(c)] = (i == 1 && j == 2) ? 50.0 : 100.0;
        map.h[std::size_t(c)] = 4.0;
        map.depth[std::size_t(c)] = fallingDepth ? 2000.0 - 4.0 * (k - 1) : 1002.0 + 4.0 * (k - 1);
        map.pv[std::size_t(c)] = c;
    }
    const std::size_t cells = static_cast<std::size_t>(n);
    SensorSection pressure = arraySection("PRES", 1, cells, 0.0);
    for (std::size_t c = 0; c < cells; ++c)
        pressure.values[c] = 200.0 + static_cast<double>(c);
    SensorSection wells;
    wells.label = "WELL";
    wells.step = 1;
    wells.wells = {{"P1", 2, {{1, 1, 1}, {1, 1, 2}}}, {"I1", -3, {{3, 2, 1}}}, {"SHUT", 0, {{2, 2, 2}}}};
    map.sections = {arraySection("KX", 0, cells, 7.0), pressure, wells, arraySection("PRES", 2, cells, 250.0)};
    return map;
}

struct SensorRun {
    TempDir folder{"sensor"};
    std::string path = folder.file("RUN.f71");

    explicit SensorRun(const SensorMap& map) { map.write(path); }

    std::unique_ptr<OpGrid> open(int& result, std::vector<std::string> files = {}) const
    {
        GridLoaderFactory factory;
        registerSensorGridType(factory);
        int kind = -1;
        std::unique_ptr<OpGrid> grid = factory.createGridForPath(path, kind);
        EXPECT_EQ(5, kind);
        if (!grid)
            return nullptr;
        result = grid->loadGrid(GridLoadOptions(path, files));
        return grid;
    }
};

std::array<Point3d, 8> corners(OpGrid& grid, int i, int j, int k)
{
    std::array<Point3d, 8> out{};
    const HexCell cell = grid.getGeometry(0)->getCell(i, j, k);
    EXPECT_TRUE(cell && cell.getCartesianCorners(out)) << i << "," << j << "," << k;
    return out;
}

int variableIndex(const std::vector<std::string>& names, const std::string& name)
{
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

std::vector<float> staticValues(OpGrid& grid, const std::string& name, int porosity = 1)
{
    std::vector<float> values;
    const int at = variableIndex(grid.getStaticVariableNames(), name);
    grid.readStaticValues(0, grid.getStaticVariableSourceIndex(at), porosity, values);
    return values;
}

std::vector<float> stepValues(OpGrid& grid, int step, const std::string& name, int porosity = 1)
{
    std::vector<float> values;
    const int at = variableIndex(grid.getDynamicVariableNames(), name);
    grid.readDynamicValues(step, 0, grid.getDynamicVariableSourceIndex(at), porosity, values);
    return values;
}

} // namespace

TEST_F(SensorGridLoad, RunOpensWithItsCacheStepsValuesAndWells)
{
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        SensorRun run(runMap(bigEndian));
        int result = -1;
        std::unique_ptr<OpGrid> grid = run.open(result, {run.path});
        ASSERT_TRUE(grid);
        ASSERT_EQ(0, result);
        EXPECT_TRUE(FileAbstract::fileExists(run.folder.file("RUN.zqgrid")));
        EXPECT_FALSE(FileAbstract::fileExists(run.folder.file("RUN.zqgridi"))) << "every cell is active";
        EXPECT_EQ(run.path, grid->getFileName2());
        ASSERT_EQ(1, grid->getGeometryCount());
        EXPECT_EQ(12, grid->getGeometry(0)->getCellCount());
        EXPECT_EQ((std::vector<std::string>{"SO", "SW", "SG"}), grid->getSaturationVariableNames());

        // x restarts in each row, y accumulates along J per column, depth
        // grows downwards from DEPTH - H / 2.
        const auto cell211 = corners(*grid, 2, 1, 1);
        EXPECT_DOUBLE_EQ(10.0, cell211[0].x);
        EXPECT_DOUBLE_EQ(30.0, cell211[1].x);
        EXPECT_DOUBLE_EQ(0.0, cell211[0].y);
        EXPECT_DOUBLE_EQ(100.0, cell211[3].y);
        EXPECT_DOUBLE_EQ(1000.0, cell211[0].z);
        EXPECT_DOUBLE_EQ(1004.0, cell211[4].z);
        const auto cell122 = corners(*grid, 1, 2, 2);
        EXPECT_DOUBLE_EQ(0.0, cell122[0].x);
        EXPECT_DOUBLE_EQ(5.0, cell122[1].x);
        EXPECT_DOUBLE_EQ(100.0, cell122[0].y);
        EXPECT_DOUBLE_EQ(150.0, cell122[3].y);
        EXPECT_DOUBLE_EQ(1004.0, cell122[0].z);
        const auto cell322 = corners(*grid, 3, 2, 2);
        EXPECT_DOUBLE_EQ(10.0, cell322[0].x);
        EXPECT_DOUBLE_EQ(100.0, cell322[0].y) << "column 3 accumulates its own DELY";

        EXPECT_EQ((std::vector<std::string>{"DELX", "DELY", "DEPTH", "H", "KX", "PV"}),
                  grid->getStaticVariableNames());
        const std::vector<float> pv = staticValues(*grid, "PV");
        ASSERT_EQ(12u, pv.size());
        EXPECT_EQ(0.0f, pv.front());
        EXPECT_EQ(11.0f, pv.back());
        EXPECT_EQ(7.0f, grid->getCellValue2(0, 3, 2, 2, grid->getStaticVariableSourceIndex(4)));

        ASSERT_EQ(2, grid->getTimeStepCount());
        EXPECT_EQ(10.0, grid->getTimeAt(0));
        EXPECT_EQ((std::vector<std::string>{"PRES"}), grid->getDynamicVariableNames());
        const std::vector<float> pressure = stepValues(*grid, 0, "PRES");
        ASSERT_EQ(12u, pressure.size());
        EXPECT_EQ(205.0f, pressure[5]);
        EXPECT_EQ(std::vector<float>(12, 250.0f), stepValues(*grid, 1, "PRES"));
        const int pres = grid->getDynamicVariableSourceIndex(0);
        EXPECT_EQ(211.0f, grid->getCellValue(0, 0, 3, 2, 2, pres, 1));
        EXPECT_TRUE(std::isnan(grid->getCellValue(0, 0, 4, 1, 1, pres, 1))) << "outside the grid: missing";
        EXPECT_TRUE(std::isnan(grid->getCellValue(0, 0, 1, 1, 1, 7, 1))) << "no such variable: missing";

        EXPECT_EQ((std::vector<std::string>{"P1", "I1", "SHUT"}), grid->getSimWellNames());
        auto states = WellStates::create();
        ASSERT_TRUE(grid->loadWellStates(0, states));
        ASSERT_EQ(3, states->getNumberOfWells());
        const auto p1 = states->findWell("P1");
        ASSERT_TRUE(p1);
        EXPECT_EQ(1, p1->getType());
        EXPECT_EQ(3, p1->getNodeCount());
        EXPECT_TRUE(p1->nodeAt(2)->getCellHandle()) << "nodes are resolved to their cells";
        EXPECT_EQ(3, states->findWell("I1")->getType());
        EXPECT_TRUE(states->findWell("I1")->isOpen());
        EXPECT_FALSE(states->findWell("SHUT")->isOpen());
        auto none = WellStates::create();
        EXPECT_FALSE(grid->loadWellStates(1, none)) << "a step without a well section has no wells";
    }
}

TEST_F(SensorGridLoad, DepthFallingWithTheLayersTurnsTheCellsOver)
{
    SensorRun run(runMap(false, true));
    int result = -1;
    std::unique_ptr<OpGrid> grid = run.open(result);
    ASSERT_EQ(0, result);
    const auto cell = corners(*grid, 1, 1, 1);
    EXPECT_DOUBLE_EQ(2002.0, cell[0].z);
    EXPECT_DOUBLE_EQ(1998.0, cell[4].z) << "corners 5 to 8 lie H above corners 1 to 4";
}

TEST_F(SensorGridLoad, InactiveCellsGoToTheirOwnCache)
{
    SensorMap map = runMap(true);
    map.activity[4] = 0;
    SensorRun run(map);
    int result = -1;
    std::unique_ptr<OpGrid> grid = run.open(result);
    ASSERT_EQ(0, result);
    EXPECT_EQ(11, grid->getGeometry(0)->getCellCount());
    EXPECT_TRUE(FileAbstract::fileExists(run.folder.file("RUN.zqgridi")));

    // All active again: the stale companion goes.
    map.activity[4] = 1;
    map.write(run.path);
    gridstest::setTimeRelativeTo(run.path, run.folder.file("RUN.zqgrid"), std::chrono::seconds(5));
    grid = run.open(result);
    ASSERT_EQ(0, result);
    EXPECT_FALSE(FileAbstract::fileExists(run.folder.file("RUN.zqgridi")));
}

TEST_F(SensorGridLoad, FilesThatCannotBecomeAGrid)
{
    struct Case {
        const char* name;
        std::int32_t ni, nj, layers, lastFlag;
        int expected;
        bool message;
    };
    const Case cases[] = {
        {"one column of ten layers", 1, 1, 10, 0, 16, true},
        {"last header flag set", 2, 2, 1, 1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown().clear();
        SensorMap map;
        map.headerLength = 28;
        map.ni = c.ni;
        map.nj = c.nj;
        map.layers = c.layers;
        map.lastFlag = c.lastFlag;
        map.fillRegular();
        SensorRun run(map);
        int result = -1;
        run.open(result);
        EXPECT_EQ(c.expected, result);
        EXPECT_EQ(c.message ? 1u : 0u, shown().size());
        if (c.message && !shown().empty()) {
            EXPECT_EQ("This file has defined only one cell and cannot be loaded.", shown().front().text);
        }
    }
    TempDir folder("sensor");
    gridstest::writeText(folder.file("TEXT.71"), "not a map file at all");
    SensorGrid grid;
    EXPECT_EQ(2, grid.loadGrid(GridLoadOptions(folder.file("TEXT.71"), {})));
    EXPECT_EQ(1, grid.loadGrid(GridLoadOptions(folder.file("MISSING.71"), {})));
}

TEST_F(SensorGridLoad, ASolutionFileOfAnotherGridIsRefused)
{
    SensorRun run(runMap(false));
    int result = -1;
    std::unique_ptr<OpGrid> grid = run.open(result, {run.path});
    ASSERT_EQ(0, result);
    SensorMap other;
    other.ni = 4;
    other.fillRegular();
    const std::string otherPath = run.folder.file("OTHER.71");
    other.write(otherPath);
    auto& sensor = dynamic_cast<SensorGrid&>(*grid);
    EXPECT_EQ(19, sensor.loadSolutionFile(otherPath, false));
    EXPECT_EQ(6u, grid->getStaticVariableNames().size()) << "the variables stay";
    EXPECT_EQ(2, grid->getTimeStepCount());
    EXPECT_EQ(run.path, sensor.getMapPath());
}

TEST_F(SensorGridLoad, DualPorosityValuesByPorosity)
{
    SensorRun run(runMap(false, false, true));
    int result = -1;
    std::unique_ptr<OpGrid> grid = run.open(result, {run.path});
    ASSERT_EQ(0, result);
    EXPECT_TRUE(grid->isDualPorosity());
    const std::vector<float> matrix = staticValues(*grid, "PV", 1);
    const std::vector<float> fracture = staticValues(*grid, "PV", 2);
    const std::vector<float> both = staticValues(*grid, "PV", 3);
    ASSERT_EQ(12u, matrix.size());
    ASSERT_EQ(12u, fracture.size());
    ASSERT_EQ(24u, both.size());
    EXPECT_EQ(0.0f, matrix.front());
    EXPECT_EQ(12.0f, fracture.front());
    EXPECT_EQ(23.0f, both.back());
    const int pres = grid->getDynamicVariableSourceIndex(0);
    EXPECT_EQ(201.0f, grid->getCellValue(0, 0, 2, 1, 1, pres, 1));
    EXPECT_EQ(213.0f, grid->getCellValue(0, 0, 2, 1, 1, pres, 2)) << "the fracture value lies C values on";
}

TEST_F(SensorGridLoad, FaultRecordsBecomeNamedFaults)
{
    struct Case {
        const char* name;
        std::vector<std::array<std::int32_t, 8>> faults;
        int expected;
        std::string message;
        std::vector<std::int32_t> faces;
    };
    const Case cases[] = {
        {"I faces of a J and K range", {{-2, 9, 1, 2, 1, 2, 0, 7}}, 0, "", {1, 4, 7, 10}},
        {"no direction",
         {{2, 3, 1, 1, 2, 2, 0, 7}},
         2,
         "Cell face undefined for faults at the following cells:\nI = 2 to 3, J = 1 to 1, K = 2 to 2\n\n1 fault(s) "
         "skipped due to error.",
         {}},
        {"incomplete, then no direction",
         {{1, 1, 0, 1, 1, 1, 0, 3}, {2, 3, 1, 1, 2, 2, 0, 7}},
         2,
         "Incomplete fault data in record '1'.\n\n2 fault(s) skipped due to error.",
         {}},
        {"a J face beyond the grid adds nothing", {{1, 2, -5, 1, 1, 1, 0, 4}}, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SensorMap map = runMap(false);
        map.faults = c.faults;
        SensorRun run(map);
        int result = -1;
        std::unique_ptr<OpGrid> grid = run.open(result);
        ASSERT_EQ(0, result);
        auto& sensor = dynamic_cast<SensorGrid&>(*grid);
        std::string message = "before";
        EXPECT_EQ(c.expected, sensor.readFaultFile(run.path, message));
        EXPECT_EQ(c.expected == 0 ? "before" : c.message, message);
        std::vector<std::int32_t> faces;
        if (const Faults* faults = grid->getFaultData()->getFaults(0))
            if (const auto fault = faults->find(0))
                for (const FaultFace& face : fault->getFaces())
                    faces.push_back(face.cellIndex);
        EXPECT_EQ(c.faces, faces);
        if (c.expected == 0 && !c.faces.empty()) {
            EXPECT_EQ((std::vector<std::string>{"Fault7"}), grid->getFaultData()->getFaultNames());
        }
    }

    // The warning of a solution load, unless a project is being read.
    SensorMap map = runMap(false);
    map.faults = {{2, 3, 1, 1, 2, 2, 0, 7}};
    SensorRun run(map);
    shown().clear();
    int result = -1;
    run.open(result, {run.path});
    EXPECT_EQ(0, result);
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ(MessageBoxType_Warning, shown().front().type);
}

TEST_F(SensorGridLoad, FaultColumnsKeepTheirNodesApart)
{
    int result = -1;
    SensorRun plain(runMap(false));
    const std::int32_t shared = plain.open(result)->getGeometry(0)->getNodeCount();
    SensorMap map = runMap(false);
    map.faults = {{-1, 1, 1, 2, 5, 9, 0, 1}};
    SensorRun faulted(map);
    std::unique_ptr<OpGrid> grid = faulted.open(result);
    ASSERT_EQ(0, result);
    EXPECT_GT(grid->getGeometry(0)->getNodeCount(), shared) << "no sharing across the I+ faces of column 1, any K";
}

// Collects the preprocessing report lines while it lives.
class ReportLines {
public:
    ReportLines()
        : m_previous(setPreprocessReportSink([this](const std::string& text) { lines.push_back(text); }))
    {
    }
    ~ReportLines() { setPreprocessReportSink(m_previous); }
    ReportLines(const ReportLines&) = delete;
    ReportLines& operator=(const ReportLines&) = delete;

    std::vector<std::string> lines;

private:
    PreprocessReportSink m_previous;
};

TEST_F(SensorGridLoad, PreprocessRebuildsTheCacheAndIndexesWhateverTheirAge)
{
    SensorMap withoutSteps = runMap(false);
    withoutSteps.sections.clear();
    SensorRun run(withoutSteps);
    const std::string restartIndex = run.folder.file("RUN.zqmap71r");
    const std::string initialIndex = run.folder.file("RUN.zqmap71i");
    {
        SensorGrid first;
        ASSERT_EQ(0, first.preprocess(GridLoadOptions(run.path, {})));
        FileSensorIndex index(false);
        ASSERT_TRUE(index.readIndexFile(restartIndex));
        EXPECT_EQ(0, index.stepCount());
    }
    // The map file gains its steps but stays older than every file made
    // from it: a load would keep them, the preprocessor builds them again.
    runMap(false).write(run.path);
    const auto older = std::filesystem::last_write_time(restartIndex) - std::chrono::hours(1);
    std::filesystem::last_write_time(run.path, older);

    ReportLines report;
    SensorGrid grid;
    GridLoadOptions options(run.folder.file("RUN.dat"), {});
    EXPECT_EQ(0, grid.preprocess(options)) << "the name resolves to RUN.f71";
    EXPECT_EQ(std::vector<std::string>{"Successfully created ZQGRID file \n"}, report.lines);
    FileSensorIndex restart(false);
    ASSERT_TRUE(restart.readIndexFile(restartIndex));
    EXPECT_EQ(2, restart.stepCount());
    FileSensorIndex initial(true);
    ASSERT_TRUE(initial.readIndexFile(initialIndex));
    EXPECT_EQ(1, initial.stepCount());

    // A load afterwards takes the files as they are.
    std::map<std::string, std::filesystem::file_time_type> written;
    for (const char* name : {"RUN.zqgrid", "RUN.zqmap71r", "RUN.zqmap71i"})
        written[name] = std::filesystem::last_write_time(run.folder.file(name));
    int result = -1;
    std::unique_ptr<OpGrid> loaded = run.open(result, {run.path});
    ASSERT_EQ(0, result);
    EXPECT_EQ(2, loaded->getTimeStepCount());
    for (const auto& [name, time] : written)
        EXPECT_EQ(time, std::filesystem::last_write_time(run.folder.file(name))) << name;
}

TEST_F(SensorGridLoad, PreprocessOfAMissingOrBrokenMapFile)
{
    TempDir folder("sensor");
    gridstest::writeText(folder.file("TEXT.71"), "not a map file at all");
    struct Case {
        const char* given;
        int expected;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"NONE.dat", 1, {"Unable to locate file " + folder.file("NONE.F71") + "\n"}},
        {"NONE.71", 1, {"Unable to locate file " + folder.file("NONE.71") + "\n"}},
        {"TEXT.71", 2, {"Unable to save ZQGRID file \n"}},
    };
    for (const Case& c : cases) {
        ReportLines report;
        SensorGrid grid;
        EXPECT_EQ(c.expected, grid.preprocess(GridLoadOptions(folder.file(c.given), {}))) << c.given;
        EXPECT_EQ(c.lines, report.lines) << c.given;
    }
    for (const char* name : {"NONE.zqgrid", "TEXT.zqgrid", "TEXT.zqmap71r", "TEXT.zqmap71i"})
        EXPECT_FALSE(std::filesystem::exists(folder.file(name))) << name;
}

TEST(SensorGridFiles, MapFileNames)
{
    TempDir folder("sensor");
    for (const char* name : {"A.71", "B.f71", "C.F71", "D.71"})
        gridstest::writeText(folder.file(name), "x");
    gridstest::writeText(folder.file("D.f71"), "x");
    struct Case {
        const char* given;
        const char* resolved;
        bool exists;
    };
    const Case cases[] = {
        {"A.zqgrid", "A.71", true},   {"B.zqgrid", "B.f71", true}, {"C.zqgrid", "C.F71", true},
        {"D.zqgrid", "D.71", true},   {"D.f71", "D.f71", true},    {"C.F71", "C.F71", true},
        {"A.f71", "A.f71", false},    {"E.zqgrid", "E.F71", false},
    };
    for (const Case& c : cases) {
        std::string path = folder.file(c.given);
        EXPECT_EQ(c.exists, resolveSensorMapFile(path)) << c.given;
        EXPECT_EQ(folder.file(c.resolved), path) << c.given;
    }
}

TEST(SensorGridFiles, WellStatusCodes)
{
    const std::pair<int, int> cases[] = {{1, 1}, {7, 1}, {-5, 2}, {-9, 2}, {-4, 3}, {-3, 3},
                                         {-2, 4}, {-1, 4}, {0, 7}};
    for (const auto& [code, status] : cases)
        EXPECT_EQ(status, sensorWellStatus(code)) << code;
}
