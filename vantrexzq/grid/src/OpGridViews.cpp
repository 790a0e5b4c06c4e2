// The grid in its views: the characteristic size of the grid in a view, the
// 2D and 3D axis ranges fitted to it, and the cylindrical marking of a
// radial grid's nodes.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridPlotOptionsInterface.h>
#include <zqgrid/NodeCoordinates.h>

#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

int directionOfView(int view)
{
    return view <= 3 ? view : (view - 4) % 3 + 1;
}

void widen(double& low, double& high)
{
    const double margin = (high - low) * 0.025;
    low -= margin;
    high += margin;
}

} // namespace

double OpGrid::getViewExtent(int view) const
{
    if (view < 4 || view > 6) {
        if (directionOfView(view) == 3)
            return ((yMax - yMin) + (xMax - xMin)) * 0.5;
        return zMax - zMin;
    }
    int largest[3] = {0, 0, 0};
    for (int g = 0; g < geometryCount; ++g)
        if (const GridGeometry* geometry = getGeometry(g))
            for (int axis = 0; axis < 3; ++axis)
                largest[axis] = std::max(largest[axis], geometry->getDimension(axis + 1));
    if (view == 6)
        return std::max(largest[0], largest[1]);
    if (view == 5)
        return std::max(largest[0], largest[2]);
    return std::max(largest[1], largest[2]);
}

void OpGrid::fit2DAxesToView(int view, bool labelRange)
{
    double verticalLow = labelRange ? labelZMin : zMin;
    double verticalHigh = labelRange ? labelZMax : zMax;
    int ni = 0, nj = 0, nk = 0;
    if (view >= 4 && view <= 6) {
        if (const std::shared_ptr<LgrMap> state = getPlaneState(directionOfView(view) - 1))
            for (int g = 0; g < state->getEntryCount() && g < geometryCount; ++g)
                if (state->entries[static_cast<std::size_t>(g)].active) {
                    getDimensions(g, &ni, &nj, &nk);
                    break;
                }
    }
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian2D)
        return;
    VexUtilRedraw(TRUE);
    widen(verticalLow, verticalHigh);
    double horizontalLow = 0.0;
    double horizontalHigh = 0.0;
    switch (view) {
    case 1:
        horizontalLow = yMin, horizontalHigh = yMax;
        widen(horizontalLow, horizontalHigh);
        break;
    case 2:
        horizontalLow = xMin, horizontalHigh = xMax;
        widen(horizontalLow, horizontalHigh);
        break;
    case 3:
        horizontalLow = xMin, horizontalHigh = xMax;
        widen(horizontalLow, horizontalHigh);
        verticalLow = yMin, verticalHigh = yMax;
        widen(verticalLow, verticalHigh);
        break;
    case 4:
        horizontalLow = -1, horizontalHigh = nj + 1;
        verticalLow = -1, verticalHigh = nk + 1;
        break;
    case 5:
        horizontalLow = -1, horizontalHigh = ni + 1;
        verticalLow = -1, verticalHigh = nk + 1;
        break;
    case 6:
        horizontalLow = -1, horizontalHigh = ni + 1;
        verticalLow = -1, verticalHigh = nj + 1;
        break;
    case 7:
        horizontalLow = 0, horizontalHigh = 360;
        break;
    case 8:
        horizontalLow = 0;
        horizontalHigh = std::max({std::fabs(xMin), std::fabs(xMax), std::fabs(yMin), std::fabs(yMax)});
        break;
    default:
        break;
    }
    const int mode = view >= 3 && view <= 6 ? 2 : 0;
    const char fitted = fit2DAxisRangesToFrame(horizontalLow, horizontalHigh, verticalLow, verticalHigh, 1.0, mode);
    if (GridPlotOptionsInterface* options = gridPlotOptions()) {
        if (fitted == 'X')
            options->centre2DAxisRange('Y', verticalLow, verticalHigh);
        else
            options->centre2DAxisRange('X', horizontalLow, horizontalHigh);
    }
    set2DAxisGridAnchor('X', 0.0);
    set2DAxisGridAnchor('Y', 0.0);
    set2DAxisAutoGrid('X');
    set2DAxisAutoGrid('Y');
}

void OpGrid::fit3DAxesToExtents(bool labelRange)
{
    double ranges[3][2] = {{xMin, xMax}, {yMin, yMax}, {labelRange ? labelZMin : zMin, labelRange ? labelZMax : zMax}};
    for (auto& range : ranges)
        roundAxisRange(range[0], range[1]);
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return;
    VexUtilRedraw(TRUE);
    set3DAxisMode(2);
    const char axes[3] = {'X', 'Y', 'Z'};
    for (int axis = 0; axis < 3; ++axis)
        set3DAxisRange(axes[axis], ranges[axis][0], ranges[axis][1]);
    for (const char axis : axes)
        set3DAxisAutoGrid(axis);
}

void OpGrid::convertRadialNodes(bool inactive)
{
    if (!isRadial)
        return;
    for (int g = 0; g < geometryCount; ++g) {
        GridGeometry* geometry = getGeometry(g, inactive);
        if (!geometry)
            continue;
        HexCellPool& pool = geometry->cells();
        for (std::uint32_t n = 0; n < pool.nodeCount(); ++n) {
            HexNode node = pool.node(n);
            double x = node.x();
            double y = node.y();
            if (node.isCylindrical()) {
                const double t = -node.y() / kDegreesPerRadian;
                x = node.x() * std::cos(t);
                y = node.x() * std::sin(t);
            }
            node.setCartesian(x, y, double(node.z()));
            node.setCylindricalFlag(true);
        }
    }
}

} // namespace vantrexzq
