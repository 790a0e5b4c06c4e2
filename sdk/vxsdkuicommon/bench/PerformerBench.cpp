// State-change fan-out to many performers, and the idle-queue round trip of
// a single-shot performer.
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>
#include <vxsdkuicommon/StateChangeActionPerformer.h>
#include <vxsdkuicommon/StateChangePredicates.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace vantrex::sdk::ui::common;

namespace {

bool engineStarted()
{
    static const bool started = [] {
        static std::string home = (std::filesystem::temp_directory_path() / "vxsdkuicommon-bench").string();
        std::filesystem::create_directories(home);
        const char* argv[] = {"vxsdkuicommon_bench", "-h", home.c_str()};
        return VexEngInit(3, argv, StateModernizationLevel_Latest) == VexEngInitReturnCode_Ok;
    }();
    return started;
}

void StateChangeFanOut(benchmark::State& state)
{
    if (!engineStarted()) {
        state.SkipWithError("the engine did not initialise");
        return;
    }
    long runs = 0;
    std::vector<std::unique_ptr<StateChangeActionPerformer>> performers;
    for (int64_t i = 0; i < state.range(0); ++i)
        performers.emplace_back(new StateChangeActionPerformer([&runs] { ++runs; }, &isDataRelatedStateChange));
    for (auto _ : state)
        VexUtilStateChanged(StateChange_ZonesAdded, 0);
    benchmark::DoNotOptimize(runs);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StateChangeFanOut)->Arg(1)->Arg(100)->Arg(1000);

void IdleRoundTrip(benchmark::State& state)
{
    if (!engineStarted()) {
        state.SkipWithError("the engine did not initialise");
        return;
    }
    long runs = 0;
    std::vector<std::unique_ptr<OnIdleActionPerformerSingleShot>> performers;
    for (int64_t i = 0; i < state.range(0); ++i)
        performers.emplace_back(new OnIdleActionPerformerSingleShot([&runs] { ++runs; }));
    for (auto _ : state) {
        for (auto& p : performers)
            p->enableNotification();
        VexEngProcessTasksOnIdle();
    }
    benchmark::DoNotOptimize(runs);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(IdleRoundTrip)->Arg(1)->Arg(1000);

} // namespace
