// The engine of the benchmarks: started once per process (in batch mode,
// with a 3D frame) and left running until the process ends.
#pragma once

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace gridbench {

// True when the engine runs.
inline bool startEngine()
{
    static const bool started = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zqgrid-bench-XXXXXX").string();
        std::vector<char> home(pattern.begin(), pattern.end());
        home.push_back('\0');
        if (!mkdtemp(home.data()))
            return false;
        const char* argv[] = {"zqgrid_bench", "-b", "-h", home.data()};
        if (VexEngInit(4, argv, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok)
            return false;
        VexUtilParentLockStart(TRUE);
        VexUtilPageCreateNew();
        VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
        VexUtilFrameSetPlotType(PlotType_Cartesian3D);
        VexUtilParentLockFinish();
        return true;
    }();
    return started;
}

} // namespace gridbench
