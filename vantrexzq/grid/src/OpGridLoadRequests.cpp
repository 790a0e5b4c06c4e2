// Load requests of a grid's zones: value requests for every grid and fault
// zone (or the variables collected for later), their renewal after the
// engine released them, dropping loaded values, the column-statistic block
// with its requests, and the "CHILD" variable.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridDataRecord.h>

#include <zqgrid/CompanionVariableRegistry.h>
#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>

#include "LoadRequests.h"
#include "ZoneValueAccess.h"

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kPlotKind2D = 10;
constexpr int kPlotKind3D = 11;
constexpr VexEntIndex_t kChildVariable = 9;

} // namespace

void OpGrid::keepZoneKindsInStep()
{
    if (VexUtilDataSetIsAvailable() == TRUE)
        dataRecord->checkZoneCount(static_cast<int>(VexUtilDataSetGetNumZones()));
}

GridGeometry* OpGrid::zoneGeometry(const ZoneTag& tag) const
{
    if (tag.gridNumber < 0 || tag.gridNumber >= geometryCount)
        return nullptr;
    return getGeometry(tag.gridNumber, tag.inactive);
}

void OpGrid::registerAllZoneLoads(bool faultZonesOnly, bool collectOnly)
{
    ZQAppLock lock;
    keepZoneKindsInStep();
    const int zones = getZoneCount();
    for (int z = 1; z <= zones; ++z) {
        const ZoneTag tag = getZoneTag(z);
        const bool fault = tag.zoneType == ZoneKindFault;
        if (!fault && (faultZonesOnly || tag.zoneType != ZoneKindGrid))
            continue;
        if (!zoneGeometry(tag))
            continue;
        registerZoneLoads(z, tag.gridNumber, tag.inactive, fault, tag.dualPorosity, collectOnly);
        if (collectOnly)
            break;
    }
}

void OpGrid::registerZoneLoads(int zone, int geometryIndex, bool inactive, bool faultZone, int porosity,
                               bool collectOnly)
{
    ZQAppLock lock;
    pendingVariablesMade = true;
    const int fixed = getFixedVariableCount();
    const bool plane = getController().getCurrentPlotKind() == kPlotKind2D;
    for (int i = 0; i < dynamicVariableCount; ++i) {
        const int variable = fixed + i + 1;
        if (collectOnly) {
            pendingVariableSet.insert(variable);
            continue;
        }
        registerVariableLoad(zone, geometryIndex, inactive, faultZone, variable, i, 0, porosity);
        if (plane)
            registerCompanionLoad(zone, variable);
    }
    for (int i = 0; i < staticVariableCount; ++i) {
        const int variable = fixed + dynamicVariableCount + i + 1;
        if (collectOnly)
            pendingVariableSet.insert(variable);
        else
            registerVariableLoad(zone, geometryIndex, inactive, faultZone, variable, i, 1, porosity);
    }
}

void OpGrid::registerCompanionVariableLoad(int variable)
{
    if (!companionVariables)
        return;
    const int index = companionVariables->getVariableIndex(variable);
    const int kind = companionVariables->getVariableKind(variable);
    if (index == -1 || kind == 255)
        return;
    ZQAppLock lock;
    const int zones = getZoneCount();
    for (int z = 1; z <= zones; ++z) {
        const ZoneTag tag = getZoneTag(z);
        if (tag.zoneType != ZoneKindGrid && tag.zoneType != ZoneKindFault)
            continue;
        registerVariableLoad(z, tag.gridNumber, tag.inactive, tag.zoneType == ZoneKindFault, variable, index, kind,
                             tag.dualPorosity);
        if (kind == 0 && !tag.inactive)
            registerCompanionLoad(z, variable);
    }
}

void OpGrid::unloadVariableValues(int zone, int variable)
{
    VexUtilDataValueUnload(static_cast<VexEntIndex_t>(zone), static_cast<VexEntIndex_t>(variable));
    if (!companionVariables || !featuresAvailable())
        return;
    if (const int companion = companionVariables->getCompanion(variable))
        VexUtilDataValueUnload(static_cast<VexEntIndex_t>(zone), static_cast<VexEntIndex_t>(companion));
}

void OpGrid::unloadValuesOfRange(int first, int last, bool faultZonesOnly, Set& zones, Set& variables)
{
    if (last < first)
        return;
    ZQAppLock lock;
    keepZoneKindsInStep();
    const bool threeD = getController().getCurrentPlotKind() == kPlotKind3D;
    const int zoneTotal = getZoneCount();
    for (int z = 1; z <= zoneTotal; ++z) {
        const ZoneTag tag = getZoneTag(z);
        const bool kind = tag.zoneType == ZoneKindFault
                       || (!faultZonesOnly && (tag.zoneType == ZoneKindGrid || tag.zoneType == ZoneKindBoundary));
        if (!kind || tag.gridNumber < 0 || tag.gridNumber >= geometryCount || !getGeometry(tag.gridNumber))
            continue;
        if (!threeD && !isGeometrySelected(tag.gridNumber))
            continue;
        for (int v = first; v <= last; ++v) {
            unloadVariableValues(z, v);
            variables.add(v);
        }
        zones.add(z);
    }
}

void OpGrid::unloadDynamicValues(bool faultZonesOnly, Set& zones, Set& variables)
{
    const int fixed = getFixedVariableCount();
    unloadValuesOfRange(fixed + 1, fixed + dynamicVariableCount, faultZonesOnly, zones, variables);
}

void OpGrid::unloadStaticValues(bool faultZonesOnly, Set& zones, Set& variables)
{
    const int fixed = getFixedVariableCount();
    unloadValuesOfRange(fixed + dynamicVariableCount + 1, fixed + gridVariableCount, faultZonesOnly, zones,
                        variables);
}

void OpGrid::unloadStatisticValues(Set& zones, Set& variables)
{
    if (statisticVariableSet.empty())
        return;
    ZQAppLock lock;
    for (std::size_t z = 0; z < zoneKinds.size(); ++z) {
        if (zoneKinds[z].zoneType != ZoneKindGrid)
            continue;
        const auto zone = static_cast<int>(z + 1);
        for (const int v : statisticVariableSet) {
            unloadVariableValues(zone, v);
            variables.add(v);
        }
        zones.add(zone);
    }
}

void OpGrid::addColumnStatisticVariables()
{
    ZQAppLock lock;
    const int fixed = getFixedVariableCount();
    const int count = gridVariableCount + derivedVariableCount;
    if (VexUtilDataSetIsAvailable() == TRUE && VexUtilDataSetGetNumVars() == fixed + count) {
        statisticVariableSet.clear();
        snapshotVariableSet.clear();
        const int zones = getZoneCount();
        std::vector<FieldDataType_e> types(static_cast<std::size_t>(zones), FieldDataType_Bit);
        const std::vector<ValueLocation_e> locations(static_cast<std::size_t>(zones), ValueLocation_CellCentered);
        for (int z = 1; z <= zones; ++z) {
            const ZoneTag tag = getZoneTag(z);
            if (!tag.inactive && (tag.zoneType == ZoneKindGrid || tag.zoneType == ZoneKindFault))
                types[static_cast<std::size_t>(z - 1)] = FieldDataType_Float;
        }
        const auto addBlock = [&](const char* suffix, bool deferred, std::set<int>& into) {
            for (int n = 1; n <= count; ++n) {
                if (!addVariable(getVariableName(n) + suffix, types, locations, deferred))
                    return false;
                into.insert(static_cast<int>(VexUtilDataSetGetNumVars()));
            }
            return true;
        };
        bool made = addBlock(" (KSum/KAvg)", true, statisticVariableSet);
        differenceFirstVariable = 0;
        if (made && timeStepCount > 1) {
            differenceFirstVariable = static_cast<int>(VexUtilDataSetGetNumVars()) + 1;
            differenceStaticFirstVariable = differenceFirstVariable + dynamicVariableCount;
            differenceStaticLastVariable = differenceFirstVariable + dynamicVariableCount + staticVariableCount - 1;
            made = addBlock("(RMapVal)", true, statisticVariableSet);
            snapshotFirstVariable = static_cast<int>(VexUtilDataSetGetNumVars()) + 1;
            made = made && addBlock("(RMapRef)", false, snapshotVariableSet);
        }
        for (const std::set<int>* block : {&statisticVariableSet, &snapshotVariableSet}) {
            if (block->empty())
                continue;
            const Set added(*block);
            VexUtilStateChanged(StateChange_VarsAdded, reinterpret_cast<VexArbParam_t>(added.getRef()));
        }
    }
    registerColumnRequests();
}

bool OpGrid::registerColumnRequests()
{
    if (statisticVariableSet.empty())
        return true;
    ZQAppLock lock;
    const ColumnStatisticSettings& settings = getController().getColumnStatistics();
    int weightIndex = -1;
    if (settings.weighted && !settings.weightVariable.empty())
        weightIndex = getVariableIndex(settings.weightVariable);
    const int fixed = getFixedVariableCount();
    const int count = gridVariableCount + derivedVariableCount;
    const int zones = getZoneCount();
    for (int z = 1; z <= zones; ++z) {
        const ZoneTag tag = getZoneTag(z);
        if (tag.inactive || (tag.zoneType != ZoneKindGrid && tag.zoneType != ZoneKindFault))
            continue;
        for (int n = 0; n < count; ++n) {
            auto* request = new ColumnRequest;
            request->grid = this;
            request->gridSerial = getSerial();
            request->geometryIndex = tag.gridNumber;
            request->porosity = tag.dualPorosity;
            request->sourceIndex = n;
            request->weightIndex = weightIndex;
            request->sourceZone = tag.dataId;
            request->faultZone = tag.zoneType == ZoneKindFault ? 1 : 0;
            if (VexUtilDataValueCustomLOD(static_cast<VexEntIndex_t>(z), static_cast<VexEntIndex_t>(fixed + count + n + 1),
                                          &OpGrid::loadColumnStatistic, &OpGrid::allowColumnUnload,
                                          &OpGrid::releaseColumnRequest, nullptr, nullptr,
                                          reinterpret_cast<VexArbParam_t>(static_cast<ColumnRequestBase*>(request)))
                != TRUE) {
                delete request;
                return false;
            }
        }
        if (tag.zoneType != ZoneKindGrid || differenceFirstVariable <= 0)
            continue;
        for (int n = 0; n < count; ++n) {
            const int variable = fixed + 2 * count + n + 1;
            const bool staticOne =
                variable >= differenceStaticFirstVariable && variable <= differenceStaticLastVariable;
            auto* request = new DifferenceRequest;
            request->grid = this;
            request->gridSerial = getSerial();
            request->geometryIndex = tag.gridNumber;
            request->porosity = tag.dualPorosity;
            request->statisticVariable = fixed + count + n + 1;
            request->baseVariable = snapshotFirstVariable + n;
            if (VexUtilDataValueCustomLOD(static_cast<VexEntIndex_t>(z), static_cast<VexEntIndex_t>(variable),
                                          staticOne ? &OpGrid::loadZeros : &OpGrid::loadRelativeDifference,
                                          &OpGrid::allowColumnUnload, &OpGrid::releaseColumnRequest, nullptr, nullptr,
                                          reinterpret_cast<VexArbParam_t>(static_cast<ColumnRequestBase*>(request)))
                != TRUE) {
                delete request;
                return false;
            }
        }
    }
    return true;
}

void OpGrid::fillChildVariable()
{
    if (geometryCount <= 1)
        return;
    ZQAppLock lock;
    const int plotKind = getController().getCurrentPlotKind();
    const int view = getController().getDisplaySettings().view;
    const int direction = view <= 3 ? view : (view - 4) % 3 + 1;
    const std::shared_ptr<LgrMap> state = getPlaneState(direction - 1);
    for (std::size_t z = 0; z < zoneKinds.size(); ++z) {
        const ZoneTag tag = zoneKinds[z];
        if (tag.zoneType != ZoneKindGrid)
            continue;
        GridGeometry* geometry = zoneGeometry(tag);
        if (!geometry)
            continue;
        if (plotKind == kPlotKind2D) {
            const bool shown = state && tag.gridNumber < state->getEntryCount()
                            && state->entries[static_cast<std::size_t>(tag.gridNumber)].active
                            && state->entries[static_cast<std::size_t>(tag.gridNumber)].position > 0;
            if (!shown)
                continue;
        }
        std::vector<short> flags;
        if (!markRefinedCells(tag.gridNumber, flags))
            continue;
        std::vector<float> values(flags.begin(), flags.end());
        const auto zone = static_cast<VexEntIndex_t>(z + 1);
        if (plotKind == kPlotKind3D)
            geometry->compressToPorosity(values, tag.dualPorosity, nullptr, 0);
        else
            geometry->compressToPlane(values, tag.dualPorosity, nullptr);
        zonevalues::writeZone(zone, kChildVariable, values);
        notifyZoneVariableAltered(zone, kChildVariable);
        VexUtilDataValueSetMinMaxByZoneVar(zone, kChildVariable, 0.0, geometryCount);
    }
}

} // namespace vantrexzq
