// Depth or elevation, the default axis reversal of the 2D views, and the
// display box: the padded extents whose two corners the main geometry's
// zones carry after their own nodes.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>

#include "ZoneValueAccess.h"

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

void OpGrid::setDepthMode(int mode)
{
    zIsDepth = mode != 2 ? 1 : 0;
    for (std::size_t view = 0; view < 6; ++view) {
        if (zIsDepth) {
            xAxisReversed[view] = 0;
            yAxisReversed[view] = 1;
        } else {
            xAxisReversed[view] = view == 0 ? 1 : 0;
            yAxisReversed[view] = view >= 3 ? 1 : 0;
        }
    }
}

bool OpGrid::toggleDepthMode(int view)
{
    setDepthMode(zIsDepth ? 2 : 1);
    for (int g = 0; g < geometryCount; ++g) {
        if (GridGeometry* geometry = getGeometry(g))
            geometry->flipDepthSign();
        if (inactiveLoaded)
            if (GridGeometry* geometry = getGeometry(g, true))
                geometry->flipDepthSign();
    }
    computeExtents();
    computeLabelRange();
    computeDisplayBox();
    return refreshZoneZ(view);
}

void OpGrid::applyElevationToGeometry(bool inactiveList)
{
    if (zIsDepth || geometryCount <= 0)
        return;
    for (int g = 0; g < geometryCount; ++g)
        if (GridGeometry* geometry = getGeometry(g, inactiveList))
            geometry->flipDepthSign();
}

double OpGrid::zOffsetStep() const
{
    const double step = (zMax - zMin) / 1000.0;
    return zIsDepth ? -step : step;
}

void OpGrid::computeDisplayBox()
{
    displayBox = {xMin, xMax, yMin, yMax, zMin, zMax};
    double spans[3] = {xMax - xMin, yMax - yMin, zMax - zMin};
    for (std::size_t axis = 0; axis < 3; ++axis)
        if (spans[axis] < 5e-6) {
            displayBox[2 * axis] -= 0.5;
            displayBox[2 * axis + 1] += 0.5;
            spans[axis] = 1.0;
        }
    const double dx = spans[0];
    const double dy = spans[1];
    const double dz = spans[2];
    proposedZScale = 1.0;
    double thickness = 0.0;
    if (dx > dy) {
        if (dy / dx < 0.3) {
            displayBox[2] -= dx * 0.25;
            displayBox[3] += dx * 0.25;
        }
        thickness = dz / dx;
    } else {
        if (dx / dy < 0.3) {
            displayBox[0] -= dy * 0.25;
            displayBox[1] += dy * 0.25;
        }
        thickness = dz / dy;
    }
    if (thickness < 0.5)
        proposedZScale = 0.6 / thickness;
}

void OpGrid::axisReversal(int view, bool& x, bool& y) const
{
    if (view == 7 || view == 8)
        view -= 6;
    if (view < 1 || view > 6)
        return;
    x = xAxisReversed[static_cast<std::size_t>(view - 1)] != 0;
    y = yAxisReversed[static_cast<std::size_t>(view - 1)] != 0;
}

void OpGrid::setXAxisReversed(int view, bool value)
{
    if (view == 7 || view == 8)
        view -= 6;
    if (view >= 1 && view <= 6)
        xAxisReversed[static_cast<std::size_t>(view - 1)] = value ? 1 : 0;
}

void OpGrid::setYAxisReversed(int view, bool value)
{
    if (view == 7 || view == 8)
        view -= 6;
    if (view >= 1 && view <= 6)
        yAxisReversed[static_cast<std::size_t>(view - 1)] = value ? 1 : 0;
}

std::pair<GridNodeCoordinates, GridNodeCoordinates> OpGrid::displayBoxCorners() const
{
    GridNodeCoordinates low;
    GridNodeCoordinates high;
    low.set(displayBox[0], displayBox[2], displayBox[4]);
    high.set(displayBox[1], displayBox[3], displayBox[5]);
    return {low, high};
}

bool OpGrid::extentsWithinBox(const GridNodeCoordinates& a, const GridNodeCoordinates& b) const
{
    double ax = 0.0, ay = 0.0, az = 0.0;
    double bx = 0.0, by = 0.0, bz = 0.0;
    a.getCartesian(ax, ay, az);
    b.getCartesian(bx, by, bz);
    const double margin =
        0.1 * std::max({std::fabs(bx - ax), std::fabs(by - ay), std::fabs(bz - az)});
    const auto inside = [margin](double low, double high, double v0, double v1) {
        const double lo = std::min(low, high) - margin;
        const double hi = std::max(low, high) + margin;
        return v0 >= lo && v1 <= hi;
    };
    return inside(ax, bx, xMin, xMax) && inside(ay, by, yMin, yMax) && inside(az, bz, zMin, zMax);
}

void OpGrid::writeDisplayBoxPoints(int zone, int firstPoint)
{
    ZQAppLock lock;
    const auto corners = displayBoxCorners();
    const float values[2][3] = {{corners.first.x, corners.first.y, corners.first.z},
                                {corners.second.x, corners.second.y, corners.second.z}};
    for (int v = 0; v < 3; ++v) {
        FieldData_s* ref = VexUtilDataValueGetWritableNativeRef(static_cast<VexEntIndex_t>(zone),
                                                                 static_cast<VexEntIndex_t>(v + 1));
        if (!ref)
            continue;
        const LgIndex_t count = VexUtilDataValueGetCountByRef(ref);
        for (int p = 0; p < 2; ++p) {
            const LgIndex_t position = firstPoint + p + 1;
            if (position >= 1 && position <= count)
                zonevalues::write(ref, &values[p][v], 1, position);
        }
    }
}

void OpGrid::writeExtentNodes(int zone, int firstPoint)
{
    writeDisplayBoxPoints(zone, firstPoint);
}

} // namespace vantrexzq
