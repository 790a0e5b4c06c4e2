// A dialog-sized bundle of engine-bound properties (200, immediate, each
// observed) under bursts of engine state changes, and writes that find the
// engine value already in place.
#include <vxsdkpropertymanager/UIKernelStyleProperty.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pm = vantrex::sdk::ui::propertymanager;

namespace {

bool startEngine()
{
    static bool started = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkpropertymanager-bench-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data()))
            return false;
        static const std::string home = buffer.data();
        const char* argv[] = {"vxsdkpropertymanager_bench", "-h", home.c_str()};
        return VexEngInit(3, argv, StateModernizationLevel_Latest) == VexEngInitReturnCode_Ok &&
               VexUtilPageCreateNew() == TRUE && VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0) == TRUE;
    }();
    return started;
}

struct Dialog {
    static constexpr int kProperties = 200;

    Dialog()
    {
        const char* const names[] = {"Show", "Color", "LineThickness", "PatternLength"};
        for (int i = 0; i < kProperties; ++i) {
            const int group = i % 8 + 1;
            const char* name = names[i % 4];
            const vantrex::toolbox::StyleValue value("SliceAttributes", "Contour", name);
            properties.push_back(std::make_unique<pm::UIKernelStyleProperty<double>>(false, value, group, -1));
            connections.emplace_back(properties.back()->connectSignalValueChanged([this](const double&) { ++seen; }));
        }
    }

    std::vector<std::unique_ptr<pm::UIKernelStyleProperty<double>>> properties;
    std::vector<boost::signals2::scoped_connection> connections;
    long long seen = 0;
};

void stateChangeBurst(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    Dialog dialog;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k)
            VexUtilStateChanged(StateChange_View, 0);
    }
    state.SetItemsProcessed(state.iterations() * 100 * Dialog::kProperties);
    state.counters["announced"] = static_cast<double>(dialog.seen);
}

void writesOfTheEngineValue(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    Dialog dialog;
    for (auto _ : state) {
        for (auto& property : dialog.properties)
            property->setValue(property->value());
    }
    state.SetItemsProcessed(state.iterations() * Dialog::kProperties);
}

} // namespace

BENCHMARK(stateChangeBurst)->Unit(benchmark::kMillisecond);
BENCHMARK(writesOfTheEngineValue)->Unit(benchmark::kMicrosecond);
