// Zone creation and value access at 1M and 10M cells: zones are contiguous
// arrays, so creating one and reading or writing a whole variable are a few
// large allocations and copies.
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One engine with one frame for the whole run.
void startEngine()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkbase-bench-XXXXXX").string();
    std::vector<char> home(pattern.begin(), pattern.end());
    home.push_back('\0');
    if (!mkdtemp(home.data()))
        std::abort();
    const char *argv[] = {"bench", "-b", "-h", home.data()};
    VexEngInit(4, argv, StateModernizationLevel_Latest);
    VexUtilPageCreateNew();
    VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
}

// A data set of X, Y, Z (nodal floats) and P (cell-centred double).
void freshDataSet()
{
    StringList_s *names = VexUtilStringListAlloc();
    for (const char *n : {"X", "Y", "Z", "P"})
        VexUtilStringListAppendString(names, n);
    VexUtilDataSetCreate("Bench", names, TRUE);
    VexUtilStringListDealloc(&names);
}

// An ordered zone of about `cells` nodes (1000 x 100 x cells / 100000).
bool addOrdered(LgIndex_t cells, bool defer)
{
    const int32_t types[4] = {1, 1, 1, 2};
    const int32_t locations[4] = {1, 1, 1, 0};
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendString(a, "Name", "Block");
    VexUtilArgListAppendInt(a, "ZoneType", ZoneType_Ordered);
    VexUtilArgListAppendInt(a, "IMax", 1000);
    VexUtilArgListAppendInt(a, "JMax", 100);
    VexUtilArgListAppendInt(a, "KMax", cells / 100000);
    VexUtilArgListAppendArray(a, "VarDataType", types);
    VexUtilArgListAppendArray(a, "ValueLocation", locations);
    VexUtilArgListAppendInt(a, "DeferVarCreation", defer ? 1 : 0);
    const bool ok = VexUtilDataSetAddZoneX(a) == TRUE;
    VexUtilArgListDealloc(&a);
    return ok;
}

void BM_CreateOrderedZone(benchmark::State &state)
{
    startEngine();
    for (auto _ : state) {
        freshDataSet();
        if (!addOrdered(state.range(0), false))
            state.SkipWithError("zone not created");
        // Touch every value once, as a reader filling the zone would.
        FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, 1);
        auto *p = static_cast<float *>(VexUtilDataValueGetWritableRawPtr(ref, nullptr));
        for (LgIndex_t i = 0; i < state.range(0); ++i)
            p[i] = static_cast<float>(i);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CreateBrickZone(benchmark::State &state)
{
    startEngine();
    for (auto _ : state) {
        freshDataSet();
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "ZoneType", ZoneType_FEBrick);
        VexUtilArgListAppendInt(a, "IMax", state.range(0) + state.range(0) / 10);
        VexUtilArgListAppendInt(a, "JMax", state.range(0));
        VexUtilArgListAppendInt(a, "DeferVarCreation", 1);
        if (VexUtilDataSetAddZoneX(a) != TRUE)
            state.SkipWithError("zone not created");
        VexUtilArgListDealloc(&a);
        VexBoolean_t wide = FALSE;
        auto *nodes = static_cast<int32_t *>(VexUtilDataNodeGetRawPtrByRef(VexUtilDataNodeGetWritableRef(1), &wide));
        for (LgIndex_t e = 0; e < state.range(0) * 8; ++e)
            nodes[e] = static_cast<int32_t>(e % state.range(0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadWholeVariable(benchmark::State &state)
{
    startEngine();
    freshDataSet();
    addOrdered(state.range(0), false);
    FieldData_s *ref = VexUtilDataValueGetReadableNativeRef(1, 4);
    std::vector<double> out(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        VexUtilDataValueArrayGetByRef(ref, 1, state.range(0), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 8);
}

void BM_WriteWholeVariable(benchmark::State &state)
{
    startEngine();
    freshDataSet();
    addOrdered(state.range(0), false);
    FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, 1);
    std::vector<float> in(static_cast<size_t>(state.range(0)), 1.5f);
    for (auto _ : state)
        VexUtilDataValueArraySetByRef(ref, 1, state.range(0), in.data());
    state.SetBytesProcessed(state.iterations() * state.range(0) * 4);
}

void BM_RangeAfterWrite(benchmark::State &state)
{
    startEngine();
    freshDataSet();
    addOrdered(state.range(0), false);
    FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, 1);
    double lo = 0, hi = 0;
    for (auto _ : state) {
        VexUtilDataValueSetByRef(ref, 1, lo - 1); // the cached range is dropped
        VexUtilDataValueGetMinMaxByRef(ref, &lo, &hi);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GetValueByRef(benchmark::State &state)
{
    startEngine();
    freshDataSet();
    addOrdered(state.range(0), false);
    FieldData_s *ref = VexUtilDataValueGetReadableNativeRef(1, 1);
    for (auto _ : state) {
        double sum = 0;
        for (LgIndex_t i = 1; i <= state.range(0); ++i)
            sum += VexUtilDataValueGetByRef(ref, i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A grid's cell blanking as its callers use it: new values of the variable
// a constraint reads, then the check of every cell.
void BM_BlankingCheckEveryCell(benchmark::State &state)
{
    startEngine();
    freshDataSet();
    addOrdered(state.range(0), false);
    using testsupport::setFrameStyle;
    setFrameStyle({"Blanking", "Value", "Include"}, -1, 1);
    setFrameStyle({"Blanking", "Value", "Constraint", "Include"}, 8, 1);
    setFrameStyle({"Blanking", "Value", "Constraint", "VarA"}, 8, 4);
    setFrameStyle({"Blanking", "Value", "Constraint", "RelOp"}, 8, 3);
    setFrameStyle({"Blanking", "Value", "Constraint", "ValueCutoff"}, 8, 0.5, false);
    FieldData_s *ref = VexUtilDataValueGetWritableNativeRef(1, 4);
    const LgIndex_t cells = (1000 - 1) * (100 - 1) * (state.range(0) / 100000 - 1);
    double flip = 0.0;
    for (auto _ : state) {
        VexUtilDataValueSetByRef(ref, 1, flip = 1.0 - flip);
        LgIndex_t shown = 0;
        for (LgIndex_t c = 1; c <= cells; ++c)
            shown += VexUtilBlankingCheckFECell(1, c);
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations() * cells);
}

} // namespace

BENCHMARK(BM_CreateOrderedZone)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateBrickZone)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeVariable)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWholeVariable)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeAfterWrite)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetValueByRef)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankingCheckEveryCell)->Arg(1000000)->Unit(benchmark::kMillisecond);
