// Enabled and active set queries over a large data set built in the engine
// (10,000 zones, 200 variables).
#include <vxsdkcommon/AppLock.h>
#include <vxsdkcommon/EngineQueries.h>

#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace vantrex::sdk;

namespace {

bool largeDataSet()
{
    static const bool built = [] {
        static const std::string home = (std::filesystem::temp_directory_path() / "vxsdkcommon-bench").string();
        std::filesystem::create_directories(home);
        const char* argv[] = {"vxsdkcommon_bench", "-h", home.c_str()};
        if (VexEngInit(3, argv, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok)
            return false;
        AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
        if (!VexUtilPageCreateNew() || !VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0))
            return false;
        std::vector<std::string> names{"X", "Y", "Z"};
        for (int v = 4; v <= 200; ++v)
            names.push_back("V" + std::to_string(v));
        const auto list = vantrex::toolbox::StringList::fromStdList(names);
        if (!VexUtilDataSetCreate("bench", list.getRef(), TRUE))
            return false;
        for (int z = 1; z <= 10000; ++z)
            if (!VexUtilDataSetAddZone(("zone " + std::to_string(z)).c_str(), 2, 1, 1, ZoneType_Ordered, nullptr))
                return false;
        return VexUtilFrameSetPlotType(PlotType_Cartesian3D) <= SetValueReturnCode_DuplicateValue;
    }();
    return built;
}

template <Set (*Query)()>
void SetQuery(benchmark::State& state)
{
    if (!largeDataSet()) {
        state.SkipWithError("the data set could not be built");
        return;
    }
    LgIndex_t members = 0;
    for (auto _ : state)
        members = Query().size();
    state.counters["members"] = static_cast<double>(members);
}
BENCHMARK_TEMPLATE(SetQuery, getEnabledZones);
BENCHMARK_TEMPLATE(SetQuery, getActiveZones);
BENCHMARK_TEMPLATE(SetQuery, getEnabledVars);
BENCHMARK_TEMPLATE(SetQuery, getActiveFieldVolumeZones);
BENCHMARK_TEMPLATE(SetQuery, getNonSpatialEnabledVars);

} // namespace
