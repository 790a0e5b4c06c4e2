// Grids of the well, slice and feature-plot tests: brick lattices in a test
// grid, and engine brick zones of a geometry with chosen cell values.
#pragma once

#include "GeometryFixtures.h"

#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/GridGeometry.h>

namespace gridtest {

// The main geometry of the grid as a lattice of ni x nj x nk cells spaced dx,
// dy, dz from the origin.
inline void buildGrid(TestGrid& grid, int ni, int nj, int nk, double dx = 1.0, double dy = 1.0, double dz = 1.0)
{
    buildGeometryLattice(*grid.getOrCreateGeometry(0), ni, nj, nk, 0.0, 0.0, 0.0, dx, dy, dz);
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
