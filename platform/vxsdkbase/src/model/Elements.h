// The elements of a zone: the nodes of an element and the value index of its
// cell, and the volume cells of a zone with their corners in brick order.
//
// Ordered zones: element e (1-based) is cell (i, j, k) with i running
// fastest over the cells of each direction (one cell where a direction has
// one node); its corners are the lattice points of the cell, i fastest, and
// its cell-centred value sits at the index of its lowest corner.
// Finite-element zones: the element's nodes from the node map and its
// cell-centred value at e - 1.
#pragma once

#include <vxsdkbase/VexTypes.h>

namespace vx {

struct Zone;

// The 0-based nodes of an element (1-based) and its 0-based value index for
// cell-centred values: up to eight nodes; 0 for an element outside the zone.
int elementCorners(const Zone &zone, LgIndex_t element, LgIndex_t corners[8], LgIndex_t &cellIndex);

// Zones made of volume cells: ordered zones with more than one node in each
// of I, J and K, tetrahedron and brick zones.
bool hasVolumeCells(const Zone &zone);

// The corners of a volume cell: bricks (and ordered cells) in brick order,
// the bottom 0 1 2 3 counter-clockwise seen from above and the top 4 5 6 7
// above them (I- face 0 3 7 4, J- face 0 1 5 4, K- face 0 1 2 3);
// tetrahedra their four nodes. The count of corners (8 or 4), 0 for an
// element that is not a volume cell.
int volumeCellCorners(const Zone &zone, LgIndex_t element, LgIndex_t corners[8], LgIndex_t &cellIndex);

} // namespace vx
