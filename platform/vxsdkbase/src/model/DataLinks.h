// Where the data model meets the plot maps of the frames that show a data
// set. The data operations call the notices after the model is settled;
// the queries answer the zone side of the field maps (model/MapsData.cpp).
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <set>
#include <vector>

namespace vx {

struct DataSet;
struct Frame;

// A data set, possibly holding zones already, now shows in the frame
// (replacing any earlier one).
void dataSetAttached(Frame &frame, bool resetStyles);
// Zones first .. first + count - 1 were appended.
void zonesAdded(DataSet &dataSet, VexEntIndex_t first, VexEntIndex_t count);
// Zone was replaced in place (same number, new size or type).
void zoneReplaced(DataSet &dataSet, VexEntIndex_t zone);
// Zones with these numbers (before the deletion, ascending) were deleted.
void zonesDeleted(DataSet &dataSet, const std::vector<VexEntIndex_t> &deleted);
// Variables first .. first + count - 1 were appended.
void varsAdded(DataSet &dataSet, VexEntIndex_t first, VexEntIndex_t count);
// Variables with these numbers (before the deletion, ascending) were deleted.
void varsDeleted(DataSet &dataSet, const std::vector<VexEntIndex_t> &deleted);
// The frame's current solution time changed.
void solutionTimeChanged(Frame &frame);

// The zones shown in the frame's active field maps.
std::set<LgIndex_t> activeZones(const Frame &frame);
// The field map that shows the zone in the frame, 0 for none.
VexEntIndex_t fieldMapOfZone(const Frame &frame, VexEntIndex_t zone);

} // namespace vx
