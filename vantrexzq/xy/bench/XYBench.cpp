// Loading and selecting many entities, sums of wells, period exports and
// equations over many wells. Each benchmark reports the process's peak
// resident memory ("peak_MB"): run one benchmark per process
// (--benchmark_filter) to read it as that benchmark's.
#include <zqxy/Collection.h>
#include <zqxy/Field.h>
#include <zqxy/PeriodSummary.h>
#include <zqxy/SumAverage.h>
#include <zqxy/XYData.h>

#include <zqdatacore/EquationRecord.h>

#include <vxsdkcommon/AppLock.h>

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

constexpr double kFirstDate = 2451911.0; // 1 Jan 2001

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A store with one WELLS collection filled as a reader fills it: the
// variables named once, each entity found or added by name, its rows
// appended. Monthly steps; rates fall, cumulatives rise.
void fillWells(Field& store, int wells, int steps)
{
    bool added = false;
    Collection* collection = store.findOrAddCollection(OriginWells, added);
    const std::vector<std::string> names{"TIME", "DATE", "OPR", "WPR", "GPR", "COP", "CWP", "CGP",
                                         "BHP",  "THP",  "WCT", "GOR"};
    collection->setInitialRowCount(steps);
    collection->setVariableCount(static_cast<int>(names.size()));
    collection->setVariableNames(names);
    collection->setVariableFlag(0);
    collection->setVariableFlag(1);
    for (int w = 0; w < wells; ++w) {
        XYEntity* well = collection->findOrAddEntity("W" + std::to_string(w), added);
        double cumulative = 0.0;
        for (int s = 0; s < steps; ++s) {
            const double rate = 100.0 + w % 50 - 0.2 * s;
            cumulative += 30.4 * rate;
            XYValueRow row = well->appendRow();
            row.setValue(0, 30.4 * s);
            row.setValue(1, kFirstDate + 30.4 * s);
            row.setValue(2, rate);
            row.setValue(3, 0.1 * s);
            row.setValue(4, 2.0 * rate);
            row.setValue(5, cumulative);
            for (int v = 6; v < static_cast<int>(names.size()); ++v)
                row.setValue(v, v + 0.01 * s);
        }
    }
    store.prepareWorkingLists();
}

// 30,000 wells of 100 steps read, the working lists built, a tenth of the
// wells selected by name pattern, 1,000 picked by key and the list sorted.
void LoadAndSelectEntities(benchmark::State& state)
{
    const int wells = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    std::vector<int> levels;
    for (int w = 0; w < wells; w += wells / 1000) {
        keys.push_back("W" + std::to_string(w));
        levels.push_back(0);
    }
    for (auto _ : state) {
        Field store(nullptr);
        fillWells(store, wells, 100);
        store.selectOriginTypes(OriginWells);
        benchmark::DoNotOptimize(store.filterEntitiesByName("7", 1, 3));
        store.selectEntitiesByKeys(keys, levels);
        store.sortEntitiesBy(3, 2, "OPR");
        benchmark::DoNotOptimize(store.getSelectedEntityCount());
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(LoadAndSelectEntities)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sum of a rate over 1,000 wells on the union of their times (the
// wells' times staggered so that the union is long).
void SumOfWells(benchmark::State& state)
{
    const int wells = static_cast<int>(state.range(0));
    Field store(nullptr);
    fillWells(store, wells, 120);
    Collection* collection = store.findCollection(OriginWells);
    std::vector<XYEntity*> entities;
    for (int w = 0; w < collection->getEntityCount(); ++w) {
        XYEntity* well = collection->getEntityAt(w);
        for (int r = 0; r < well->rowCount(); ++r)
            well->getRowAt(r).setValue(0, well->valueAt(r, 0) + 0.5 * (w % 30));
        entities.push_back(well);
    }
    for (auto _ : state) {
        const auto sum = sumOrAverageEntities("TIME", "OPR", entities, false, false, true);
        benchmark::DoNotOptimize(sum->getEntityAt(0)->rowCount());
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(SumOfWells)->Arg(1000)->Unit(benchmark::kMillisecond);

// Monthly rates of 1,000 wells over ten years, written as a CSV file.
void PeriodCsvExport(benchmark::State& state)
{
    const int wells = static_cast<int>(state.range(0));
    Field store(nullptr);
    fillWells(store, wells, 120);
    const Collection* collection = store.findCollection(OriginWells);
    std::vector<int> indices;
    for (int w = 0; w < wells; ++w)
        indices.push_back(w);
    const std::vector<int> variables{collection->findVariable("COP"), collection->findVariable("OPR")};
    std::vector<std::string> headings;
    collection->periodRateHeadings(variables, headings);
    const std::string path = (std::filesystem::temp_directory_path() / "zqxy-bench-rates.csv").string();
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> tags;
        collection->computePeriodRates(indices, PeriodMonthly, variables, "bench", rows, tags);
        if (!XYData::writePeriodCsvFile(path, rows, headings, tags)) {
            state.SkipWithError("the CSV file could not be written");
            break;
        }
        state.counters["rows"] = static_cast<double>(rows.size());
    }
    state.counters["peak_MB"] = peakMegabytes();
    std::filesystem::remove(path);
}
BENCHMARK(PeriodCsvExport)->Arg(1000)->Unit(benchmark::kMillisecond);

// One equation making a new variable over 5,000 wells of 100 steps, each
// well going through the engine's data alteration.
void EquationOverWells(benchmark::State& state)
{
    std::string home = (std::filesystem::temp_directory_path() / "zqxy-bench-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const char* argv[] = {"zqxy_bench", "-b", "-h", home.c_str()};
    if (VexEngInit(4, argv, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok) {
        std::filesystem::remove_all(home);
        state.SkipWithError("the engine did not start");
        return;
    }
    {
        vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress);
        VexUtilPageCreateNew();
        VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    }
    const int wells = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Field store(nullptr);
        fillWells(store, wells, 100);
        EquationRecord record("{NET} = {OPR} - {WPR}");
        record.entityKinds = OriginWells;
        EquationRecord::FileResults results;
        state.ResumeTiming();
        {
            vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress);
            store.applyEquation(record, true, results);
        }
        if (results.succeeded.count(OriginWells) == 0) {
            state.SkipWithError("the equation failed");
            break;
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["wells_per_s"] = benchmark::Counter(static_cast<double>(wells), benchmark::Counter::kIsRate);
    VexEngFinalizeShutdown();
    std::filesystem::remove_all(home);
}
BENCHMARK(EquationOverWells)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
