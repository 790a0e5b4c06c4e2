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

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

#include <map>
#include <vector>

namespace gridtest {

// An engine brick zone of the geometry's cells in the current data set (of
// `variables` variables): X, Y, Z at the nodes, every other variable one
// value per cell (the given values, else 0). The caller holds the engine
// lock; returns the zone number, 0 when refused.
inline int addBrickZone(vantrexzq::GridGeometry& geometry, const char* name, int variables,
                        const std::map<int, std::vector<double>>& cellValues = {})
{
    vantrexzq::HexCellPool& pool = geometry.cells();
    std::vector<std::int32_t> types(static_cast<std::size_t>(variables), FieldDataType_Float);
    std::vector<std::int32_t> locations(static_cast<std::size_t>(variables), ValueLocation_CellCentered);
    for (int v = 0; v < 3 && v < variables; ++v)
        locations[static_cast<std::size_t>(v)] = ValueLocation_Nodal;
    vantrex::toolbox::ArgList args;
    args.appendString("Name", name);
    args.appendInt("ZoneType", ZoneType_FEBrick);
    args.appendInt("IMax", static_cast<LgIndex_t>(pool.nodeCount()));
    args.appendInt("JMax", static_cast<LgIndex_t>(pool.cellCount()));
    args.appendInt("KMax", 0);
    args.appendArgArray("VarDataType", types.data());
    args.appendArgArray("ValueLocation", locations.data());
    if (!VexUtilDataSetAddZoneX(args.getRef()))
        return 0;
    const int zone = static_cast<int>(VexUtilDataSetGetNumZones());
    NodeMap_s* nodes = VexUtilDataNodeGetWritableRef(zone);
    for (std::uint32_t c = 0; c < pool.cellCount(); ++c)
        for (int corner = 0; corner < 8; ++corner)
            VexUtilDataNodeSetByRef(nodes, static_cast<LgIndex_t>(c + 1), corner + 1,
                                    static_cast<LgIndex_t>(pool.cell(c).getCornerIndex(corner)) + 1);
    for (int v = 1; v <= 3 && v <= variables; ++v) {
        FieldData_s* field = VexUtilDataValueGetWritableNativeRef(zone, v);
        for (std::uint32_t n = 0; n < pool.nodeCount(); ++n) {
            const vantrexzq::HexNode node = pool.node(n);
            VexUtilDataValueSetByRef(field, static_cast<LgIndex_t>(n + 1), v == 1 ? node.x() : v == 2 ? node.y() : node.z());
        }
    }
    for (const auto& [variable, values] : cellValues) {
        FieldData_s* field = VexUtilDataValueGetWritableNativeRef(zone, variable);
        for (std::size_t c = 0; c < values.size(); ++c)
            VexUtilDataValueSetByRef(field, static_cast<LgIndex_t>(c + 1), values[c]);
    }
    return zone;
}

} // namespace gridtest
