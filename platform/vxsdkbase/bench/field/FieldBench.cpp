// Drawing 3D field plots into a frame buffer object, as the engine draws a
// page on screen:
//   - 1,000,000 and 2,000,000 cells: the first picture (zone topology and
//     vertex buffers made) and then redraws of a turning view, in frames per
//     second; beside them, in the same run and the same frame buffer, a
//     minimal program drawing the same outer faces from one indexed vertex
//     buffer (BM_ReferenceIndexedVBO), the speed the engine is held to;
//   - redraws of 10,000 and 20,000 zones of one cell each (the time per
//     zone stays the same);
//   - the peak memory of making and drawing a zone of 1,000,000 bricks;
//   - the first picture with value blanking, and the first probe click (the
//     pick buffer drawn off-screen).
//
// Run under a display with OpenGL (xvfb-run -a ... under Mesa llvmpipe,
// LP_NUM_THREADS=2).
// The reference program calls the buffer-object functions directly.
#define GL_GLEXT_PROTOTYPES 1

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include "GlTestKit.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The current frame in 3D, flooded by Z (variable 3) and fitted.
bool floodIn3DByZ()
{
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
    return floodIn3DByZ();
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

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
double statusKilobytes(const char *key)
{
    std::ifstream in("/proc/self/status");
    std::string word;
    while (in >> word)
        if (word == std::string(key) + ":") {
            double kb = 0;
            in >> kb;
            return kb;
        }
    return 0.0;
}

// ---- the reference: one indexed vertex buffer ----------------------------------------

// The outer faces of a lattice of nx x ny x nz unit cells, with their nodes
// shared: positions, a texture coordinate per node (Z over the colour map)
// and two triangles per face.
struct LatticeSurface {
    std::vector<float> positions;
    std::vector<float> coords;
    std::vector<uint32_t> indices;
};

LatticeSurface latticeSurface(int nx, int ny, int nz)
{
    LatticeSurface s;
    const int64_t NX = nx + 1, NY = ny + 1;
    std::vector<int32_t> compact(static_cast<size_t>(NX * NY * (nz + 1)), -1);
    auto node = [&](int i, int j, int k) {
        int32_t &c = compact[static_cast<size_t>(i + j * NX + k * NX * NY)];
        if (c < 0) {
            c = static_cast<int32_t>(s.coords.size());
            s.positions.insert(s.positions.end(), {float(i), float(j), float(k)});
            s.coords.push_back(static_cast<float>(k) / nz);
        }
        return static_cast<uint32_t>(c);
    };
    auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        s.indices.insert(s.indices.end(), {a, b, d, b, c, d});
    };
    for (int side = 0; side < 2; ++side) {
        const int x = side * nx, y = side * ny, z = side * nz;
        for (int k = 0; k < nz; ++k)
            for (int j = 0; j < ny; ++j)
                quad(node(x, j, k), node(x, j + 1, k), node(x, j + 1, k + 1), node(x, j, k + 1));
        for (int k = 0; k < nz; ++k)
            for (int i = 0; i < nx; ++i)
                quad(node(i, y, k), node(i + 1, y, k), node(i + 1, y, k + 1), node(i, y, k + 1));
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                quad(node(i, j, z), node(i + 1, j, z), node(i + 1, j + 1, z), node(i, j + 1, z));
    }
    return s;
}

// The frame's rectangle in the frame buffer (GL window coordinates).
void frameViewport(int &x, int &y, int &w, int &h)
{
    const double left = VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Screen, 0.0);
    const double right = VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Screen, 100.0);
    const double top = VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Screen, 100.0);
    const double bottom = VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Screen, 0.0);
    x = static_cast<int>(left);
    w = static_cast<int>(right - left);
    y = kHeight - static_cast<int>(bottom);
    h = static_cast<int>(bottom - top);
}

// What the engine's redraw is held to: the same faces drawn from one indexed
// vertex buffer into the frame's rectangle of the same frame buffer, flooded
// through a colour texture, fitted and turned as the engine's view is.
void BM_ReferenceIndexedVBO(benchmark::State &state)
{
    if (!startEngine()) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    const int nx = static_cast<int>(state.range(0) / 10000), ny = 100, nz = 100;
    g_screen->makeCurrent();
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from now
    const double before = statusKilobytes("VmRSS");
    const LatticeSurface s = latticeSurface(nx, ny, nz);
    GLuint buffers[3] = {0, 0, 0}, texture = 0;
    glGenBuffers(3, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.positions.size() * sizeof(float)), s.positions.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.coords.size() * sizeof(float)), s.coords.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.indices.size() * sizeof(uint32_t)),
                 s.indices.data(), GL_STATIC_DRAW);
    std::vector<unsigned char> texels(256 * 4, 255);
    for (int t = 0; t < 256; ++t) {
        texels[4 * t] = static_cast<unsigned char>(t);
        texels[4 * t + 2] = static_cast<unsigned char>(255 - t);
    }
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);

    int vx = 0, vy = 0, vw = kWidth, vh = kHeight;
    frameViewport(vx, vy, vw, vh);
    const double half = 0.6 * std::sqrt(double(nx) * nx + ny * ny + nz * nz);
    const double aspect = static_cast<double>(vw) / std::max(vh, 1);
    double theta = 30.0;
    for (auto _ : state) {
        theta += 2.0;
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glViewport(vx, vy, vw, vh);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(-half, half, -half / aspect, half / aspect, -4 * half, 4 * half);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glRotated(-60.0, 1, 0, 0);
        glRotated(-theta, 0, 0, 1);
        glTranslated(-0.5 * nx, -0.5 * ny, -0.5 * nz);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(1, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.indices.size()), GL_UNSIGNED_INT, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopClientAttrib();
        glPopAttrib();
        g_screen->pixel(kWidth / 2, kHeight / 2); // waits for the picture
    }
    // What the faces and their drawing took at most, per cell of the lattice.
    state.counters["peak_bytes_per_cell"] =
        (statusKilobytes("VmHWM") - before) * 1024.0 / static_cast<double>(state.range(0));
    glDeleteTextures(1, &texture);
    glDeleteBuffers(3, buffers);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
    state.counters["faces"] = static_cast<double>(s.indices.size() / 6);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- many small zones ----------------------------------------------------------------

// count ordered zones of one cell each, side by side on a square layer after
// layer, flooded in 3D by Z.
bool makeOneCellZones(int count)
{
    StringList_s *names = VexUtilStringListAlloc();
    for (const char *n : {"X", "Y", "Z"})
        VexUtilStringListAppendString(names, n);
    const bool created = VexUtilDataSetCreate("Cells", names, TRUE) == TRUE;
    VexUtilStringListDealloc(&names);
    if (!created)
        return false;
    const int side = 100;
    for (int z = 1; z <= count; ++z) {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendString(a, "Name", "Cell");
        VexUtilArgListAppendInt(a, "ZoneType", ZoneType_Ordered);
        VexUtilArgListAppendInt(a, "IMax", 2);
        VexUtilArgListAppendInt(a, "JMax", 2);
        VexUtilArgListAppendInt(a, "KMax", 2);
        const bool added = VexUtilDataSetAddZoneX(a) == TRUE;
        VexUtilArgListDealloc(&a);
        if (!added)
            return false;
        const int n = z - 1;
        const double origin[3] = {1.5 * (n % side), 1.5 * ((n / side) % side), 1.5 * (n / (side * side))};
        for (int v = 0; v < 3; ++v) {
            double values[8];
            for (int c = 0; c < 8; ++c)
                values[c] = origin[v] + ((c >> v) & 1);
            VexUtilDataValueArraySetByRef(VexUtilDataValueGetWritableNativeRef(z, v + 1), 1, 8, values);
        }
    }
    return floodIn3DByZ();
}

// Redraws of a turning view of many one-cell zones: the time per redraw
// grows with the number of zones, not faster.
void BM_DrawOneCellZones(benchmark::State &state)
{
    if (!startEngine()) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    if (!makeOneCellZones(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the zones could not be made");
        return;
    }
    const double made = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const auto t1 = std::chrono::steady_clock::now();
    drawAndFinish();
    const double first = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
    const auto t2 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        VexUtilViewRotate3D(RotateAxis_Theta, 2.0, 0, 0, 0, 0);
        drawAndFinish();
    }
    const double redraws = std::chrono::duration<double>(std::chrono::steady_clock::now() - t2).count();
    state.counters["zones_made_s"] = made;
    state.counters["first_picture_s"] = first;
    state.counters["us_per_zone"] =
        1e6 * redraws / std::max(1.0, static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)));
}

// ---- peak memory -----------------------------------------------------------------------

// Makes an empty data set (what earlier zones took goes) and gives freed
// memory back to the system.
void dropData()
{
    StringList_s *names = VexUtilStringListAlloc();
    VexUtilStringListAppendString(names, "X");
    VexUtilDataSetCreate("Empty", names, TRUE);
    VexUtilStringListDealloc(&names);
    drawAndFinish();
    malloc_trim(0);
}

// The peak resident memory of making a zone of 1,000,000 bricks (or ordered
// cells) and drawing it twice, over what the process held before, per cell.
// The OpenGL context is warmed first by drawing such a zone once: the pools
// the renderer keeps for the context's life (llvmpipe keeps a few scenes of
// binned primitives, megabytes each, however small the picture) are not the
// zone's. "cold_bytes_per_cell" is the same without the warming.
void BM_PeakMemory(benchmark::State &state, bool ordered)
{
    if (!startEngine()) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    const LgIndex_t cells = state.range(0);
    auto measure = [&]() {
        dropData();
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from now
        const double before = statusKilobytes("VmRSS");
        if (!makeBrickZone(static_cast<int>(cells / 10000), 100, 100, ordered))
            return -1.0;
        drawAndFinish();
        VexUtilViewRotate3D(RotateAxis_Theta, 2.0, 0, 0, 0, 0);
        drawAndFinish();
        return (statusKilobytes("VmHWM") - before) * 1024.0 / static_cast<double>(cells);
    };
    for (auto _ : state) {
        const double cold = measure();
        const double warm = measure();
        if (cold < 0 || warm < 0) {
            state.SkipWithError("the zone could not be made");
            return;
        }
        state.counters["cold_bytes_per_cell"] = cold;
        state.counters["bytes_per_cell"] = warm;
    }
}

void BM_PeakMemoryBricks(benchmark::State &state)
{
    BM_PeakMemory(state, false);
}
void BM_PeakMemoryOrdered(benchmark::State &state)
{
    BM_PeakMemory(state, true);
}

} // namespace

// Wall-clock time: llvmpipe draws on threads of its own.
// The peak memory first, before other benchmarks leave freed memory behind.
BENCHMARK(BM_PeakMemoryBricks)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PeakMemoryOrdered)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReferenceIndexedVBO)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DrawBricks3D)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DrawOrdered3D)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DrawOneCellZones)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DrawBlanked3D)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProbeClick)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
