// The Eclipse readers on a generated run of 1.1 million cells, side by side
// with OPM's own readers doing the same work: open EGRID and INIT, compute
// the eight corners of every cell and load the INIT arrays; then the read of
// one report step's array from a unified restart file, and the formatted
// parse rate.
#include "LargeCase.h"

#include <zqgridreaders/CornerCellSink.h>
#include <zqgridreaders/FileEclipseEGrid.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <opm/io/eclipse/EGrid.hpp>
#include <opm/io/eclipse/EInit.hpp>
#include <opm/io/eclipse/ERst.hpp>

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

using namespace vantrexzq;
using zqgridreadersbench::LargeCase;

namespace {

// Takes the corners as the cache writer does: copied into a window of cells.
class SummingSink : public CornerCellSink {
public:
    int beginLayer(std::int32_t) override { return 0; }
    int placeCell(std::int32_t, std::int32_t, std::int32_t, std::int32_t activity, const float corners[24]) override
    {
        std::memcpy(window[cells % 64].data(), corners, sizeof(float) * 24);
        total += corners[23] + static_cast<float>(activity);
        ++cells;
        return 0;
    }
    int endLayers() override { return 0; }

    std::array<std::array<float, 24>, 64> window{};
    double total = 0.0;
    std::int64_t cells = 0;
};

// Our EGRID walk up to the cell corners; false on any failure.
bool readGridCorners(const std::string& path, SummingSink& sink)
{
    FileEclipseEGrid grid;
    bool dual = false;
    if (grid.open(path, dual) != 0)
        return false;
    std::vector<std::int32_t> actnum;
    while (true) {
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        if (grid.readRecordHeader(code, count, type) != 0 || code == EclNoHeader)
            return false;
        int result = 0;
        switch (code) {
        case EclGRIDHEAD: {
            std::int32_t nx = 0, ny = 0, nz = 0, index = 0, item27 = 0;
            std::array<std::int32_t, 6> bounds{};
            result = grid.readGridHead(count, nx, ny, nz, bounds, index, item27);
            break;
        }
        case EclCOORD: result = grid.readCoord(count); break;
        case EclZCORN: result = grid.readZcorn(count); break;
        case EclACTNUM: result = grid.readActnum(count, actnum); break;
        case EclENDGRID: return grid.buildCells(sink, actnum) == 0;
        default: result = grid.skipData(count, type); break;
        }
        if (result != 0)
            return false;
    }
}

// Every INIT array, read as the grid's values are read.
bool readInitArrays(const std::string& path, std::int64_t& values)
{
    FileEclipseRST init;
    int order = 0;
    if (init.openInit(path, order) != 0)
        return false;
    std::vector<float> array;
    while (true) {
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        if (init.readRecordHeader(code, count, type) != 0)
            return false;
        if (code == EclNoHeader)
            return true;
        if (type == EclDoub || type == EclChar || type == EclCharN || type == EclMess) {
            if (init.skipData(count, type) != 0)
                return false;
        } else if (init.readValuesAsFloat(array, count, type) != count) {
            return false;
        }
        values += static_cast<std::int64_t>(array.size());
    }
}

void EGridInitCorners_Ours(benchmark::State& state)
{
    const LargeCase& run = LargeCase::instance();
    for (auto _ : state) {
        SummingSink sink;
        std::int64_t values = 0;
        if (!readGridCorners(run.file("EGRID"), sink) || !readInitArrays(run.file("INIT"), values)) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(sink.total);
        benchmark::DoNotOptimize(values);
    }
    state.counters["cells"] = static_cast<double>(run.cells());
}

void EGridInitCorners_Opm(benchmark::State& state)
{
    const LargeCase& run = LargeCase::instance();
    for (auto _ : state) {
        Opm::EclIO::EGrid grid(run.file("EGRID"));
        std::array<double, 8> x{}, y{}, z{};
        double total = 0.0;
        const int cells = grid.totalNumberOfCells();
        for (int n = 0; n < cells; ++n) {
            grid.getCellCorners(n, x, y, z);
            total += z[7];
        }
        Opm::EclIO::EInit init(run.file("INIT"));
        init.loadData();
        benchmark::DoNotOptimize(total);
    }
    state.counters["cells"] = static_cast<double>(run.cells());
}

// Positions of the PRESSURE headers of each step.
std::vector<std::int64_t> pressurePositions(const std::string& path)
{
    std::vector<std::int64_t> positions;
    EclipseFileBase file;
    if (file.openForReading(path, EclKindRestart, false) != 0)
        return positions;
    while (true) {
        const std::int64_t at = file.tell();
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        std::string name;
        if (file.readRecordHeader(code, count, type, &name) != 0 || code == EclNoHeader)
            return positions;
        if (name == "PRESSURE")
            positions.push_back(at);
        if (file.skipData(count, type) != 0)
            return positions;
    }
}

// One step's PRESSURE: select the step by its recorded position and read the
// array, the steps taken in turn.
void RestartStepArray_Ours(benchmark::State& state)
{
    const LargeCase& run = LargeCase::instance();
    const std::vector<std::int64_t> positions = pressurePositions(run.file("UNRST"));
    FileEclipseRST restart;
    int order = 0;
    if (positions.size() != LargeCase::steps || restart.openRestart(run.file("UNRST"), order) != 0) {
        state.SkipWithError("no restart file");
        return;
    }
    std::vector<float> values;
    std::size_t step = 0;
    for (auto _ : state) {
        if (restart.selectReportStep(positions[step], static_cast<int>(step)) != 0) {
            state.SkipWithError("step not selected");
            break;
        }
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        restart.readRecordHeader(code, count, type);
        if (restart.readValuesAsFloat(values, count, type) != run.activeCells()) {
            state.SkipWithError("short read");
            break;
        }
        benchmark::DoNotOptimize(values.data());
        step = (step + 1) % positions.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * run.activeCells() * 4);
}

// OPM: a fresh reader (its index of the file built on opening) and one
// step's PRESSURE.
void RestartStepArray_Opm(benchmark::State& state)
{
    const LargeCase& run = LargeCase::instance();
    int step = 1;
    for (auto _ : state) {
        Opm::EclIO::ERst restart(run.file("UNRST"));
        const std::vector<float>& values = restart.getRestartData<float>("PRESSURE", step);
        benchmark::DoNotOptimize(values.data());
        step = step % LargeCase::steps + 1;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * run.activeCells() * 4);
}

void FormattedParse(benchmark::State& state)
{
    const LargeCase& run = LargeCase::instance();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        EclipseFileBase text;
        if (text.open(run.file("FINIT"), "r", false) != 0) {
            state.SkipWithError("no formatted file");
            break;
        }
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        std::vector<float> values;
        if (text.readFormattedHeader(code, count, type) != 0 || text.readFormattedFloats(count, values) != 0) {
            state.SkipWithError("parse failed");
            break;
        }
        bytes += text.file()->getSize();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(bytes);
}

} // namespace

BENCHMARK(EGridInitCorners_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(EGridInitCorners_Opm)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(RestartStepArray_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(RestartStepArray_Opm)->Unit(benchmark::kMillisecond);
BENCHMARK(FormattedParse)->Unit(benchmark::kMillisecond);
