#pragma once
// Line-map and data-set steps shared by the XY plots of this library. The
// caller holds the engine lock.

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace vantrexzq {
namespace plotmaps {

// A new active line map of the zone with the X and Y variables, sorted by
// the independent variable, bar charts off; its number.
VexEntIndex_t createLineMap(VexEntIndex_t zone, VexEntIndex_t xVar, VexEntIndex_t yVar);
void setAssignment(VexEntIndex_t map, const char* attribute, double value);
void setName(VexEntIndex_t map, const std::string& name);
// A new data set of the current frame with the variable names.
bool createDataSet(const std::string& title, const std::vector<std::string>& names);
// An ordered zone of iMax points with the data type for every variable;
// its number, 0 when the engine refused it.
VexEntIndex_t addOrderedZone(const std::string& name, LgIndex_t iMax, FieldDataType_e type);
// A text at (5, 50) in frame units, height 5, in the current frame.
void addFrameText(const std::string& text);

} // namespace plotmaps
} // namespace vantrexzq
