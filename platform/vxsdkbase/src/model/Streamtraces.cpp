#include "model/Streamtraces.h"

#include "core/Messages.h"
#include "model/DataLinks.h"
#include "model/DataSet.h"
#include "model/Elements.h"
#include "model/FrameStyle.h"
#include "model/Model.h"

namespace vx {
namespace {

bool isVolumeType(int type)
{
    return type == Streamtrace_VolumeLine || type == Streamtrace_VolumeRibbon || type == Streamtrace_VolumeRod;
}

// Zones a volume trace can run through.
bool traceable(const Zone &zone)
{
    return hasVolumeCells(zone) && zone.type != ZoneType_FETetra;
}

} // namespace

void vectorVariables(const Frame &frame, VexEntIndex_t out[3])
{
    static const char *const kPaths[3] = {"GlobalThreeDVector/UVar", "GlobalThreeDVector/VVar",
                                          "GlobalThreeDVector/WVar"};
    const DataSet *ds = frameDataSet(&frame);
    for (int k = 0; k < 3; ++k) {
        const auto v = static_cast<VexEntIndex_t>(frameNumber(frame, kPaths[k], -1, 0));
        out[k] = ds && v >= 1 && v <= ds->varCount() ? v : 0;
    }
}

bool canPlotVolumeStreamtraces(const Frame &frame)
{
    if (framePlotType(frame) != PlotType_Cartesian3D)
        return false;
    VexEntIndex_t vars[3];
    vectorVariables(frame, vars);
    if (!vars[0] || !vars[1] || !vars[2])
        return false;
    const DataSet *ds = frameDataSet(&frame);
    for (LgIndex_t number : activeZones(frame)) {
        const Zone *z = ds ? ds->zone(static_cast<VexEntIndex_t>(number)) : nullptr;
        if (z && traceable(*z))
            return true;
    }
    return false;
}

bool addStreamtrace(Frame &frame, const Vec3 &seed, VexUniqueID_t zone, LgIndex_t element)
{
    const int type = static_cast<int>(frameNumber(frame, "FrameSetup/Default3DStreamtrace/StreamType", -1, 0));
    if (!isVolumeType(type)) {
        setLastError("Stream traces of type " + std::to_string(type) +
                     " are not made here: only volume lines, ribbons and rods (types 2 to 4).");
        return false;
    }
    if (!canPlotVolumeStreamtraces(frame)) {
        setLastError("No volume stream trace can be placed: the frame needs 3D vector variables and a volume zone.");
        return false;
    }
    const Zone *z = findZone(zone);
    if (!z || !traceable(*z) || element < 1 || element > z->elementCount() ||
        !allFinite({seed.x, seed.y, seed.z})) {
        setLastError("The stream trace's seed is not in a volume zone's cell.");
        return false;
    }
    Streamtrace t;
    t.type = type;
    t.seed = seed;
    t.zone = zone;
    t.element = element;
    frame.streamtraces.traces.push_back(t);
    markDamaged(frame.page);
    return true;
}

} // namespace vx
