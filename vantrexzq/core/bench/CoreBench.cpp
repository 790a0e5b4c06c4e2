// The per-record cost of progress reporting in readers' inner loops, and the
// null-skipping range scan of a large variable.

#include <zqcore/EngineLock.h>
#include <zqcore/Progress.h>
#include <zqcore/Zones.h>

#include <vxsdkcommon/AppLock.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct SilentStatusLine : vantrexzq::StatusLineInterface {
    int percent = 0;
    void beginProgress(bool, bool, bool) override {}
    void endProgress() override {}
    void setProgressPercent(int value) override { percent = value; }
    void setProgressText(const std::string&) override {}
};

void BM_ProgressUpdate(benchmark::State& state)
{
    SilentStatusLine statusLine;
    vantrexzq::setStatusLineForProgress(&statusLine);
    const std::int64_t total = state.range(0);
    auto monitor = vantrexzq::makeProgressMonitor("bench", total, true);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < total; ++i)
            benchmark::DoNotOptimize(monitor->setProgressChecked(i));
    }
    state.SetItemsProcessed(state.iterations() * total);
    monitor.reset();
    vantrexzq::setStatusLineForProgress(nullptr);
}
BENCHMARK(BM_ProgressUpdate)->Arg(100000000)->Unit(benchmark::kMillisecond);

void BM_ValueRangeSkippingNull(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zqcore-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const char* argv[] = {"zqcore_bench", "-b", "-h", pattern.c_str()};
    const VexEngInitReturnCode_e started = VexEngInit(4, argv, StateModernizationLevel_Latest);
    if (started != VexEngInitReturnCode_Ok) {
        std::filesystem::remove_all(pattern);
        state.SkipWithError(("the engine did not start: " + std::to_string(started)).c_str());
        return;
    }
    const LgIndex_t count = state.range(0);
    {
        vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress);
        VexUtilPageCreateNew();
        VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
        const auto names = vantrex::toolbox::StringList::fromStdList(std::vector<std::string>{"V"});
        VexUtilDataSetCreate("bench", names.getRef(), TRUE);
        VexUtilDataSetAddZone("z", count, 1, 1, ZoneType_Ordered, nullptr);
        std::vector<float> values(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = i % 10 == 0 ? -999999.0f : static_cast<float>(i % 1000);
        VexUtilDataValueArraySetByRef(VexUtilDataValueGetWritableNativeRef(1, 1), 1, count, values.data());
    }
    const FieldData_s* values = VexUtilDataValueGetReadableNativeRef(1, 1);
    for (auto _ : state) {
        double minimum = 0, maximum = 0;
        benchmark::DoNotOptimize(vantrexzq::getValueRangeSkippingNull(values, &minimum, &maximum));
    }
    state.SetItemsProcessed(state.iterations() * count);
    VexEngFinalizeShutdown();
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_ValueRangeSkippingNull)->Arg(50000000)->Unit(benchmark::kMillisecond);

} // namespace
