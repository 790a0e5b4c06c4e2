// The companion variables of a grid: one engine variable per dynamic and
// derived variable holding its values without delta, loaded on demand.
#include <zqgrid/OpGrid.h>

#include <zqgrid/CompanionVariableRegistry.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

bool OpGrid::createCompanionVariables()
{
    const int further = static_cast<int>(statisticVariableSet.size() + snapshotVariableSet.size());
    companionVariables = std::make_unique<CompanionVariableRegistry>(
        getFixedVariableCount(), dynamicVariableCount, staticVariableCount, derivedVariableCount, further);
    bool added = true;
    int zones = 0;
    {
        ZQAppLock lock;
        zones = getZoneCount();
        const std::vector<FieldDataType_e> types(static_cast<std::size_t>(zones), FieldDataType_Float);
        const std::vector<ValueLocation_e> locations(static_cast<std::size_t>(zones), ValueLocation_CellCentered);
        vantrex::toolbox::Set made;
        for (const int source : companionVariables->getCompanionSources()) {
            const std::string name = variableName(static_cast<VexEntIndex_t>(source)) + "(Original_Non_Delta_Value)";
            if (!addVariable(name, types, locations, true)) {
                added = false;
                break;
            }
            made.add(VexUtilDataSetGetNumVars());
        }
        if (added && !made.isEmpty())
            VexUtilStateChanged(StateChange_VarsAdded, reinterpret_cast<VexArbParam_t>(made.getRef()));
    }
    if (!added) {
        companionVariables.reset();
        return false;
    }
    ZQAppLock lock;
    for (int z = 1; z <= zones; ++z) {
        const ZoneTag tag = getZoneTag(z);
        if (tag.inactive || (tag.zoneType != ZoneKindGrid && tag.zoneType != ZoneKindFault))
            continue;
        for (const int variable : companionVariables->getGridVariables())
            registerCompanionLoad(z, variable);
    }
    return true;
}

void OpGrid::registerCompanionLoad(int zone, int variable)
{
    if (!companionVariables)
        return;
    const ZoneTag tag = getZoneTag(zone);
    if (companionVariables->getVariableKind(variable) != 0 || !featuresAvailable())
        return;
    const int companion = companionVariables->getCompanion(variable);
    const int index = companionVariables->getVariableIndex(variable);
    if (companion <= 0 || companion > VexUtilDataSetGetNumVars())
        return;
    registerVariableLoad(zone, tag.gridNumber, tag.inactive, tag.zoneType == ZoneKindFault, companion, index, 2,
                         tag.dualPorosity);
}

bool OpGrid::lookupVariablePair(int variable, int& index, int& kind) const
{
    index = companionVariables ? companionVariables->getVariableIndex(variable) : -1;
    kind = companionVariables ? companionVariables->getVariableKind(variable) : 255;
    return index != -1 && kind != 255;
}

} // namespace vantrexzq
