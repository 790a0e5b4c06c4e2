// The refinement order of a grid's geometries: depth-first along the
// refinement tree, with nesting levels and the refinement list's positions.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>

#include <functional>

namespace vantrexzq {

void OpGrid::rebuildRefinementOrder()
{
    if (geometryCount == 0)
        return;
    const std::size_t count = static_cast<std::size_t>(geometryCount);
    geometryOrder.assign(count, 0);
    geometryDepth.assign(count, 0);
    geometryDisplayPosition.assign(count, 0);
    std::size_t position = 0;
    int depth = 0;
    // Every geometry whose parent is the visited one takes the next position,
    // its own children before the scan goes on.
    const std::function<void(const GridGeometry*)> visitChildren = [&](const GridGeometry* parent) {
        ++depth;
        for (int index = 1; index < geometryCount; ++index) {
            const GridGeometry* geometry = getGeometry(index);
            if (!geometry || geometry->getParent() != parent || ++position >= count)
                continue;
            geometryOrder[position] = index;
            geometryDepth[position] = depth;
            visitChildren(geometry);
        }
        --depth;
    };
    visitChildren(getGeometry(0));
    geometryDisplayPosition[0] = 1;
}

} // namespace vantrexzq
