// The cell search indexes of a grid's geometries and the point lookup over
// them.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>

namespace vantrexzq {

void OpGrid::buildCellSearchIndex()
{
    cellSearchIndexes.resize(static_cast<std::size_t>(geometryCount));
    for (int g = 0; g < geometryCount; ++g)
        if (GridGeometry* geometry = getGeometry(g))
            cellSearchIndexes[static_cast<std::size_t>(g)].build(geometry->cells(), geometry->getDimension(1),
                                                                 geometry->getDimension(2),
                                                                 geometry->getDimension(3));
}

void OpGrid::releaseCellSearchIndex()
{
    for (CellSearchIndex& index : cellSearchIndexes)
        index.releaseLinks();
}

const CellSearchIndex* OpGrid::getCellSearchIndex(int geometry) const
{
    return geometry >= 0 && static_cast<std::size_t>(geometry) < cellSearchIndexes.size()
               ? &cellSearchIndexes[static_cast<std::size_t>(geometry)]
               : nullptr;
}

HexCell OpGrid::findCellAt(double x, double y, double z, int& geometryIndex)
{
    const int last = std::min(geometryCount, static_cast<int>(cellSearchIndexes.size()));
    for (int g = last - 1; g >= 0; --g) {
        GridGeometry* geometry = getGeometry(g);
        if (!geometry)
            continue;
        if (const HexCell cell = cellSearchIndexes[static_cast<std::size_t>(g)].findCell(geometry->cells(), x, y, z)) {
            geometryIndex = g;
            return cell;
        }
    }
    geometryIndex = -1;
    return HexCell();
}

} // namespace vantrexzq
