// Drawing 3D field plots of 1,000,000 and 2,000,000 cells into a frame
// buffer object, as the engine draws a page on screen: the first picture
// (zone topology and display lists made) and then redraws of a turning view
// (display lists called), in frames per second. Also the first probe click
// (the pick buffer drawn off-screen).
//
// Run under a display with OpenGL (xvfb-run -a ... under Mesa llvmpipe).
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include "GlTestKit.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

gltest::GlContext *g_screen = nullptr;

VexBoolean_t query(VexPageHandle_t, VexArbParam_t)
{
    return TRUE;
}
void size(VexPageHandle_t, VexArbParam_t, int32_t *w, int32_t *h)
{
    *w = kWidth;
    *h = kHeight;
}
VexBoolean_t destination(int32_t destination, VexArbParam_t, VexArbParam_t)
{
    if (destination == RenderDest_Page)
        g_screen->makeCurrent();
    return TRUE;
}
void swap(VexPageHandle_t, VexArbParam_t) {}

bool startEngine()
{
    static bool started = false, ok = false;
    if (started)
        return ok;
    started = true;
    static int argc = 1;
    static char name[] = "vxsdkbase_field_bench";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    try {
        g_screen = new gltest::GlContext(kWidth, kHeight);
    } catch (const std::exception &) {
        return false;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkbase-field-bench-XXXXXX").string();
    static std::vector<char> home(pattern.begin(), pattern.end());
    home.push_back('\0');
    if (!mkdtemp(home.data()))
        return false;
    const char *args[] = {"bench", "-h", home.data()};
    if (VexEngInit(3, args, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok)
        return false;
    VexEngRenderQueryRegisterCallback(&query, 0);
    VexEngRenderDestSizeRegisterCallback(&size, 0);
    VexEngRenderDestRegisterCallback(&destination, 0);
    VexEngSwapBuffersRegisterCallback(&swap, 0);
    ok = VexUtilPageCreateNew() == TRUE && VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0) == TRUE &&
         VexUtilWorkViewFitPaper() == TRUE;
    return ok;
}

// A brick zone of nx x ny x nz elements on a lattice of unit steps, its
// face neighbours assigned, flooded in 3D by Z (nodal).
bool makeBrickZone(int nx, int ny, int nz, bool ordered)
{
    StringList_s *names = VexUtilStringListAlloc();
    for (const char *n : {"X", "Y", "Z", "P"})
        VexUtilStringListAppendString(names, n);
    const bool created = VexUtilDataSetCreate("Bench", names, TRUE) == TRUE;
    VexUtilStringListDealloc(&names);
    if (!created)
        return false;
    const LgIndex_t NX = nx + 1, NY = ny + 1, NZ = nz + 1;
    const LgIndex_t nodes = NX * NY * NZ, elements = static_cast<LgIndex_t>(nx) * ny * nz;
    const int32_t types[4] = {1, 1, 1, 1};
    const int32_t locations[4] = {1, 1, 1, 0};
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "Name", "Bricks");
    VexUtilArgListAppendInt(a, "ZoneType", ordered ? ZoneType_Ordered : ZoneType_FEBrick);
    VexUtilArgListAppendInt(a, "IMax", ordered ? NX : nodes);
    VexUtilArgListAppendInt(a, "JMax", ordered ? NY : elements);
    VexUtilArgListAppendInt(a, "KMax", ordered ? NZ : 0);
    VexUtilArgListAppendArray(a, "VarDataType", types);
    VexUtilArgListAppendArray(a, "ValueLocation", locations);
    VexUtilArgListAppendInt(a, "DeferVarCreation", 0);
    const bool added = VexUtilDataSetAddZoneX(a) == TRUE;
    VexUtilArgListDealloc(&a);
    if (!added)
        return false;
    float *coords[3];
    for (int v = 0; v < 3; ++v) {
        FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, v + 1);
        coords[v] = static_cast<float *>(VexUtilDataValueGetWritableRawPtr(ref, nullptr));
        if (!coords[v])
            return false;
    }
    for (LgIndex_t k = 0; k < NZ; ++k)
        for (LgIndex_t j = 0; j < NY; ++j)
            for (LgIndex_t i = 0; i < NX; ++i) {
                const LgIndex_t n = i + j * NX + k * NX * NY;
                coords[0][n] = static_cast<float>(i);
                coords[1][n] = static_cast<float>(j);
                coords[2][n] = static_cast<float>(k);
            }
    if (!ordered) {
        auto node = [&](LgIndex_t i, LgIndex_t j, LgIndex_t k) { return 1 + i + j * NX + k * NX * NY; };
        auto element = [&](LgIndex_t i, LgIndex_t j, LgIndex_t k) {
            if (i < 0 || j < 0 || k < 0 || i >= nx || j >= ny || k >= nz)
                return 0;
            return static_cast<int32_t>(1 + i + j * nx + k * nx * ny);
        };
        NodeMap_s *map = VexUtilDataNodeGetWritableRef(1);
        std::vector<LgIndex_t> corners;
        std::vector<int32_t> neighbours;
        corners.reserve(static_cast<size_t>(nx) * 8);
        neighbours.reserve(static_cast<size_t>(nx) * 6);
        ArgList_s *b = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(b, "Zone", 1);
        VexUtilArgListAppendInt(b, "AutoAssignFN", 0);
        const bool begun = VexUtilDataFaceNbrBeginAssignX(b) == TRUE;
        VexUtilArgListDealloc(&b);
        if (!begun)
            return false;
        for (LgIndex_t k = 0; k < nz; ++k)
            for (LgIndex_t j = 0; j < ny; ++j) {
                corners.clear();
                neighbours.clear();
                for (LgIndex_t i = 0; i < nx; ++i) {
                    const LgIndex_t c[8] = {node(i, j, k),         node(i + 1, j, k),     node(i + 1, j + 1, k),
                                            node(i, j + 1, k),     node(i, j, k + 1),     node(i + 1, j, k + 1),
                                            node(i + 1, j + 1, k + 1), node(i, j + 1, k + 1)};
                    corners.insert(corners.end(), c, c + 8);
                    const int32_t f[6] = {element(i - 1, j, k), element(i + 1, j, k), element(i, j - 1, k),
                                          element(i, j + 1, k), element(i, j, k - 1), element(i, j, k + 1)};
                    neighbours.insert(neighbours.end(), f, f + 6);
                }
                const LgIndex_t first = 1 + j * nx + k * nx * ny;
                VexUtilDataNodeArraySetByRef(map, (first - 1) * 8 + 1, static_cast<LgIndex_t>(corners.size()),
                                             corners.data());
                VexUtilDataFaceNbrArrayAssign(first, static_cast<LgIndex_t>(neighbours.size()), neighbours.data());
            }
        if (VexUtilDataFaceNbrEndAssign() != TRUE)
            return false;
    }
    if (VexUtilFrameSetPlotType(PlotType_Cartesian3D) > SetValueReturnCode_DuplicateValue)
        return false;
    ArgList_s *c = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(c, "ContourGroup", 1);
    VexUtilArgListAppendInt(c, "Var", 3);
    VexUtilArgListAppendInt(c, "LevelInitMode", ContourLevelsInitializationMode_ResetToNice);
    VexUtilContourSetVariableX(c);
    VexUtilArgListDealloc(&c);
    VexUtilReset3DAxes();
    VexUtilViewFit();
    return true;
}

void drawAndFinish()
{
    VexUtilRedrawAll(TRUE);
    g_screen->makeCurrent();
    g_screen->pixel(kWidth / 2, kHeight / 2); // waits for the picture
}

void BM_Draw3D(benchmark::State &state, bool ordered)
{
    if (!startEngine()) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    const int nx = static_cast<int>(state.range(0) / 10000), ny = 100, nz = 100;
    if (!makeBrickZone(nx, ny, nz, ordered)) {
        state.SkipWithError("the zone could not be made");
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    drawAndFinish();
    const double first = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (auto _ : state) {
        VexUtilViewRotate3D(RotateAxis_Theta, 2.0, 0, 0, 0, 0);
        drawAndFinish();
    }
    state.counters["first_picture_s"] = first;
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawBricks3D(benchmark::State &state)
{
    BM_Draw3D(state, false);
}
void BM_DrawOrdered3D(benchmark::State &state)
{
    BM_Draw3D(state, true);
}

// The first picture with value blanking: the blanking test runs once per
// cell, the faces around blanked cells are exposed.
void BM_DrawBlanked3D(benchmark::State &state)
{
    if (!startEngine() || !makeBrickZone(static_cast<int>(state.range(0) / 10000), 100, 100, false)) {
        state.SkipWithError("no OpenGL display or zone");
        return;
    }
    // P (cell-centred) 1 in every other column of cells; those are blanked.
    FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, 4);
    auto *p = static_cast<float *>(VexUtilDataValueGetWritableRawPtr(ref, nullptr));
    const LgIndex_t cells = state.range(0);
    for (LgIndex_t c = 0; c < cells; ++c)
        p[c] = static_cast<float>(c % 2);
    auto set = [](std::vector<const char *> path, LgIndex_t offset, double value) {
        ArgList_s *a = VexUtilArgListAlloc();
        static const char *const keys[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
        for (size_t k = 0; k < path.size(); ++k)
            VexUtilArgListAppendString(a, keys[k], path[k]);
        VexUtilArgListAppendInt(a, "Offset1", offset);
        VexUtilArgListAppendInt(a, "IValue", static_cast<LgIndex_t>(value));
        VexUtilArgListAppendDouble(a, "DValue", value);
        VexUtilStyleSetLowLevelX(a);
        VexUtilArgListDealloc(&a);
    };
    for (auto _ : state) {
        state.PauseTiming();
        set({"Blanking", "Value", "Include"}, -1, 0);
        drawAndFinish();
        state.ResumeTiming();
        set({"Blanking", "Value", "Include"}, -1, 1);
        set({"Blanking", "Value", "Constraint", "Include"}, 1, 1);
        set({"Blanking", "Value", "Constraint", "VarA"}, 1, 4);
        set({"Blanking", "Value", "Constraint", "RelOp"}, 1, 3); // >
        set({"Blanking", "Value", "Constraint", "ValueCutoff"}, 1, 0.5);
        drawAndFinish();
    }
}

// The first probe click after a change: the pick buffer drawn and read.
void BM_ProbeClick(benchmark::State &state)
{
    if (!startEngine() || !makeBrickZone(static_cast<int>(state.range(0) / 10000), 100, 100, false)) {
        state.SkipWithError("no OpenGL display or zone");
        return;
    }
    drawAndFinish();
    for (auto _ : state) {
        VexUtilViewRotate3D(RotateAxis_Theta, 2.0, 0, 0, 0, 0); // the buffer is drawn anew
        VexUtilMouseSetMode(MouseMode_Probe);
        VexUtilDispatchWorkAreaEvent(kWidth / 2, kHeight / 2, 1, WorkAreaEvent_ButtonPress, FALSE, FALSE, FALSE);
        VexUtilDispatchWorkAreaEvent(kWidth / 2, kHeight / 2, 1, WorkAreaEvent_ButtonRelease, FALSE, FALSE, FALSE);
        if (VexUtilProbeFieldGetZone() != 1)
            state.SkipWithError("the probe found no cell");
    }
}

} // namespace

// Wall-clock time: llvmpipe draws on threads of its own.
BENCHMARK(BM_DrawBricks3D)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DrawOrdered3D)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DrawBlanked3D)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProbeClick)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
