// Cell blanking of a grid: the I, J, K window per geometry, the chosen I, J
// and K slices and the selected wells, each written as "BLANK" (engine
// variable 8) into the grid zones.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr VexEntIndex_t kBlankVariable = 8;

} // namespace

void OpGrid::resetIJKWindows()
{
    for (int g = 0; g < geometryCount; ++g)
        if (GridGeometry* geometry = getGeometry(g))
            geometry->setDisplayBox(1, geometry->getDimension(1), 1, geometry->getDimension(2), 1,
                                    geometry->getDimension(3));
}

void OpGrid::setIJKWindow(int g, int i1, int i2, int j1, int j2, int k1, int k2)
{
    if (g < 0 || g >= geometryCount)
        return;
    if (GridGeometry* geometry = getGeometry(g))
        geometry->setDisplayBox(i1, i2, j1, j2, k1, k2);
    if (inactiveLoaded)
        if (GridGeometry* geometry = getGeometry(g, true))
            geometry->setDisplayBox(i1, i2, j1, j2, k1, k2);
}

void OpGrid::getIJKWindow(int g, int* i1, int* i2, int* j1, int* j2, int* k1, int* k2) const
{
    std::int32_t box[6] = {0, 0, 0, 0, 0, 0};
    if (const GridGeometry* geometry = getGeometry(g))
        geometry->getDisplayBox(box);
    int* out[6] = {i1, i2, j1, j2, k1, k2};
    for (int n = 0; n < 6; ++n)
        if (out[n])
            *out[n] = box[n];
}

void OpGrid::selectCellIndices(int g, int axis, const std::vector<int>& indices)
{
    if (g < 0 || g >= geometryCount || axis < 1 || axis > 3)
        return;
    const std::vector<std::int32_t> chosen(indices.begin(), indices.end());
    if (GridGeometry* geometry = getGeometry(g))
        geometry->setPlaneSelection(axis, chosen);
    if (inactiveLoaded)
        if (GridGeometry* geometry = getGeometry(g, true))
            geometry->setPlaneSelection(axis, chosen);
}

void OpGrid::clearCellIndexSelection()
{
    for (int g = 0; g < geometryCount; ++g) {
        if (GridGeometry* geometry = getGeometry(g))
            geometry->clearPlaneSelection();
        if (inactiveLoaded)
            if (GridGeometry* geometry = getGeometry(g, true))
                geometry->clearPlaneSelection();
    }
}

void OpGrid::collectCellIndices(int g, int axis, std::vector<int>& out) const
{
    std::vector<std::int32_t> found;
    if (const GridGeometry* geometry = getGeometry(g))
        geometry->collectCellIndices(axis, found);
    out.assign(found.begin(), found.end());
}

void OpGrid::writeBlanking(int onlyGeometry, const std::function<void(GridGeometry&, int, int)>& write)
{
    ZQAppLock lock;
    Set zones;
    const auto visit = [&](GridGeometry* geometry) {
        if (!geometry)
            return;
        for (int porosity = 1; porosity <= (dualPorosity ? 2 : 1); ++porosity) {
            const int zone = geometry->getZoneNumber(porosity);
            if (zone <= 0)
                continue;
            write(*geometry, zone, porosity);
            zones.add(zone);
        }
    };
    for (int g = 0; g < geometryCount; ++g) {
        if (onlyGeometry >= 0 && g != onlyGeometry)
            continue;
        visit(getGeometry(g));
        if (inactiveLoaded)
            visit(getGeometry(g, true));
    }
    if (!zones.isEmpty())
        notifyVariablesAltered(zones, Set(kBlankVariable));
}

void OpGrid::applyWindowBlanking(bool invert)
{
    const bool picked = getController().getDisplaySettings().cellBlanking;
    writeBlanking(-1, [&](GridGeometry& geometry, int zone, int porosity) {
        geometry.writeBlankByBox(zone, invert, porosity, picked);
    });
}

void OpGrid::applyIndexBlanking(int g)
{
    const bool picked = getController().getDisplaySettings().cellBlanking;
    writeBlanking(g, [&](GridGeometry& geometry, int zone, int porosity) {
        geometry.writeBlankByPlaneSelection(zone, porosity, picked);
    });
}

void OpGrid::applyWellBlanking(bool includeNegative)
{
    const bool picked = getController().getDisplaySettings().cellBlanking;
    writeBlanking(-1, [&](GridGeometry& geometry, int zone, int porosity) {
        geometry.writeBlankByWells(zone, includeNegative, porosity, picked);
    });
}

} // namespace vantrexzq
