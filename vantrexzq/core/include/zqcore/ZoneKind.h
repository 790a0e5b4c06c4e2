#pragma once
// The kinds of the zones the program makes, as their zone tag's zone type
// ("ZqZoneType", see Zones.h) records them. The grid zones come first in a
// data set and every other kind after them; a zone without a tag reads back
// as ZoneKindUntagged.

namespace vantrexzq {

enum ZoneKind : int {
    ZoneKindUntagged = 0,
    // One per geometry, porosity and activity: "MATRX:"/"FRACT:" + the
    // geometry's name, "_INACT" at the end for inactive cells.
    ZoneKindGrid = 1,
    // The shell around the grid ("BND_MATRIX", "BND_FRACTURE").
    ZoneKindBoundary = 2,
    // Well zones; their "WELL/CELL" value is the signed well number.
    ZoneKindWellFirst = 3,
    ZoneKindWellLast = 4,
    // Non-neighbour connections ("NNC_UP_"/"NNC_DN_" + the geometry's name);
    // the data id is 1 upward, 2 downward.
    ZoneKindConnection = 5,
    ZoneKindArbitrarySlice = 6,
    ZoneKindBubble = 7,
    ZoneKindFault = 8,
    // "STREAMLINES%d"; the grid number is the streamline set.
    ZoneKindStreamline = 9,
    ZoneKindStamp = 10,
    // Well-node zones; their "WELL/CELL" value is the signed well number.
    ZoneKindWellNodeFirst = 11,
    ZoneKindWellNodeLast = 18,
};

constexpr bool isWellZoneKind(int kind)
{
    return kind >= ZoneKindWellFirst && kind <= ZoneKindWellLast;
}

constexpr bool isWellNodeZoneKind(int kind)
{
    return kind >= ZoneKindWellNodeFirst && kind <= ZoneKindWellNodeLast;
}

} // namespace vantrexzq
