// Moving, turning, scaling and stretching the active grid, and the I, J, K
// planes selected for the IJK-slices view in the grids of the frames.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/StringUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// Every geometry of the grid, and its inactive twin while loaded.
template <typename Visit>
void forEachGeometry(OpGrid& grid, int only, Visit visit)
{
    for (int g = 0; g < grid.getGeometryCount(); ++g) {
        if (only >= 0 && g != only)
            continue;
        if (GridGeometry* geometry = grid.getGeometry(g))
            visit(*geometry);
        if (grid.isInactiveLoaded())
            if (GridGeometry* inactive = grid.getGeometry(g, true))
                visit(*inactive);
    }
}

} // namespace

std::vector<OpGrid*> GridData::gridsInPlay() const
{
    std::vector<OpGrid*> grids;
    for (int frame = 1; frame <= std::max(frameCount, 1); ++frame)
        if (OpGrid* grid = getGridForFrame(frame))
            if (std::find(grids.begin(), grids.end(), grid) == grids.end())
                grids.push_back(grid);
    return grids;
}

bool GridData::setGridThickening(double factor)
{
    if (!activeGrid)
        return false;
    activateFrame(1);
    if (!activeGrid->setZScaleAndRefresh(factor, viewPlane))
        return false;
    redrawWells();
    return true;
}

bool GridData::setZMultiplier(double factor)
{
    return activeGrid && activeGrid->setUserZScale(factor);
}

bool GridData::translateGrid(bool fromExtent, double& dx, double& dy, double& dz)
{
    if (!activeGrid)
        return false;
    activateFrame(1);
    if (!activeGrid->translateAndRefresh(fromExtent, dx, dy, dz, viewPlane))
        return false;
    redrawWells();
    updateStreamlines(false);
    return true;
}

bool GridData::scaleGrid(double fx, double fy, double fz)
{
    if (!activeGrid)
        return false;
    activateFrame(1);
    if (!activeGrid->scaleAndRefresh(fx, fy, fz, viewPlane))
        return false;
    redrawWells();
    updateStreamlines(false);
    return true;
}

bool GridData::rotateGrid(int how, double& angle, double& x, double& y)
{
    if (!activeGrid)
        return false;
    activateFrame(1);
    if (!activeGrid->setOrientation(how, angle, x, y, viewPlane))
        return false;
    redrawWells();
    updateStreamlines(false);
    return true;
}

void GridData::getTranslation(double& x, double& y, double& z) const
{
    x = y = z = 0.0;
    if (activeGrid)
        activeGrid->getTranslation(x, y, z);
}

void GridData::getConversionFactors(double& x, double& y, double& z) const
{
    x = y = z = 1.0;
    if (activeGrid)
        activeGrid->getScale(x, y, z);
}

double GridData::getRotationAngle() const
{
    return activeGrid ? activeGrid->getRotationAngle() : 0.0;
}

void GridData::getSlicePlanes(int geometry, std::vector<int>& planes) const
{
    planes.clear();
    const GridGeometry* source = activeGrid ? activeGrid->getGeometry(geometry) : nullptr;
    if (!source)
        return;
    std::vector<std::int32_t> indices;
    source->collectCellIndices(planeAxis, indices);
    planes.assign(indices.begin(), indices.end());
}

void GridData::setSlicePlanes(int geometry, const std::vector<int>& planes)
{
    if (!activeGrid)
        return;
    const std::vector<std::int32_t> indices(planes.begin(), planes.end());
    for (OpGrid* grid : gridsInPlay())
        if (geometry >= 0 && geometry < grid->getGeometryCount())
            forEachGeometry(*grid, geometry,
                            [&](GridGeometry& target) { target.setPlaneSelection(planeAxis, indices); });
    syncMouseMode();
}

void GridData::setSlicePlanesByName(const std::string& name, const std::vector<int>& planes)
{
    if (!activeGrid)
        return;
    const int geometry = activeGrid->indexOfName(trimmedCopy(name, " \t"));
    if (geometry < 0)
        return;
    setSlicePlanes(geometry, planes);
    refreshIjkSlices(geometry);
}

void GridData::refreshIjkSlices(int geometry)
{
    if (!activeGrid || !(insideViewMode & InsideIjkSlices))
        return;
    {
        ZQAppLock lock;
        BusyLock busy;
        for (int frame = 1; frame <= std::max(frameCount, 1); ++frame)
            if (activateFrame(frame))
                if (OpGrid* grid = getGridForFrame(frame))
                    grid->applyIndexBlanking(geometry);
    }
    refreshDisplayedValues();
}

void GridData::clearAllSlices()
{
    for (OpGrid* grid : gridsInPlay())
        forEachGeometry(*grid, -1, [](GridGeometry& geometry) { geometry.clearPlaneSelection(); });
}

void GridData::copySlicesToComparisonGrids()
{
    if (!activeGrid || !isCompareActive())
        return;
    for (int row = 0; row < getDataSetCount(); ++row) {
        OpGrid* grid = getGrid(row);
        if (!grid || grid == activeGrid || !getCompareManager()->isIncluded(row))
            continue;
        forEachGeometry(*grid, -1, [](GridGeometry& geometry) { geometry.clearPlaneSelection(); });
        const int common = std::min(grid->getGeometryCount(), activeGrid->getGeometryCount());
        for (int g = 0; g < common; ++g) {
            const GridGeometry* source = activeGrid->getGeometry(g);
            if (!source)
                continue;
            for (int axis = 1; axis <= 3; ++axis) {
                std::vector<std::int32_t> indices;
                if (source->collectCellIndices(axis, indices) == 0)
                    continue;
                forEachGeometry(*grid, g, [&](GridGeometry& target) { target.setPlaneSelection(axis, indices); });
            }
        }
    }
}

} // namespace vantrexzq
