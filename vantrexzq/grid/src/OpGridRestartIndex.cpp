// A restart file opened as a solution source of a loaded grid: its index
// checked against the grid's geometries and handed to the grid.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/RestartIndexScannerInterface.h>
#include <zqgrid/SolutionFileMaps.h>

namespace vantrexzq {

std::shared_ptr<SolutionFileData> OpGrid::openRestartIndex(bool secondSolution, const std::string& path,
                                                           int& unitSystem)
{
    unitSystem = 255;
    RestartIndexScannerInterface* scanner = Service<RestartIndexScannerInterface>::find();
    if (!scanner)
        return nullptr;
    std::shared_ptr<SolutionFileData> index = scanner->indexRestartRun(path, unitSystem);
    if (!index || !adoptRestartIndex(*index, secondSolution))
        return nullptr;
    return index;
}

bool OpGrid::adoptRestartIndex(const SolutionFileData& index, bool secondSolution)
{
    const std::vector<std::int32_t>& dimensions = index.gridDimensions();
    if (dimensions.size() != 3 * static_cast<std::size_t>(geometryCount))
        return false;
    for (int g = 0; g < geometryCount; ++g) {
        const GridGeometry* geometry = getGeometry(g);
        const std::size_t at = 3 * static_cast<std::size_t>(g);
        if (!geometry || geometry->getDimension(1) != dimensions[at] || geometry->getDimension(2) != dimensions[at + 1])
            return false;
    }
    if (secondSolution) {
        clearMatchedSource();
        registerVariables(index, true);
        registerTimeSteps(index, true);
        return true;
    }
    clearDynamicVariables();
    clearTimeSteps();
    clearSimWells();
    registerTimeSteps(index, false);
    registerVariables(index, false);
    addWells(index);
    return true;
}

} // namespace vantrexzq
