// Open time, a fetch of every well's series, and one spatial property of a
// million cells against a bare HDF5 read of the same data set; the same
// through the exported functions, and the geometry of a million cells.

#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/SR3File.h>
#include <sr3access/core/TimeSeries.h>
#include <sr3access/sr3access.h>

#include "SR3Fixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace SR3Core;

namespace {

constexpr size_t wellCount = 100;
constexpr size_t variableCount = 50;
constexpr size_t stepCount = 1000;
constexpr uint32_t gridSide = 100; // 100 x 100 x 100 cells

struct BenchFiles {
    sr3fixtures::TempFolder folder;
    std::string wells = folder.file("wells.sr3");
    std::string cells = folder.file("cells.sr3");

    BenchFiles()
    {
        {
            sr3fixtures::FixtureWriter w(wells);
            std::vector<sr3fixtures::TimeRow> rows;
            for (uint32_t i = 0; i < stepCount; ++i)
                rows.push_back({i, double(i), 0});
            w.masterTimeTable(rows);
            w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
            std::vector<sr3fixtures::NameRecordSpec> records;
            sr3fixtures::SeriesSpec series;
            for (size_t v = 0; v < variableCount; ++v) {
                sr3fixtures::NameRecordSpec r;
                r.keyword = "VAR" + std::to_string(v);
                r.name = "Variable " + std::to_string(v);
                r.dimensionality = "3";
                r.type = "F";
                records.push_back(r);
                series.variables.push_back(r.keyword);
            }
            w.nameRecords(records);
            for (size_t o = 0; o < wellCount; ++o)
                series.origins.push_back("W" + std::to_string(o));
            for (uint32_t t = 0; t < stepCount; ++t)
                series.timesteps.push_back(t);
            series.resize();
            for (size_t i = 0; i < series.values.size(); ++i)
                series.values[i] = static_cast<double>(i % 9973) * 0.5;
            w.timeSeries("WELLS", series);
        }
        {
            sr3fixtures::FixtureWriter w(cells);
            w.setRootAttribute("SR3 Version", "1.0.4");
            w.masterTimeTable({{0, 0, 0}});
            w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
            w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
            w.historyTable({{0, sr3fixtures::GridCategory, sr3fixtures::AddGrid, "GRID"},
                            {0, sr3fixtures::SpatPropCategory, sr3fixtures::AddData, "PRES"}});
            sr3fixtures::GridDefinitionSpec grid;
            grid.grids = {sr3fixtures::GridSpec{gridSide, gridSide, gridSide, 1}};
            const size_t cellTotal = size_t(gridSide) * gridSide * gridSide;
            grid.active.assign(cellTotal, true);
            // A tenth of the cells inactive, in runs of a hundred (one I row in ten).
            for (size_t c = 0; c < cellTotal; c += 1000)
                std::fill_n(grid.active.begin() + static_cast<ptrdiff_t>(c), gridSide, false);
            w.gridDefinition(0, grid);
            const sr3fixtures::GridCounts counts = sr3fixtures::countGrid(grid);
            std::vector<float> pressure(counts.packed);
            for (size_t i = 0; i < pressure.size(); ++i)
                pressure[i] = 10000.0f + static_cast<float>(i % 1000);
            w.spatialProperty(0, "PRES", pressure);
        }
    }
};

BenchFiles& files()
{
    static BenchFiles instance;
    return instance;
}

void BM_Open(benchmark::State& state)
{
    const std::string& path = files().wells;
    for (auto _ : state) {
        SR3File file(path);
        file.open(0);
        benchmark::DoNotOptimize(file.getMasterTimeTable());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// Every (well, variable) pair over all steps in one queued fetch.
void BM_FetchAllWells(benchmark::State& state)
{
    const bool asynchronous = state.range(0) == 1;
    auto store = std::make_shared<SR3DataFile>(asynchronous ? SR3DataFile::Mode::Asynchronous
                                                            : SR3DataFile::Mode::Synchronous);
    SR3File file(files().wells);
    file.setDataFile(store);
    file.open(0);
    std::shared_ptr<TimeSeries> wells = file.getTimeSeries(OriginWells);
    const int32_t origins = static_cast<int32_t>(wells->getOrigins().size());
    const int32_t variables = static_cast<int32_t>(wells->getVariables().size());
    size_t values = 0;
    for (auto _ : state) {
        for (int32_t o = 0; o < origins; ++o)
            for (int32_t v = 0; v < variables; ++v)
                wells->queueTimeValues(o, v, o * variables + v);
        const std::vector<TimeValues> result = wells->fetchQueue();
        values = 0;
        for (const TimeValues& r : result)
            values += r.values.size();
        benchmark::DoNotOptimize(values);
    }
    state.counters["values"] = static_cast<double>(values);
    state.SetLabel(asynchronous ? "asynchronous store" : "synchronous");
}
BENCHMARK(BM_FetchAllWells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The property read through the file and spread to spatial storage.
void BM_SpatialPropertyToSpatialStorage(benchmark::State& state)
{
    SR3File file(files().cells);
    file.open(0);
    SpatialProperty pressure;
    for (const SpatialProperty& p : file.getSpatialProperties())
        if (p.keyword == "PRES")
            pressure = p;
    std::shared_ptr<GridDefinition> grid = file.getGridDefinitionForTimestep(0);
    grid->matrixSpatialToPacked(); // tables loaded once, as a reader of many steps does
    for (auto _ : state) {
        const std::vector<float> spatial = packedToSpatial(*grid, file.getSpatialPropertyData(pressure, 0));
        benchmark::DoNotOptimize(spatial.data());
    }
    state.counters["cells"] = static_cast<double>(grid->spatialSize());
}
BENCHMARK(BM_SpatialPropertyToSpatialStorage)->Unit(benchmark::kMillisecond);

// The same data set opened and read with H5Dread alone.
void BM_BareH5DreadOfTheProperty(benchmark::State& state)
{
    const hid_t file = H5Fopen(files().cells.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
    hsize_t n = 0;
    for (auto _ : state) {
        const hid_t dataSet = H5Dopen2(file, "SpatialProperties/000000/PRES", H5P_DEFAULT);
        const hid_t space = H5Dget_space(dataSet);
        H5Sget_simple_extent_dims(space, &n, nullptr);
        std::vector<float> values(n);
        H5Dread(dataSet, H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data());
        H5Sclose(space);
        H5Dclose(dataSet);
        benchmark::DoNotOptimize(values.data());
    }
    H5Fclose(file);
    state.counters["values"] = static_cast<double>(n);
}
BENCHMARK(BM_BareH5DreadOfTheProperty)->Unit(benchmark::kMillisecond);

// Through the exported functions, as a caller does it: the property's values
// handed to a handler and spread into the caller's spatial array with the
// matrix spatial-to-packed table (taken once).
void BM_ExportedPropertyToSpatialStorage(benchmark::State& state)
{
    sr3_error* error = sr3_error_create();
    sr3_file* file = sr3_open_file(files().cells.c_str(), 0, error, nullptr);
    sr3_grid_definition* grid = sr3_load_grid_at_timestep(file, 0, error);
    sr3_spatial_property* pressure = sr3_get_spatial_property(file, "Pressure", error);
    const uint64_t cells = sr3_get_spatial_storage_size(grid, error);
    std::vector<int32_t> table(cells);
    sr3_get_spatial_to_packed_storage_tables(grid, cells, table.data(), 0, nullptr, error);
    struct Target {
        const std::vector<int32_t>* table;
        std::vector<float> spatial;
    } target{&table, {}};
    for (auto _ : state) {
        target.spatial.assign(cells, 0.0f);
        sr3_get_spatial_property_data(
            pressure, 0,
            [](void* t, uint64_t n, const float* values) {
                auto* target = static_cast<Target*>(t);
                const std::vector<int32_t>& map = *target->table;
                for (size_t s = 0; s < map.size(); ++s)
                    if (map[s] >= 0 && static_cast<uint64_t>(map[s]) < n)
                        target->spatial[s] = values[map[s]];
            },
            &target, error);
        benchmark::DoNotOptimize(target.spatial.data());
    }
    state.counters["cells"] = static_cast<double>(cells);
    if (sr3_error_has_error(error))
        state.SkipWithError(sr3_error_get_message(error));
    sr3_destruct_spatial_property(pressure);
    sr3_destruct_grid_definition(grid);
    sr3_close_file(file);
    sr3_error_destruct(error);
}
BENCHMARK(BM_ExportedPropertyToSpatialStorage)->Unit(benchmark::kMillisecond);

// Every (well, variable) pair over all steps in one queued fetch through the
// exported functions, on the caller's thread or through a store.
void BM_ExportedFetchAllWells(benchmark::State& state)
{
    sr3_error* error = sr3_error_create();
    sr3_store* store = state.range(0) == 1 ? sr3_create_store() : nullptr;
    sr3_file* file = sr3_open_file(files().wells.c_str(), 0, error, store);
    sr3_timeseries* wells = sr3_get_timeseries(file, 1, error);
    int32_t origins = 0, variables = 0;
    sr3_timeseries_get_origins(wells, [](void* n, const char*, int32_t) { ++*static_cast<int32_t*>(n); }, &origins,
                               error);
    sr3_timeseries_get_variables(
        wells,
        [](void* n, const char*, int32_t, const char*, int32_t, const int8_t*, int32_t, int32_t) {
            ++*static_cast<int32_t*>(n);
        },
        &variables, error);
    uint64_t values = 0;
    for (auto _ : state) {
        for (int32_t o = 0; o < origins; ++o)
            for (int32_t v = 0; v < variables; ++v)
                sr3_timeseries_queue_timevalues_by_index(wells, o, v, o * variables + v, error);
        values = 0;
        sr3_timeseries_fetch_queue(
            wells,
            [](void* total, int32_t, uint64_t n, const double*, const double*, const double*) {
                *static_cast<uint64_t*>(total) += n;
            },
            &values, error);
        benchmark::DoNotOptimize(values);
    }
    state.counters["values"] = static_cast<double>(values);
    state.SetLabel(store ? "asynchronous store" : "synchronous");
    if (sr3_error_has_error(error))
        state.SkipWithError(sr3_error_get_message(error));
    sr3_destruct_timeseries(wells);
    sr3_close_file(file);
    sr3_destruct_store(store);
    sr3_error_destruct(error);
}
BENCHMARK(BM_ExportedFetchAllWells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Nodes and octets of the million-cell Cartesian grid, shared corners merged.
void BM_GridGeometry(benchmark::State& state)
{
    sr3_error* error = sr3_error_create();
    sr3_file* file = sr3_open_file(files().cells.c_str(), 0, error, nullptr);
    sr3_grid_definition* grid = sr3_load_grid_at_timestep(file, 0, error);
    uint64_t nodesSize = 0, octetsSize = 0;
    sr3_get_grid_buffer_sizes(grid, &nodesSize, &octetsSize, error);
    std::vector<double> nodes(nodesSize);
    std::vector<uint32_t> octets(octetsSize);
    uint64_t written = 0;
    for (auto _ : state) {
        written = nodesSize;
        sr3_get_grid_geometry(grid, &written, nodes.data(), octetsSize, octets.data(), error);
        benchmark::DoNotOptimize(nodes.data());
    }
    state.counters["cells"] = static_cast<double>(octetsSize / 8);
    state.counters["nodes"] = static_cast<double>(written / 3);
    if (sr3_error_has_error(error))
        state.SkipWithError(sr3_error_get_message(error));
    sr3_destruct_grid_definition(grid);
    sr3_close_file(file);
    sr3_error_destruct(error);
}
BENCHMARK(BM_GridGeometry)->Unit(benchmark::kMillisecond);

} // namespace
