#pragma once
// SensorGrid: the grid type of SENSOR map files (".71", ".f71"). Its cache
// is built from the Cartesian arrays DELX, DELY, H and DEPTH of the map
// file, one layer at a time; a solution map file (the first further file of
// the load, or the comparison run) is indexed (SensorIndex.h) so that its
// static arrays, steps, time-dependent arrays and wells register with the
// grid and are read straight from the map file; its faults become the
// grid's named faults.
//
// Load codes: 0; 1 map file missing; 2 not a map file, or a broken one;
// 10 a map header with its last flag set; 13 cancelled or refused by the
// cache check; 16 fewer than two columns ("This file has defined only one
// cell and cannot be loaded."); 18 a file that cannot be written; 19 a
// solution file of another grid. Main thread.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgrid/OpGrid.h>

#include <memory>
#include <string>

namespace vantrexzq {

class FileSensorIndex;
class GridLoaderFactory;

class ZQGRIDREADERS_EXPORT SensorGrid : public OpGrid {
public:
    SensorGrid();
    ~SensorGrid() override;

    // The grid (unless reload), then the first further file as solution
    // data (comparison data for a delta pass).
    int loadGrid(const GridLoadOptions& options) override;
    // The solution map file (file-name entry 1).
    std::string getFileName2() const override;
    bool flag14() const override { return true; }
    int readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values) override;
    int readDynamicValues(int step, int geometry, int fileVariable, int porosity,
                          std::vector<float>& values) override;
    // No further static arrays.
    int readValues35(int geometry, int entry, std::vector<float>& values) override;
    bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) override;
    // One cell's value; NaN when it cannot be read.
    float getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity) override;
    float getCellValue2(int geometry, int i, int j, int k, int fileVariable) override;
    void loadTimeStep(int index) override;

    // Checks, builds when needed and loads the cache of the options' map
    // file; the saturation names are set whatever the result.
    int loadGridFile(const GridLoadOptions& options, int mergeMode);
    // Writes the cache (and inactive-cell companion) of a map file.
    int buildCache(const std::string& mapPath, int mergeMode);
    // Indexes the map file as solution data and reads its faults (a
    // warning names skipped fault records unless a project is being read).
    int loadSolutionFile(const std::string& path, bool comparison);
    int indexSolutionFile(const std::string& mapPath, bool comparison);
    // 0; the open code; 2 when fault records were skipped (message set).
    int readFaultFile(const std::string& mapPath, std::string& message);

    // The preprocessor's step: the cache and both solution indexes of the
    // map file of the options' name built again, whatever their age. 0; 1
    // no map file; else the code of the cache build or of the index build.
    int preprocess(const GridLoadOptions& options) override;
    // Builds both solution indexes of a map file and writes them, even when
    // current ones exist: 0, or the index build's code (FileSensorIndex).
    int buildSolutionIndex(const std::string& mapPath);

    const std::string& getMapPath() const { return mapPath; }
    int getMapByteOrder() const { return mapByteOrder; }
    const std::shared_ptr<FileSensorIndex>& getRestartIndex() const { return restartIndex; }
    const std::shared_ptr<FileSensorIndex>& getInitialIndex() const { return initialIndex; }
    const std::shared_ptr<FileSensorIndex>& getComparisonRestartIndex() const { return comparisonRestartIndex; }

private:
    // The values of the array at the indexed position of a step of the
    // index, for the geometry and porosity; their number.
    int readIndexedValues(const FileSensorIndex* index, int step, int geometry, int fileVariable, int porosity,
                          std::vector<float>& values);
    float readIndexedValue(const FileSensorIndex* index, int step, int geometry, int i, int j, int k,
                           int fileVariable, int porosity);

    std::string mapPath;
    std::string comparisonMapPath;
    int mapByteOrder = 2;
    int comparisonByteOrder = 2;
    std::shared_ptr<FileSensorIndex> restartIndex;
    std::shared_ptr<FileSensorIndex> initialIndex;
    std::shared_ptr<FileSensorIndex> comparisonInitialIndex;
    std::shared_ptr<FileSensorIndex> comparisonRestartIndex;
};

// A path whose extension is "71" or "f71" (any case) stays; any other gets
// "71", else "f71", else "F71" when those do not exist. Whether the file
// exists.
ZQGRIDREADERS_EXPORT bool resolveSensorMapFile(std::string& path);
// A well's status code as a well state: above 0 producer (1), below -4
// injector (2), -4 and -3 water injector (3), -2 and -1 gas injector (4),
// 0 shut in (7).
ZQGRIDREADERS_EXPORT int sensorWellStatus(int code);

// Registers the SENSOR grid (kind 5) with the factory.
ZQGRIDREADERS_EXPORT void registerSensorGridType(GridLoaderFactory& factory);

} // namespace vantrexzq
