// The grid data controller over a fresh engine for each test: the plot
// style options' grid frames and the grid factory registered, small runs
// written into a temporary folder (generic grids with solution steps,
// GRDECL decks), and stand-ins for the interface manager and the macro
// recorder.
#pragma once

#include <zqgriddata/GridData.h>
#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>
#include <zqgriddata/PlotOptionsGridFrames.h>

#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/Zones.h>
#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>
#include <zqcore_testsupport/ScopedEnvironment.h>

#include <zqcorebase/FileAbstract.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace griddatatest {

// A generic run: one ni x nj x nk grid of unit boxes (shifted by xShift),
// static "PERMX" and "PORO", and one solution file per step with
// "PRESSURE" and "TEMP" dated January 1 + dayOffset + s of 2000 (time
// dayOffset + s, or the listed times).
// Values: static variable v (0-based in the order above) of cell c:
// 100 (v + 1) + c; dynamic variable v at step s: 1000 (s + 1) + 100 v + c.
struct GenericRun {
    std::string grid;
    std::string init;
    std::vector<std::string> steps;

    std::vector<std::string> files() const
    {
        std::vector<std::string> list{init};
        if (!steps.empty())
            list.push_back(steps.front());
        return list;
    }
};

inline float staticValue(int variable, int cell)
{
    return float(100 * (variable + 1) + cell);
}

inline float dynamicValue(int step, int variable, int cell)
{
    return float(1000 * (step + 1) + 100 * variable + cell);
}

inline GenericRun writeGenericRun(const std::string& folder, const std::string& base, int ni, int nj, int nk,
                                  int stepCount, int dayOffset = 0, float xShift = 0.0f,
                                  const std::vector<std::string>& dynamicNames = {"PRESSURE", "TEMP"},
                                  const std::vector<double>& times = {})
{
    GenericRun run;
    run.grid = folder + "/" + base + ".vexgrid";
    run.init = folder + "/" + base + ".vexinit";
    const int cells = ni * nj * nk;
    {
        vantrexzq::FileAbstract file;
        EXPECT_TRUE(file.open(run.grid, "wb"));
        vantrexzq::writeGenericGridHeader(file, 9, true, 1);
        vantrexzq::GenericGridRecord record;
        record.name = "MAIN";
        record.dimensions[0] = ni;
        record.dimensions[1] = nj;
        record.dimensions[2] = nk;
        const std::vector<std::int32_t> columns(static_cast<std::size_t>(ni * nj), 0);
        vantrexzq::writeGenericGridRecord(file, record, columns.data());
        for (int c = 0; c < cells; ++c) {
            const int i = c % ni, j = (c / ni) % nj, k = c / (ni * nj);
            const float centre[3] = {float(i) + 0.5f + xShift, float(j) + 0.5f, float(k) + 0.5f};
            const float size[3] = {1.0f, 1.0f, 1.0f};
            vantrexzq::writeGenericBlockCell(file, c + 1, 1, centre, size);
        }
        vantrexzq::writeGenericGridEnd(file);
    }
    const auto writeValues = [cells](vantrexzq::FileAbstract& file, const std::string& name,
                                     const std::function<float(int)>& value) {
        vantrexzq::writeVariableName(file, name, "UNIT");
        std::vector<float> values(static_cast<std::size_t>(cells));
        for (int c = 0; c < cells; ++c)
            values[static_cast<std::size_t>(c)] = value(c);
        vantrexzq::writeVariableValues(file, 0, cells, values.data());
    };
    {
        vantrexzq::FileAbstract file;
        EXPECT_TRUE(file.open(run.init, "wb"));
        vantrexzq::writeInitHeader(file, 1);
        writeValues(file, "PERMX", [](int c) { return staticValue(0, c); });
        writeValues(file, "PORO", [](int c) { return staticValue(1, c); });
    }
    for (int s = 0; s < stepCount; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "_%06d.vexrst", s + 1);
        run.steps.push_back(folder + "/" + base + name);
        vantrexzq::FileAbstract file;
        EXPECT_TRUE(file.open(run.steps.back(), "wb"));
        const std::int32_t date[6] = {2000, 1, 1 + dayOffset + s, 0, 0, 0};
        const double time = s < int(times.size()) ? times[std::size_t(s)] : double(dayOffset + s);
        vantrexzq::writeSolutionHeader(file, 1, date, time);
        for (std::size_t v = 0; v < dynamicNames.size(); ++v)
            writeValues(file, dynamicNames[v], [s, v](int c) { return dynamicValue(s, int(v), c); });
    }
    return run;
}

// A GRDECL deck of ni x nj x nk cells of 10 x 10 x 2 from depth 1000, with
// ACTNUM (all active unless allInactive) and PORO 0.01 (c + 1).
inline std::string writeGrdecl(const std::string& path, int ni, int nj, int nk, bool allInactive = false)
{
    std::ofstream out(path);
    out << "SPECGRID\n" << ni << " " << nj << " " << nk << " 1 F /\nCOORD\n";
    for (int j = 0; j <= nj; ++j)
        for (int i = 0; i <= ni; ++i)
            out << 10 * i << " " << 10 * j << " 1000 " << 10 * i << " " << 10 * j << " " << 1000 + 2 * nk << "\n";
    out << "/\nZCORN\n";
    for (int k = 0; k < nk; ++k)
        for (int top = 0; top < 2; ++top)
            for (int n = 0; n < 4 * ni * nj; ++n)
                out << 1000 + 2 * (k + top) << (n % 10 == 9 ? "\n" : " ");
    out << "/\nACTNUM\n" << ni * nj * nk << "*" << (allInactive ? 0 : 1) << " /\nPORO\n";
    for (int c = 0; c < ni * nj * nk; ++c)
        out << 0.01 * (c + 1) << "\n";
    out << "/\n";
    return path;
}

// The interface manager: the calls the controller made.
struct FakeInterfaceManager : vantrexzq::GridInterfaceManagerInterface {
    int sidebarSyncs = 0;
    int sidebarRefreshes = 0;
    std::vector<std::pair<int, bool>> plotTypeChanges;
    std::vector<bool> compareControls;
    bool probeDialog = false;
    void syncSidebarWithFrame(bool) override { ++sidebarSyncs; }
    void changePlotType(int kind, bool force) override { plotTypeChanges.emplace_back(kind, force); }
    void showSidebarForPlotType(int) override {}
    void refreshGridSidebars() override { ++sidebarRefreshes; }
    void enableGridCompareControls(bool on) override { compareControls.push_back(on); }
    void closePlotTypeDialogs() override {}
    bool isProbeDialogVisible() const override { return probeDialog; }
};

// Counts the plot builds that completed.
struct PlotBuildCounter : vantrexzq::GridMacroInterface {
    int builds = 0;
    void recordCurrentPlotCommand() override { ++builds; }
};

// The mouse modes handed to the interface.
struct FakeGuiManager : vantrexzq::GuiManagerInterface {
    std::vector<int> modes;
    void setMouseMode(int mode) override { modes.push_back(mode); }
};

class GridDataTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        setPlotType(PlotType_Cartesian3D);
        vantrexzq::setCurrentPlotKind(0);
        vantrexzq::ApplicationOptions& app = vantrexzq::ApplicationOptions::getInstance();
        app.pendingGridRefresh1 = app.pendingGridRefresh2 = false;
        app.m_mru_loadgrid_toleranceXY = app.m_mru_loadgrid_toleranceZ = 0.0;
        app.m_mru_loadgrid_optimize_corners = 0;
        options = std::make_unique<vantrexzq::PlotOptionsXY>();
        options->initialise();
        frames = std::make_unique<vantrexzq::PlotOptionsGridFrames>(*options);
        vantrexzq::Service<vantrexzq::GridFrameOptionsInterface>::setInstance(frames.get());
        vantrexzq::Service<vantrexzq::GridMacroInterface>::setInstance(&builds);
        vantrexzq::registerGridLibraryTypes(factory);
        data = std::make_unique<vantrexzq::GridData>();
        data->setFactory(&factory);
        data->initialize();
    }

    void TearDown() override
    {
        data.reset();
        vantrexzq::Service<vantrexzq::GridMacroInterface>::setInstance(nullptr);
        vantrexzq::Service<vantrexzq::GridFrameOptionsInterface>::setInstance(nullptr);
        frames.reset();
        options.reset();
        vantrexzq::setCurrentPlotKind(0);
        zqcoretest::EngineTest::TearDown();
    }

    // Loads a run or deck as a new data set; the grid (null on failure).
    vantrexzq::OpGrid* load(const std::string& path, std::vector<std::string> files = {},
                            std::string displayName = "")
    {
        std::string file = path;
        return data->loadGridData(file, files, true, displayName);
    }
    vantrexzq::OpGrid* loadRun(const GenericRun& run, const std::string& displayName = "")
    {
        return load(run.grid, run.files(), displayName);
    }

    std::string file(const std::string& name) const { return dir.file(name); }

    static std::vector<double> values(VexEntIndex_t zone, VexEntIndex_t variable)
    {
        vantrexzq::ZQAppLock lock;
        std::vector<double> out;
        const FieldData_s* ref = VexUtilDataValueGetReadableNativeRef(zone, variable);
        if (!ref)
            return out;
        for (LgIndex_t n = 1; n <= VexUtilDataValueGetCountByRef(ref); ++n)
            out.push_back(VexUtilDataValueGetByRef(ref, n));
        return out;
    }
    // The variable of contour group (1 by default).
    static VexEntIndex_t contourVariable(int group = 1)
    {
        vantrexzq::ZQAppLock lock;
        int variable = 0;
        vantrexzq::getStyleValue({"GlobalContour", "Var"}, variable, group);
        return static_cast<VexEntIndex_t>(variable);
    }
    static std::string frameErrorText()
    {
        vantrexzq::ZQAppLock lock;
        char* text = nullptr;
        VexUtilAuxDataGetStrItemByName(VexUtilAuxDataFrameGetRef(), "ZQ_ERRORMESSAGE", &text);
        const std::string result = text ? text : "";
        VexUtilStringDealloc(&text);
        return result;
    }
    static bool contourLayerShown()
    {
        vantrexzq::ZQAppLock lock;
        return VexUtilFieldLayerIsActive("ShowContour") == TRUE;
    }
    static void processIdle() { VexEngProcessTasksOnIdle(); }

    testsupport::TempDir dir{"zqgriddata"};
    // Grid state files go here, not to the working folder.
    testsupport::TempDir stateDir{"zqgriddata-state"};
    zqcoretest::ScopedEnvironment stateFolder{"ZQ_USER", stateDir.path()};
    vantrexzq::GridLoaderFactory factory;
    std::unique_ptr<vantrexzq::PlotOptionsXY> options;
    std::unique_ptr<vantrexzq::PlotOptionsGridFrames> frames;
    PlotBuildCounter builds;
    std::unique_ptr<vantrexzq::GridData> data;
};

} // namespace griddatatest
