#pragma once
// Line maps of entity curves, shared by the compared curves and the profile
// plots. The caller holds the engine lock.

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrexzq {

// A line map of the zone (variables 1 and 2), styled with "ST<style>" of the
// style set, named (with "(Matrix) " for alternating rows, then the fracture
// map of variables 3 and 4), active when the style shows the curve.
void createEntityLineMap(VexEntIndex_t zone, const std::string& name, int styleNumber, int styleSet, int sort,
                         bool alternating);
// Copies the last line map as the fracture map of variables 3 and 4.
VexEntIndex_t addFractureLineMap(const std::string& name);

} // namespace vantrexzq
