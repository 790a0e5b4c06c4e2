// Which zones are shown in a grid frame, full copies of the grid zones for
// the slice builder, and the "BLANK" variable of the cells picked with a
// polygon.
#include <zqgrid/OpGrid.h>

#include <zqgrid/CompanionVariableRegistry.h>
#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridPlotOptionsInterface.h>

#include "ZoneValueAccess.h"

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

#include <set>
#include <stdexcept>

namespace vantrexzq {

using vantrex::toolbox::ArgList;
using vantrex::toolbox::Set;

namespace {

constexpr int kPlotKind3D = 11;
constexpr VexEntIndex_t kBlankVariable = 8;

} // namespace

bool OpGrid::isZoneShown(int geometry, int frame, int porosity, bool inactive) const
{
    if (geometry < 0 || static_cast<std::size_t>(geometry) >= geometryEnabled.size())
        throw std::out_of_range("no geometry bit at this index");
    if (!geometryEnabled[static_cast<std::size_t>(geometry)] || (inactive && !showInactive))
        return false;
    return porosity == porosityMask || (porosityMask == 3 && porosity == frame);
}

void OpGrid::updateActiveZones(int frame, bool planeSelectionOnly)
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    const GridPlotOptionsInterface* options = gridPlotOptions();
    const bool multiFrame = options && options->isMultiFrame();
    const ArbSliceManager::SliceList& slices = arbSlices.getSlices();
    Set on;
    Set off;
    const int zones = getZoneCount();
    for (int z = 1; z <= zones; ++z) {
        const ZoneTag tag = getZoneTag(z);
        if (tag.zoneType == ZoneKindArbitrarySlice) {
            bool shown = isZoneShown(tag.gridNumber, frame, tag.dualPorosity, tag.inactive);
            if (shown && frame > 1 && porosityMask != 3)
                shown = multiFrame;
            const bool displayed = tag.dataId >= 0 && static_cast<std::size_t>(tag.dataId) < slices.size()
                                && slices[static_cast<std::size_t>(tag.dataId)]->shown != 0;
            (displayed && shown ? on : off).add(z);
            continue;
        }
        if (tag.zoneType != ZoneKindGrid && tag.zoneType != ZoneKindFault)
            continue;
        if (!isZoneShown(tag.gridNumber, frame, tag.dualPorosity, tag.inactive))
            off.add(z);
        else if (planeSelectionOnly)
            (isGeometrySelected(tag.gridNumber) ? on : off).add(z);
        else
            on.add(z);
    }
    if (!off.isEmpty())
        VexUtilFieldMapSetActive(off.getRef(), AssignOp_MinusEquals);
    if (!on.isEmpty())
        VexUtilFieldMapSetActive(on.getRef(), AssignOp_PlusEquals);
}

void OpGrid::addZoneCopies(int porosity, Set& newZones)
{
    ZQAppLock lock;
    VexEntIndex_t zones = 0;
    VexEntIndex_t variables = 0;
    VexUtilDataSetGetInfo(nullptr, &zones, &variables);

    // The variables the copies share with their source zones.
    GridControllerInterface& controller = getController();
    std::set<int> shared;
    for (int v = 1; v <= getFixedVariableCount(); ++v)
        shared.insert(v);
    if (companionVariables)
        shared.insert(companionVariables->getCompanionSet().begin(), companionVariables->getCompanionSet().end());
    std::vector<std::string> inUse;
    controller.listVariablesInUse(inUse);
    const ColumnStatisticSettings& columns = controller.getColumnStatistics();
    const ValueBlankingSettings& blanking = controller.getValueBlanking();
    const bool columnSources = !blanking.sliceFlag && !controller.getDeltaSettings().timeDelta
                            && (columns.kSum[0] || columns.kSum[1] || columns.kAverage);
    for (const std::string& name : inUse) {
        const VexEntIndex_t number = VexUtilVarGetNumByName(name.c_str());
        if (number <= 0)
            continue;
        shared.insert(static_cast<int>(number));
        if (columnSources)
            shared.insert(static_cast<int>(number) - (gridVariableCount + derivedVariableCount));
    }
    bool blankingConditions = false;
    for (std::size_t c = 0; c < 6; ++c)
        blankingConditions = blankingConditions || blanking.conditions[c].on;
    if (blanking.on && blankingConditions)
        for (const ValueBlankingCondition& condition : blanking.conditions)
            if (condition.on) {
                shared.insert(condition.variableA);
                shared.insert(condition.variableB);
            }

    VexEntIndex_t next = zones;
    for (VexEntIndex_t m = 1; m <= zones; ++m) {
        const ZoneTag& tag = zoneKinds.at(static_cast<std::size_t>(m - 1));
        if (tag.zoneType != ZoneKindGrid || tag.inactive || (tag.dualPorosity != porosity && porosity != 3))
            continue;
        LgIndex_t iMax = 0;
        LgIndex_t jMax = 0;
        LgIndex_t kMax = 0;
        VexUtilZoneGetInfo(m, &iMax, &jMax, &kMax, nullptr, nullptr, nullptr, nullptr);
        std::vector<std::int32_t> types(static_cast<std::size_t>(variables));
        std::vector<std::int32_t> locations(static_cast<std::size_t>(variables));
        for (VexEntIndex_t v = 1; v <= variables; ++v) {
            types[static_cast<std::size_t>(v - 1)] = VexUtilDataValueGetType(m, v);
            locations[static_cast<std::size_t>(v - 1)] = VexUtilDataValueGetLocation(m, v);
        }
        ArgList args;
        args.appendString("Name", zoneName(m));
        args.appendInt("ZoneType", VexUtilZoneGetType(m));
        args.appendInt("IMax", iMax);
        args.appendInt("JMax", jMax);
        args.appendInt("KMax", kMax);
        args.appendInt("DeferVarCreation", 1);
        args.appendInt("BuildZoneOptInfo", 0);
        args.appendInt("FaceNeighborMode", VexUtilDataFaceNbrGetModeByRef(VexUtilDataFaceNbrGetReadableRef(m)));
        args.appendInt("ConnectShareZone", static_cast<LgIndex_t>(m));
        args.appendArgArray("ValueLocation", locations.data());
        args.appendArgArray("VarDataType", types.data());
        if (VexUtilDataSetAddZoneX(args.getRef()) != TRUE)
            continue;
        ++next;
        newZones.add(static_cast<LgIndex_t>(next));
        for (const int v : shared)
            if (v > 0)
                VexUtilDataValueShare(m, next, static_cast<VexEntIndex_t>(v));
    }
    VexUtilFieldMapSetActive(newZones.getRef(), AssignOp_Equals);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(newZones.getRef()));
}

void OpGrid::blankByPolygon(int geometryId, int cornerRule, int side)
{
    ZQAppLock lock;
    const std::function<bool(double, double)> inside = getController().readPolygon(geometryId);
    if (!inside || geometryCount == 0)
        return;
    int marked = 0;
    for (int g = 0; g < geometryCount; ++g) {
        if (GridGeometry* geometry = getGeometry(g))
            marked += geometry->flagCellsByPolygon(inside, cornerRule, side);
        if (inactiveLoaded)
            if (GridGeometry* geometry = getGeometry(g, true))
                marked += geometry->flagCellsByPolygon(inside, cornerRule, side);
    }
    if (marked > 0)
        writeBlankVariable((getController().getValueBlanking().mode & 7) == 0);
}

bool OpGrid::clearPolygonBlanking()
{
    bool any = false;
    for (int g = 0; g < geometryCount; ++g) {
        if (GridGeometry* geometry = getGeometry(g))
            any = geometry->clearCellFlags() || any;
        if (inactiveLoaded)
            if (GridGeometry* geometry = getGeometry(g, true))
                any = geometry->clearCellFlags() || any;
    }
    return any;
}

void OpGrid::writeBlankVariable(bool writeZeros)
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE || VexUtilDataSetGetNumZones() < 1)
        return;
    const bool threeD = getController().getCurrentPlotKind() == kPlotKind3D;
    const ZoneType_e first = VexUtilZoneGetType(1);
    if (!((first == ZoneType_FEBrick && threeD) || (first == ZoneType_FEQuad && !threeD)))
        return;
    writeBlanking(-1, [&](GridGeometry& geometry, int zone, int porosity) {
        if (threeD)
            geometry.writeBlankByFlags(zone, porosity, writeZeros);
        else
            geometry.writePlaneBlankByFlags(zone, porosity);
    });
}

void OpGrid::clearBlankVariable()
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    Set zones;
    const int zoneTotal = getZoneCount();
    for (int z = 1; z <= zoneTotal; ++z) {
        int index = -1;
        int porosity = 1;
        bool inactive = false;
        if (!findInactiveZone(zoneName(static_cast<VexEntIndex_t>(z)), 3, index, porosity, inactive))
            continue;
        LgIndex_t iMax = 0;
        LgIndex_t jMax = 0;
        LgIndex_t kMax = 0;
        VexUtilZoneGetIJK(static_cast<VexEntIndex_t>(z), &iMax, &jMax, &kMax);
        zonevalues::writeZone(static_cast<VexEntIndex_t>(z), kBlankVariable,
                              std::vector<float>(static_cast<std::size_t>(std::max<LgIndex_t>(jMax, 0)), 0.0f));
        zones.add(z);
    }
    if (!zones.isEmpty())
        notifyVariablesAltered(zones, Set(kBlankVariable));
}

} // namespace vantrexzq
