// The bubble, stamp and well zones each grid frame shows: bubbles and
// stamps in frame 1 only, well zones of the frame's porosity (and of the
// other porosity when the wells of both are asked for).
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>

namespace vantrexzq {

namespace {

constexpr int kFramesKeepZones = 150;

bool isOverlayZoneKind(int kind)
{
    return kind == ZoneKindWellFirst || kind == ZoneKindWellLast || kind == ZoneKindBubble || kind == ZoneKindStamp
           || isWellNodeZoneKind(kind);
}

// The zone is active in frame n, by the rules of activateFrameZones.
bool zoneShown(int kind, int dualPorosity, int dataId, int frame, int porosity, bool frameOwnsZones,
               bool showBubbles, bool stampsShown, int dualWellOption)
{
    if (!frameOwnsZones)
        return false;
    if ((showBubbles || stampsShown) && frame == 1 && (kind == 4 || (kind >= 15 && kind <= 18)) && dataId < 5)
        return false;
    if (kind == ZoneKindBubble || kind == ZoneKindStamp)
        return dualPorosity == porosity
               && ((showBubbles && kind == ZoneKindBubble) || (stampsShown && kind == ZoneKindStamp)) && frame == 1;
    if ((porosity == 1 && (kind == 11 || kind == 15)) || (porosity == 2 && (kind == 12 || kind == 16)))
        return true;
    if (dualWellOption != 2)
        return false;
    return (porosity == 1 && (kind == 14 || kind == 18)) || (porosity == 2 && (kind == 13 || kind == 17));
}

} // namespace

void GridData::activateFrameZones(int frame)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    ZQAppLock lock;
    if (!frames->activateFrame(frame) || VexUtilDataSetIsAvailable() != TRUE)
        return;
    const bool stampsShown = showStamps && appPlotKind() == kPlotKind3D;
    const bool keepOwnZones = frames->getOption(kFramesKeepZones) != 0 || isCompareActive();
    int porosity = effectivePorosityChoice();
    bool frameOwnsZones = true;
    if (porosity == 3)
        porosity = frame == 1 ? 1 : 2;
    else
        frameOwnsZones = frame <= 1 || keepOwnZones;

    vantrex::toolbox::Set shown;
    vantrex::toolbox::Set hidden;
    const LgIndex_t zoneCount = VexUtilDataSetGetNumZones();
    for (LgIndex_t zone = 1; zone <= zoneCount; ++zone) {
        int dualPorosity = 0;
        int dataId = 0;
        const int kind = readZoneTypeTag(static_cast<VexEntIndex_t>(zone), &dualPorosity, &dataId);
        if (!isOverlayZoneKind(kind))
            continue;
        if (zoneShown(kind, dualPorosity, dataId, frame, porosity, frameOwnsZones, showBubbles, stampsShown,
                      dualWellOption))
            shown.add(zone);
        else
            hidden.add(zone);
    }
    if (!shown.isEmpty())
        VexUtilFieldMapSetActive(shown.getRef(), AssignOp_PlusEquals);
    if (!hidden.isEmpty())
        VexUtilFieldMapSetActive(hidden.getRef(), AssignOp_MinusEquals);
}

} // namespace vantrexzq
