// The preprocessing step of a SENSOR run: the grid cache and the solution
// indexes of its map file built again.
#include <zqgridreaders/SensorGrid.h>

#include <zqgridreaders/SensorIndex.h>
#include <zqgridreaders/SensorMapFile.h>

#include <zqgrid/PreprocessReport.h>

#include <zqcorebase/FileReadProgress.h>

namespace vantrexzq {

int SensorGrid::preprocess(const GridLoadOptions& options)
{
    nodeToleranceXY = options.xyTolerance;
    nodeToleranceZ = options.zTolerance;
    setLoadCancelled(false);
    std::string map = options.path;
    if (!resolveSensorMapFile(map)) {
        preprocessReport("Unable to locate file %s\n", map.c_str());
        return 1;
    }
    const int result = buildCache(map, options.cornerPointMode);
    preprocessReport(result != 0 ? "Unable to save ZQGRID file \n" : "Successfully created ZQGRID file \n");
    return result != 0 ? result : buildSolutionIndex(map);
}

int SensorGrid::buildSolutionIndex(const std::string& path)
{
    setLoadCancelled(false);
    FileSensorGrid map;
    int result = map.open(path, true);
    FileSensorIndex restart(false);
    FileSensorIndex initial(true);
    if (result == 0)
        result = restart.buildRestartIndex(map);
    if (result == 0)
        result = initial.buildInitialIndex(map, restart);
    map.close();
    if (result == 0 && isLoadCancelled())
        result = 13;
    if (result == 0)
        result = restart.writeIndexFile(path);
    if (result == 0)
        result = initial.writeIndexFile(path);
    return result;
}

} // namespace vantrexzq
