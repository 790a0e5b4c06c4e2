// Off-screen export of an XY frame (a curve of 2000 points with symbols
// every tenth point, axes, legend, a title) to PNG through the engine's own
// off-screen image: drawing, read-back, the scaling down of super-sampled
// pictures and writing the file. Needs a display with OpenGL (xvfb-run).
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder of the engine's home and the exported files, removed at the
// end of the run.
struct Folder {
    fs::path path;
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "vxsdkbase-export-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~Folder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path &folder()
{
    static const Folder f;
    return f.path;
}

// A page and XY frame of its own, made current (other benchmarks of this
// program share the engine).
bool makeFrame()
{
    if (!VexEngIsInitialized()) {
        const std::string home = folder().string();
        const char *argv[] = {"bench", "-b", "-h", home.c_str()};
        if (VexEngInit(4, argv, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok)
            return false;
    }
    if (VexUtilPageCreateNew() != TRUE || VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0) != TRUE)
        return false;
    StringList_s *names = VexUtilStringListAlloc();
    VexUtilStringListAppendString(names, "Time");
    VexUtilStringListAppendString(names, "Rate");
    const bool made = VexUtilDataSetCreate("Export bench", names, TRUE) == TRUE;
    VexUtilStringListDealloc(&names);
    if (!made)
        return false;
    const LgIndex_t n = 2000;
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "Name", "Curve");
    VexUtilArgListAppendInt(a, "ZoneType", ZoneType_Ordered);
    VexUtilArgListAppendInt(a, "IMax", n);
    VexUtilArgListAppendInt(a, "JMax", 1);
    VexUtilArgListAppendInt(a, "KMax", 1);
    const bool zone = VexUtilDataSetAddZoneX(a) == TRUE;
    VexUtilArgListDealloc(&a);
    if (!zone)
        return false;
    FieldData_s *x = VexUtilDataValueGetWritableNativeRef(1, 1);
    FieldData_s *y = VexUtilDataValueGetWritableNativeRef(1, 2);
    for (LgIndex_t k = 1; k <= n; ++k) {
        VexUtilDataValueSetByRef(x, k, k * 0.01);
        VexUtilDataValueSetByRef(y, k, std::sin(k * 0.01));
    }
    VexUtilFrameSetPlotType(PlotType_XYLine);
    VexUtilLineMapCreate();
    Set_s *maps = VexUtilSetAlloc(TRUE);
    VexUtilSetAddMember(maps, 1, TRUE);
    VexUtilLineMapSetActive(maps, AssignOp_PlusEquals);
    VexUtilLineMapSetSymbol("Skipping", maps, 10.0, 0);
    VexUtilSetDealloc(&maps);
    VexUtilLinePlotLayerSetIsActive("ShowSymbols", TRUE);
    VexUtilViewFit();
    VexUtilTextCreate(CoordSys_Frame, 50, 95, Units_Frame, 4, "Export benchmark");
    return true;
}

void exportPng(benchmark::State &state)
{
    const int width = static_cast<int>(state.range(0));
    const int factor = static_cast<int>(state.range(1));
    if (!makeFrame()) {
        state.SkipWithError("cannot build the frame");
        return;
    }
    const std::string file = (folder() / "bench.png").string();
    VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG);
    VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame);
    VexUtilExportSetup("ImageWidth", nullptr, 0, width);
    VexUtilExportSetup("UseSuperSampleAntiAliasing", nullptr, 0, factor > 1);
    VexUtilExportSetup("SuperSampleFactor", nullptr, 0, factor);
    VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(file.c_str()));
    for (auto _ : state) {
        if (VexUtilExport(FALSE) != TRUE) {
            const std::string reason = "export failed: " + vxsdkbase::testing::lastErrorMessage();
            state.SkipWithError(reason.c_str());
            break;
        }
    }
    state.counters["pixels"] = static_cast<double>(width) * factor * width * factor * 8 / 9;
    std::error_code ec;
    fs::remove(file, ec);
}

BENCHMARK(exportPng)
    ->Args({1024, 1})
    ->Args({1024, 2})
    ->Args({1024, 4})
    ->Args({4096, 1})
    ->Args({2048, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace
