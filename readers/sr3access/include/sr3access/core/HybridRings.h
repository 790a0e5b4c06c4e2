#pragma once
// The rings of a hybrid refinement: nested rectangles around a well that runs
// through one parent block, sized from the refinement's own block widths or
// from a radial spacing rule driven by the well radius.

#include <sr3access/sr3access_export.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SR3Core {

// The ring widths of `rings` rings around a well of radius `wellRadius` in a
// parent block of extents b and c (the first width includes the radius).
// Returns false and leaves `widths` alone when the rule gives up; raises the
// "ALPHAI must exceed 1.0 ..." SR3Exception naming `parentBlock` when the
// spacing ratio is too small.
SR3ACCESS_EXPORT bool hybridRingWidths(int32_t parentBlock, uint32_t rings, double wellRadius, double b, double c,
                                       std::vector<double>& widths);

struct RingRectangles {
    // (rings x 4) points per level, levels 0 ... layers: the three
    // coordinates of each point, in the order (a+, b-), (a+, b+), (a-, b+),
    // (a-, b-) with the rings innermost first inside each of the four runs.
    std::vector<double> first, second, level;
};

// Rectangles of the rings in [a0, a1] x [b0, b1] (the outermost ring reaches
// the edges), at levels from e0 to e1 spaced by the layer thicknesses.
SR3ACCESS_EXPORT RingRectangles hybridRingRectangles(double a0, double a1, double b0, double b1, double e0,
                                                     double e1, const std::vector<double>& widths,
                                                     const std::vector<double>& thicknesses);

} // namespace SR3Core
