#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>
#include <zqgrid/LgrDefinition.h>

namespace vantrexzq {

GridGeometry::GridGeometry() = default;

GridGeometry::GridGeometry(GridOwnerInterface& grid, const LgrDefinition& refinement) : owner(&grid)
{
    setName(refinement.name);
    setParentName(refinement.parentName);
    parent = grid.findGeometryByName(refinement.parentName);
    setParentBox(refinement.i1, refinement.i2, refinement.j1, refinement.j2, refinement.k1, refinement.k2);
    setDimensions(refinement.nx, refinement.ny, refinement.nz);
    initializeLayerMap();
}

GridGeometry::~GridGeometry() = default;

void GridGeometry::setName(const std::string& value)
{
    if (!value.empty())
        name = value;
}

void GridGeometry::setParentName(const std::string& value)
{
    if (!value.empty())
        parentName = value;
}

void GridGeometry::setDimensions(std::int32_t cellsI, std::int32_t cellsJ, std::int32_t cellsK)
{
    ni = cellsI;
    nj = cellsJ;
    nk = cellsK;
    setDisplayBox(1, ni, 1, nj, 1, nk);
}

void GridGeometry::getDimensions(std::int32_t& cellsI, std::int32_t& cellsJ, std::int32_t& cellsK) const
{
    cellsI = ni;
    cellsJ = nj;
    cellsK = nk;
}

std::int32_t GridGeometry::getDimension(int axis) const
{
    switch (axis) {
    case 1:
        return ni;
    case 2:
        return nj;
    case 3:
        return nk;
    default:
        return 0;
    }
}

void GridGeometry::releaseContents()
{
    pool.clear();
    pool.shrinkToFit();
}

} // namespace vantrexzq
