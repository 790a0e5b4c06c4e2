// Loading and selecting many entities, sums of wells, period exports and
// equations over many wells.
#include <zqxy/Collection.h>

#include <benchmark/benchmark.h>

#include <string>

using namespace vantrexzq;

namespace {

// A reader's pattern: find or add each entity by name, then fill its rows.
void LoadEntities(benchmark::State& state)
{
    const int entities = static_cast<int>(state.range(0));
    const int steps = 100;
    for (auto _ : state) {
        Collection wells(OriginWells, 1, steps, 12);
        for (int v = 0; v < 12; ++v)
            wells.setVariableName(v, "V" + std::to_string(v));
        for (int e = 0; e < entities; ++e) {
            bool added = false;
            XYEntity* entity = wells.findOrAddEntity("W" + std::to_string(e), added);
            for (int s = 0; s < steps; ++s)
                entity->getRowAt(s).setValue(0, s);
        }
        benchmark::DoNotOptimize(wells.countUsedEntities());
    }
}
BENCHMARK(LoadEntities)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
