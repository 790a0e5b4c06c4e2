// The Eclipse grid on the generated run of 1.1 million cells: the grid cache
// written from the EGRID file (alone, without the load around it), one
// report step's array read through the grid as a plot asks for it, and the
// index built over a restart file of several GB written for the purpose
// (removed again at exit).
#include "LargeCase.h"

#include <zqgridreaders/EclipseGrid.h>
#include <zqgridreaders/EclipseRestartIndex.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <zqcorebase/FileSystem.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

using namespace vantrexzq;
using zqgridreadersbench::LargeCase;

namespace {

// A unified restart file of `steps` report steps of the large case's grid,
// three arrays of the active cells each: about 12.5 MB a step.
class HugeRestart {
public:
    static constexpr int steps = 200;

    static const HugeRestart& instance()
    {
        static const HugeRestart fixture;
        return fixture;
    }
    const std::string& path() const { return m_path; }
    std::int64_t bytes() const { return m_bytes; }

    ~HugeRestart()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    HugeRestart()
    {
        std::string pattern = privateTemporaryFolder() + "/zqbench-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_folder = pattern;
        m_path = m_folder + "/HUGE.UNRST";
        const LargeCase& run = LargeCase::instance();
        std::vector<std::int32_t> head(411, 0);
        head[8] = LargeCase::nx;
        head[9] = LargeCase::ny;
        head[10] = LargeCase::nz;
        head[11] = static_cast<std::int32_t>(run.activeCells());
        head[14] = 7;
        head[64] = 1;
        head[65] = 1;
        head[66] = 2025;
        head[94] = 100;
        std::vector<float> values(static_cast<std::size_t>(run.activeCells()));
        EclipseFileBase out;
        bool ok = out.openForWriting(m_path) == 0;
        for (int step = 1; step <= steps && ok; ++step) {
            for (std::size_t n = 0; n < values.size(); ++n)
                values[n] = static_cast<float>(200.0 + std::sin(0.001 * double(n + step)));
            std::vector<double> doubhead(229, 0.0);
            doubhead[0] = 10.0 * step;
            ok = out.writeIntKeyword("SEQNUM", {step}) == 0 && out.writeIntKeyword("INTEHEAD", head) == 0
                 && out.writeDoubleKeyword("DOUBHEAD", doubhead) == 0 && out.writeFloatKeyword("PRESSURE", values) == 0
                 && out.writeFloatKeyword("SWAT", values) == 0 && out.writeFloatKeyword("SGAS", values) == 0;
        }
        if (!ok || out.finishWriting() != 0) {
            std::fprintf(stderr, "the large restart file could not be written\n");
            std::exit(1);
        }
        m_bytes = static_cast<std::int64_t>(std::filesystem::file_size(m_path));
    }

    std::string m_folder;
    std::string m_path;
    std::int64_t m_bytes = 0;
};

// The cache of the EGRID file written again on each iteration.
void EclipseCacheWrite(benchmark::State& state)
{
    const LargeCase& run = LargeCase::instance();
    EclipseGrid grid;
    for (auto _ : state) {
        if (grid.createCache(run.file("EGRID"), 1, false) != 0) {
            state.SkipWithError("cache not written");
            break;
        }
    }
    state.counters["cells"] = static_cast<double>(run.cells());
}

// One step's PRESSURE through the loaded grid: the record found in the
// index, the file opened and positioned, the values read; the steps in
// turn.
void EclipseGridStepArray(benchmark::State& state)
{
    const LargeCase& run = LargeCase::instance();
    EclipseGrid grid;
    if (grid.loadGrid(GridLoadOptions(run.file("EGRID"), {run.file("INIT"), run.file("UNRST")})) != 0) {
        state.SkipWithError("the grid did not load");
        return;
    }
    const int pressure = grid.getRestartIndex()->findVariable("PRESSURE");
    std::vector<float> values(static_cast<std::size_t>(run.cells()));
    int step = 0;
    for (auto _ : state) {
        if (grid.readDynamicValues(step, 0, pressure, 1, values) != run.activeCells()) {
            state.SkipWithError("short read");
            break;
        }
        benchmark::DoNotOptimize(values.data());
        step = (step + 1) % LargeCase::steps;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * run.activeCells() * 4);
}

// The index of the multi-GB restart file: one walk over every record,
// reading each array for its value range.
void EclipseRestartIndexBuild(benchmark::State& state)
{
    const HugeRestart& huge = HugeRestart::instance();
    for (auto _ : state) {
        FileEclipseRST reader;
        int order = 0;
        FileRSTIndex index;
        if (reader.openRestart(huge.path(), order) != 0 || index.scanRun(reader) != 0
            || index.stepCount() != HugeRestart::steps) {
            state.SkipWithError("index not built");
            break;
        }
        benchmark::DoNotOptimize(index.stepCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * huge.bytes());
    state.counters["GB"] = static_cast<double>(huge.bytes()) / 1e9;
}

} // namespace

BENCHMARK(EclipseCacheWrite)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(EclipseGridStepArray)->Unit(benchmark::kMillisecond);
BENCHMARK(EclipseRestartIndexBuild)->Unit(benchmark::kSecond)->Iterations(3);
