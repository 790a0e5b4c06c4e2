// The data side's default answers while no field-map model is attached:
// one field map per zone, every zone active, notices ignored.
#include "model/DataLinks.h"

#include "model/DataSet.h"
#include "model/Model.h"

namespace vx {

void dataSetAttached(Frame &, bool)
{
}

void zonesAdded(DataSet &, VexEntIndex_t, VexEntIndex_t)
{
}

void zoneReplaced(DataSet &, VexEntIndex_t)
{
}

void zonesDeleted(DataSet &, const std::vector<VexEntIndex_t> &)
{
}

void varsAdded(DataSet &, VexEntIndex_t, VexEntIndex_t)
{
}

void varsDeleted(DataSet &, const std::vector<VexEntIndex_t> &)
{
}

void solutionTimeChanged(Frame &)
{
}

std::set<LgIndex_t> activeZones(const Frame &frame)
{
    std::set<LgIndex_t> zones;
    if (const DataSet *ds = frameDataSet(&frame))
        for (VexEntIndex_t z = 1; z <= ds->zoneCount(); ++z)
            zones.insert(z);
    return zones;
}

VexEntIndex_t fieldMapOfZone(const Frame &frame, VexEntIndex_t zone)
{
    const DataSet *ds = frameDataSet(&frame);
    return ds && ds->zone(zone) ? zone : 0;
}

} // namespace vx
