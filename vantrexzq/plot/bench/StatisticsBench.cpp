// Histograms and cross plots over a zone of 10 million grid cells: counting
// every cell, counting the cells value blanking shows, the second pass of
// the quartiles, and gathering two variables for a cross plot. Each
// benchmark reports the process's peak resident memory ("peak_MB").
#include <zqplot/CrossPlot.h>
#include <zqplot/Histogram.h>

#include <vxsdkcommon/AppLock.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace vantrexzq;

namespace {

constexpr LgIndex_t kCells = 10000000;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

using Lock = vantrex::sdk::AppLock;
constexpr auto kSuppress = vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress;

// An engine with a 2D frame whose data set X, Y, P, S holds one
// quadrilateral zone of kCells cells (all on the same four nodes), P and S
// one value per cell.
class CellZone {
public:
    CellZone()
    {
        m_home = (std::filesystem::temp_directory_path() / "zqplot-bench-XXXXXX").string();
        if (!mkdtemp(m_home.data()))
            return;
        const char* argv[] = {"zqplot_bench", "-b", "-h", m_home.c_str()};
        if (VexEngInit(4, argv, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok)
            return;
        Lock lock(kSuppress);
        VexUtilPageCreateNew();
        VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
        VexUtilDataSetCreate("Grid", vantrex::toolbox::StringList("X", "Y", "P", "S", nullptr).getRef(), TRUE);
        std::vector<std::int32_t> types{FieldDataType_Float, FieldDataType_Float, FieldDataType_Float,
                                        FieldDataType_Float};
        std::vector<std::int32_t> locations{ValueLocation_Nodal, ValueLocation_Nodal, ValueLocation_CellCentered,
                                            ValueLocation_CellCentered};
        vantrex::toolbox::ArgList args;
        args.appendString("Name", "MATRX:GLOBAL");
        args.appendInt("ZoneType", ZoneType_FEQuad);
        args.appendInt("IMax", 4);
        args.appendInt("JMax", kCells);
        args.appendInt("KMax", 0);
        args.appendArgArray("VarDataType", types.data());
        args.appendArgArray("ValueLocation", locations.data());
        if (!VexUtilDataSetAddZoneX(args.getRef()))
            return;
        NodeMap_s* nodes = VexUtilDataNodeGetWritableRef(1);
        FieldData_s* pressure = VexUtilDataValueGetWritableNativeRef(1, 3);
        FieldData_s* saturation = VexUtilDataValueGetWritableNativeRef(1, 4);
        constexpr LgIndex_t kBlock = 1 << 16;
        std::vector<LgIndex_t> corners(static_cast<std::size_t>(4 * kBlock));
        std::vector<float> p(kBlock), s(kBlock);
        for (LgIndex_t first = 0; first < kCells; first += kBlock) {
            const LgIndex_t n = std::min(kBlock, kCells - first);
            for (LgIndex_t c = 0; c < n; ++c) {
                for (int k = 0; k < 4; ++k)
                    corners[static_cast<std::size_t>(4 * c + k)] = k + 1;
                const LgIndex_t cell = first + c;
                p[static_cast<std::size_t>(c)] = 100.0F + static_cast<float>((cell * 7919) % 10007) * 0.01F;
                s[static_cast<std::size_t>(c)] = static_cast<float>(cell % 1000) * 0.001F;
            }
            VexUtilDataNodeArraySetByRef(nodes, 4 * first + 1, 4 * n, corners.data());
            VexUtilDataValueArraySetByRef(pressure, first + 1, n, p.data());
            VexUtilDataValueArraySetByRef(saturation, first + 1, n, s.data());
        }
        VexUtilFrameSetPlotType(PlotType_Cartesian2D);
        m_ready = true;
    }
    ~CellZone()
    {
        VexEngFinalizeShutdown();
        std::filesystem::remove_all(m_home);
    }
    bool ready() const { return m_ready; }
    // Value blanking hides the cells with S above the cut-off.
    void blankAbove(double cutoff)
    {
        Lock lock(kSuppress);
        VexUtilStyleSetLowLevel(nullptr, 1, 1, 0, AssignOp_SetAll, "Blanking", "Value", "Include", nullptr, nullptr,
                                nullptr, FALSE);
        VexUtilStyleSetLowLevel(nullptr, 1, 1, 1, AssignOp_SetAll, "Blanking", "Value", "Constraint", "Include",
                                nullptr, nullptr, FALSE);
        VexUtilStyleSetLowLevel(nullptr, 4, 4, 1, AssignOp_SetAll, "Blanking", "Value", "Constraint", "VarA",
                                nullptr, nullptr, FALSE);
        VexUtilStyleSetLowLevel(nullptr, 3, 3, 1, AssignOp_SetAll, "Blanking", "Value", "Constraint", "RelOp",
                                nullptr, nullptr, FALSE);
        VexUtilStyleSetLowLevel(nullptr, 1, 1, 1, AssignOp_SetAll, "Blanking", "Value", "Constraint",
                                "ConstraintOp2Mode", nullptr, nullptr, FALSE);
        VexUtilStyleSetLowLevel(nullptr, cutoff, 0, 1, AssignOp_SetAll, "Blanking", "Value", "Constraint",
                                "ValueCutoff", nullptr, nullptr, FALSE);
    }

private:
    std::string m_home;
    bool m_ready = false;
};

// The zone, or null with the benchmark marked as skipped.
bool zoneReady(const CellZone& zone, benchmark::State& state)
{
    if (!zone.ready())
        state.SkipWithError("the engine or the zone could not be made");
    return zone.ready();
}

void reportRate(benchmark::State& state, double cells)
{
    state.counters["cells_per_s"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMegabytes();
}

void HistogramOfCells(benchmark::State& state)
{
    CellZone zone;
    if (!zoneReady(zone, state))
        return;
    const bool visibleOnly = state.range(0) != 0;
    if (visibleOnly)
        zone.blankAbove(0.5);
    const vantrex::toolbox::Set zones(1);
    int counted = 0;
    for (auto _ : state) {
        Lock lock(kSuppress);
        Histogram histogram;
        histogram.setupBins(20, 100.0, 200.0);
        histogram.makeNiceBins();
        if (visibleOnly)
            histogram.selectVisibleCells();
        counted = histogram.gatherFromZones(zones, 3);
        benchmark::DoNotOptimize(histogram.binCounts.data());
    }
    state.counters["cells"] = counted;
    reportRate(state, counted);
}
BENCHMARK(HistogramOfCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void HistogramQuartiles(benchmark::State& state)
{
    CellZone zone;
    if (!zoneReady(zone, state))
        return;
    const vantrex::toolbox::Set zones(1);
    for (auto _ : state) {
        Lock lock(kSuppress);
        Histogram histogram;
        histogram.setupBins(20, 100.0, 200.0);
        histogram.gatherFromZones(zones, 3);
        histogram.computeQuartiles(zones, 3);
        benchmark::DoNotOptimize(histogram.median);
    }
    reportRate(state, kCells);
}
BENCHMARK(HistogramQuartiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void CrossPlotOfCells(benchmark::State& state)
{
    CellZone zone;
    if (!zoneReady(zone, state))
        return;
    const vantrex::toolbox::Set zones(1);
    for (auto _ : state) {
        Lock lock(kSuppress);
        CrossPlot plot;
        plot.setup(kCells, false, false, {3, 4, 0, 0}, {}, {});
        benchmark::DoNotOptimize(plot.gatherFromZones(zones));
    }
    reportRate(state, kCells);
}
BENCHMARK(CrossPlotOfCells)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
