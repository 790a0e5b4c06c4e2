// Geometries of the tests and benchmarks: lattices of cells built straight
// into a GridGeometry with its cell map.
#pragma once

#include <zqgrid/GridGeometry.h>

#include <cstdint>

namespace gridtest {

// An ni x nj x nk block of active cells over shared lattice nodes at
// (x0 + dx i, y0 + dy j, z0 + dz k), added in slot order with their
// neighbour flags, into the geometry.
inline vantrexzq::GridGeometry* buildGeometryLattice(vantrexzq::GridGeometry& geometry, int ni, int nj, int nk,
                                             double x0 = 0, double y0 = 0, double z0 = 0, double dx = 1,
                                             double dy = 1, double dz = 1)
{
    using namespace vantrexzq;
    geometry.setDimensions(ni, nj, nk);
    geometry.initializeLayerMap();
    HexCellPool& pool = geometry.cells();
    for (int k = 0; k <= nk; ++k)
        for (int j = 0; j <= nj; ++j)
            for (int i = 0; i <= ni; ++i)
                pool.addNode(x0 + dx * i, y0 + dy * j, z0 + dz * k);
    static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int k = 1; k <= nk; ++k)
        for (int j = 1; j <= nj; ++j)
            for (int i = 1; i <= ni; ++i) {
                HexCell cell = geometry.addCell(i, j, k);
                for (int c = 0; c < 8; ++c) {
                    const int a = i - 1 + offsets[c][0];
                    const int b = j - 1 + offsets[c][1];
                    const int d = k - 1 + offsets[c][2];
                    cell.setCorner(c, pool.node(std::uint32_t(a + (ni + 1) * (b + (nj + 1) * d))));
                }
                cell.setLinkFlags(std::uint8_t((i > 1 ? 1 : 0) | (i < ni ? 2 : 0) | (j > 1 ? 4 : 0)
                                               | (j < nj ? 8 : 0) | (k > 1 ? 16 : 0) | (k < nk ? 32 : 0)));
            }
    geometry.countCells();
    return &geometry;
}

} // namespace gridtest
