// What the maps need of the frame's data set: zones, strands, names and
// value ranges.
#include "model/Maps.h"

#include "core/Engine.h"

namespace vx {

bool frameHasZones(const Frame &)
{
    return false;
}

bool frameHasDataSet(const Frame &)
{
    return false;
}

VexEntIndex_t frameZoneCount(const Frame &)
{
    return 0;
}

VexEntIndex_t frameVarCount(const Frame &)
{
    return 0;
}

void syncFieldMaps(Frame &frame)
{
    frame.maps.fieldMaps.clear();
    frame.maps.zoneFieldMap.clear();
    frame.maps.zoneKeys.clear();
}

bool fieldDataRange(Frame &, VexEntIndex_t, double &, double &)
{
    return false;
}

bool lineDataRange(Frame &, char, int32_t, double &, double &)
{
    return false;
}

std::string resolveLineMapName(const Frame &, VexEntIndex_t, const std::string &rawName)
{
    return rawName;
}

} // namespace vx
