// Grids of the tests: geometries of brick cells with their cell map, and a
// test grid holding them.
#pragma once

#include "CellFixtures.h"
#include "TestGrid.h"

#include <zqgrid/GridGeometry.h>

namespace gridtest {

// An ni x nj x nk block of active cells over shared lattice nodes from the
// origin (x0, y0, z0), spaced dx, dy, dz, entered in the geometry's cell map
// (K, then J, then I fastest).
inline void buildGeometry(vantrexzq::GridGeometry& geometry, int ni, int nj, int nk, double dx = 1.0,
                          double dy = 1.0, double dz = 1.0, double x0 = 0.0, double y0 = 0.0, double z0 = 0.0)
{
    geometry.setDimensions(ni, nj, nk);
    geometry.initializeLayerMap();
    vantrexzq::HexCellPool& pool = geometry.cells();
    const std::uint32_t firstNode = pool.nodeCount();
    for (int k = 0; k <= nk; ++k)
        for (int j = 0; j <= nj; ++j)
            for (int i = 0; i <= ni; ++i)
                pool.addNode(x0 + dx * i, y0 + dy * j, z0 + dz * k);
    const auto node = [&](int i, int j, int k) {
        return pool.node(firstNode + std::uint32_t(i + (ni + 1) * (j + (nj + 1) * k)));
    };
    for (int k = 0; k < nk; ++k)
        for (int j = 0; j < nj; ++j)
            for (int i = 0; i < ni; ++i) {
                vantrexzq::HexCell cell = geometry.addCell(i + 1, j + 1, k + 1);
                for (int n = 0; n < 8; ++n) {
                    const vantrexzq::Point3d d = unitCorner(n);
                    cell.setCorner(n, node(i + int(d.x), j + int(d.y), k + int(d.z)));
                }
            }
}

// A grid whose main geometry is such a block.
inline void buildGrid(TestGrid& grid, int ni, int nj, int nk, double dx = 1.0, double dy = 1.0, double dz = 1.0)
{
    buildGeometry(*grid.getOrCreateGeometry(0), ni, nj, nk, dx, dy, dz);
}

} // namespace gridtest
