// Tagging the cells along the path of one well, or only its node cells.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellNodes.h>

#include <algorithm>
#include <cstdlib>

namespace vantrexzq {

namespace {

// The node's own position, else its cell's centroid, else (0, 0, 0).
void nodePosition(const WellNode* node, double& x, double& y, double& z)
{
    if (!node || !node->getLocation(false, 0, x, y, z))
        x = y = z = 0.0;
}

void tagCell(HexCell cell, int value, bool coordinateWell)
{
    cell.addWellTag(value, coordinateWell);
}

} // namespace

void OpGrid::tagWellPathCells(const std::shared_ptr<WellNodes>& well, int tag, double step)
{
    if (!well)
        return;
    const double stepSquared = step * step;
    const bool coordinateWell = well->allNodesHavePosition();
    std::int32_t previousI = 0, previousJ = 0, previousK = 0, previousGrid = -1, previousSegment = -1;
    const WellNode* previous = nullptr;
    for (int n = 1; n < well->getNodeCount(); ++n) {
        const WellNode& node = *well->nodeAt(n);
        if (node.getI() <= 0) {
            previous = &node;
            continue;
        }
        HexCell cell = node.getCellHandle();
        if (cell && cell.getPrimaryWellTag() <= 0)
            tagCell(cell, tag, coordinateWell);
        if (node.getBranch() == previousSegment && previousI > 0) {
            const std::int32_t di = std::abs(node.getI() - previousI);
            const std::int32_t dj = std::abs(node.getJ() - previousJ);
            const std::int32_t dk = std::abs(node.getK() - previousK);
            bool segment = false;
            if (node.getGrid() == previousGrid) {
                if (di == 0 && dj == 0 && dk > 1) {
                    if (GridGeometry* geometry = getGeometry(node.getGrid())) {
                        const std::int32_t low = std::min(node.getK(), previousK);
                        const std::int32_t high = std::max(node.getK(), previousK);
                        for (std::int32_t k = low + 1; k < high; ++k) {
                            HexCell crossed = geometry->getCell(node.getI(), node.getJ(), k);
                            if (crossed && crossed.getPrimaryWellTag() == 0)
                                tagCell(crossed, -tag, coordinateWell);
                        }
                    }
                } else {
                    segment = di > 1 || dj > 1 || dk > 1;
                }
            } else {
                segment = true;
            }
            if (segment) {
                double xa = 0, ya = 0, za = 0, xb = 0, yb = 0, zb = 0;
                nodePosition(previous, xa, ya, za);
                nodePosition(&node, xb, yb, zb);
                tagSegmentCells(previous ? previous->getCellHandle() : HexCell(), cell, xa, ya, za, xb, yb, zb, -tag,
                                stepSquared);
            }
        }
        previousI = node.getI();
        previousJ = node.getJ();
        previousK = node.getK();
        previousGrid = node.getGrid();
        previousSegment = node.getBranch();
        previous = &node;
    }
}

void OpGrid::tagSegmentCells(HexCell cellA, HexCell cellB, double xA, double yA, double zA, double xB, double yB,
                             double zB, int tag, double stepSquared)
{
    for (;;) {
        const double dx = xA - xB, dy = yA - yB, dz = zA - zB;
        if (!(dx * dx + dy * dy + dz * dz > stepSquared))
            return;
        const double xM = (xA + xB) / 2, yM = (yA + yB) / 2, zM = (zA + zB) / 2;
        int geometry = -1;
        HexCell found = findCellAt(xM, yM, zM, geometry);
        if (found && found != cellA && found != cellB && found.getPrimaryWellTag() == 0)
            found.addWellTag(tag, false);
        if (found != cellA)
            tagSegmentCells(cellA, found, xA, yA, zA, xM, yM, zM, tag, stepSquared);
        if (found == cellB)
            return;
        cellA = found;
        xA = xM;
        yA = yM;
        zA = zM;
    }
}

void OpGrid::tagWellNodeCells(const std::shared_ptr<WellNodes>& well, int value)
{
    if (!well || well->getNodeCount() < 2)
        return;
    const bool coordinateWell = well->allNodesHavePosition();
    for (int n = 0; n < well->getNodeCount(); ++n)
        if (HexCell cell = well->nodeAt(n)->getCellHandle())
            tagCell(cell, value, coordinateWell);
}

void OpGrid::tagWellPathCellsByIndex(const std::shared_ptr<WellNodes>& well, int value)
{
    if (!well || well->getNodeCount() < 2)
        return;
    const bool coordinateWell = well->allNodesHavePosition();
    const WellNode& start = *well->nodeAt(1);
    std::int32_t previous[3] = {start.getI(), start.getJ(), start.getK()};
    std::int32_t previousGrid = start.getGrid();
    std::int32_t previousSegment = start.getBranch();
    for (int n = 2; n < well->getNodeCount(); ++n) {
        const WellNode& node = *well->nodeAt(n);
        if (node.getBranch() != previousSegment && previousSegment >= 0) {
            previous[0] = start.getI();
            previous[1] = start.getJ();
            previous[2] = start.getK();
            previousGrid = start.getGrid();
        }
        const std::int32_t current[3] = {node.getI(), node.getJ(), node.getK()};
        GridGeometry* geometry = node.getGrid() == previousGrid ? getGeometry(node.getGrid()) : nullptr;
        if (geometry) {
            const std::int32_t steps = std::max({std::abs(current[0] - previous[0]), std::abs(current[1] - previous[1]),
                                                 std::abs(current[2] - previous[2])});
            for (std::int32_t s = 1; steps > 1 && s < steps; ++s) {
                std::int32_t at[3];
                for (int a = 0; a < 3; ++a)
                    at[a] = static_cast<std::int32_t>(previous[a] + double(current[a] - previous[a]) * s / steps + 0.5);
                if (at[0] < 1 || at[1] < 1 || at[2] < 1)
                    continue;
                HexCell cell = geometry->getCell(at[0], at[1], at[2]);
                if (cell && cell.getPrimaryWellTag() == 0)
                    tagCell(cell, -value, coordinateWell);
            }
        }
        std::copy(current, current + 3, previous);
        previousGrid = node.getGrid();
        previousSegment = node.getBranch();
    }
}

} // namespace vantrexzq
