#pragma once
// Engine zones of marked cell faces: four nodes and one quadrilateral per
// face marked in a per-slot face mask (bits 1 I-, 2 J-, 4 K-, 8 I+, 16 J+,
// 32 K+), the faces of a cell in ascending bit order and the cells in slot
// order. The caller holds the engine lock.

#include <zqgrid/zqgrid_export.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vantrexzq {

class CellKeyMap;
class GridGeometry;

// The four corners that draw a face; axis 0 in space, 1 to 3 on an I, J or
// K plane, where a face across the plane's axis is drawn as the edge it has
// on the plane. False when the face is not drawn there.
ZQGRID_EXPORT bool faceCorners(int face, int axis, std::array<int, 4>& corners);

// The corners of every marked face of a cell as the next four zone nodes
// (X, Y, Z Cartesian; R and THETA as stored on a radial owner); the number
// of nodes written.
ZQGRID_EXPORT int fillFaceZoneNodes(GridGeometry& geometry, int zone, const std::vector<std::int16_t>& masks);
// The zone's node map becomes 1, 2, ..., count (element e on nodes 4e - 3
// to 4e).
ZQGRID_EXPORT void setSequentialNodeMap(int zone, int count);
// Per marked face the next element's "WELL/CELL" (the cell's number of the
// porosity - 1), "I", "J", "K"; the element count.
ZQGRID_EXPORT int fillFaceZoneCellVariables(GridGeometry& geometry, int zone, const std::vector<std::int16_t>& masks,
                                            int porosity);
// Element e (0-based) -> packed I, J, K read from the zone's variables 5,
// 6, 7; false when one of them is missing.
ZQGRID_EXPORT bool mapElementsToCellKeys(int zone, CellKeyMap& keys);
// Clears the drawn mark (64) of every connection face of the geometry.
ZQGRID_EXPORT void clearFaceMarks(GridGeometry& geometry);

} // namespace vantrexzq
