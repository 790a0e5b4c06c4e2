// The benchmark program's engine, plot style options' grid frames and grid
// data controller, made once for the process (the engine starts once) over
// a temporary folder removed at exit, and the generic runs the benchmarks
// load into it. Each benchmark file loads
// its own run as a data set and makes it the active one before it measures.
#pragma once

#include <zqgriddata/GridData.h>
#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/PlotOptionsGridFrames.h>

#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>

#include <zqcorebase/FileAbstract.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace griddatabench {

// A generic run of ni x nj x nk unit boxes named base in the folder: PERMX
// (100 + c % 977) and PORO (c % 977) for cell c, and steps 1..stepCount
// dated January `step` of 2000 (time `step`) with PRESSURE (1000 step +
// c % 977) and TEMP (50 step + c % 977). The grid file and the companion
// files to load with it (the init file and the first step).
struct BenchRun {
    std::string grid;
    std::vector<std::string> files;
};

inline float benchValue(float base, int cell)
{
    return base + float(cell % 977);
}

inline BenchRun writeBenchRun(const std::string& folder, const std::string& base, int ni, int nj, int nk,
                              int stepCount)
{
    using namespace vantrexzq;
    const int cells = ni * nj * nk;
    BenchRun run;
    run.grid = folder + "/" + base + ".vexgrid";
    FileAbstract file;
    if (!file.open(run.grid, "wb"))
        std::abort();
    writeGenericGridHeader(file, 9, true, 1);
    GenericGridRecord record;
    record.name = "MAIN";
    record.dimensions[0] = ni;
    record.dimensions[1] = nj;
    record.dimensions[2] = nk;
    const std::vector<std::int32_t> columns(static_cast<std::size_t>(ni * nj), 0);
    writeGenericGridRecord(file, record, columns.data());
    const float size[3] = {1.0f, 1.0f, 1.0f};
    for (int c = 0; c < cells; ++c) {
        const float centre[3] = {float(c % ni) + 0.5f, float((c / ni) % nj) + 0.5f, float(c / (ni * nj)) + 0.5f};
        writeGenericBlockCell(file, c + 1, 1, centre, size);
    }
    writeGenericGridEnd(file);
    file.close();
    std::vector<float> values(static_cast<std::size_t>(cells));
    const auto writeVariable = [&](FileAbstract& out, const char* name, float first) {
        writeVariableName(out, name, "UNIT");
        for (int c = 0; c < cells; ++c)
            values[static_cast<std::size_t>(c)] = benchValue(first, c);
        writeVariableValues(out, 0, cells, values.data());
    };
    const std::string init = folder + "/" + base + ".vexinit";
    FileAbstract initFile;
    if (!initFile.open(init, "wb"))
        std::abort();
    writeInitHeader(initFile, 1);
    writeVariable(initFile, "PERMX", 100.0f);
    writeVariable(initFile, "PORO", 0.0f);
    initFile.close();
    run.files.push_back(init);
    for (int step = 1; step <= stepCount; ++step) {
        char name[40];
        std::snprintf(name, sizeof name, "_%06d.vexrst", step);
        const std::string path = folder + "/" + base + name;
        FileAbstract solution;
        if (!solution.open(path, "wb"))
            std::abort();
        const std::int32_t date[6] = {2000, 1, step, 0, 0, 0};
        writeSolutionHeader(solution, 1, date, double(step));
        writeVariable(solution, "PRESSURE", 1000.0f * float(step));
        writeVariable(solution, "TEMP", 50.0f * float(step));
        solution.close();
        if (step == 1)
            run.files.push_back(path);
    }
    return run;
}

struct BenchController {
    // The engine's home and the runs' folder.
    std::string folder;
    vantrexzq::PlotOptionsXY options;
    std::unique_ptr<vantrexzq::PlotOptionsGridFrames> frames;
    vantrexzq::GridLoaderFactory factory;
    std::unique_ptr<vantrexzq::GridData> data;
    bool ready = false;

    BenchController()
    {
        using namespace vantrexzq;
        std::string pattern = (std::filesystem::temp_directory_path() / "zqgriddata-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        folder = pattern;
        // Grid state files go to the runs' folder, not the working folder.
        setenv("ZQ_USER", folder.c_str(), 1);
        const char* argv[] = {"zqgriddata_bench", "-b", "-h", folder.c_str()};
        if (VexEngInit(4, argv, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok)
            return;
        {
            ZQAppLock lock;
            VexUtilPageCreateNew();
            VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
        }
        options.initialise();
        frames = std::make_unique<PlotOptionsGridFrames>(options);
        Service<GridFrameOptionsInterface>::setInstance(frames.get());
        registerGridLibraryTypes(factory);
        data = std::make_unique<GridData>();
        data->setFactory(&factory);
        data->initialize();
        ready = true;
    }

    ~BenchController()
    {
        data.reset();
        std::error_code error;
        if (!folder.empty())
            std::filesystem::remove_all(folder, error);
    }

    // Loads the run as a new data set; its index, -1 on failure.
    int load(const BenchRun& run)
    {
        if (!ready)
            return -1;
        std::string grid = run.grid;
        std::vector<std::string> files = run.files;
        std::string name;
        const vantrexzq::OpGrid* loaded = data->loadGridData(grid, files, true, name);
        for (int index = 0; loaded && index < data->getDataSetCount(); ++index)
            if (data->getGrid(index) == loaded)
                return index;
        return -1;
    }

    // The data set becomes the active one.
    void activate(int dataSet)
    {
        if (dataSet >= 0 && data->getActiveIndex() != dataSet)
            data->setActiveGrid(dataSet);
    }
};

inline BenchController& benchController()
{
    static BenchController instance;
    return instance;
}

} // namespace griddatabench
