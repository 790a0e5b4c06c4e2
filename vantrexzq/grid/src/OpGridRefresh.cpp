// The refresh of a grid's zone values after a change of time step, plane or
// display: loaded values are dropped so that the engine reads them again,
// released requests are renewed and the ranges brought up to date.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

#include <algorithm>

namespace vantrexzq {

using vantrex::toolbox::Set;

int OpGrid::getApplicableEquationCount() const
{
    return static_cast<int>(std::count_if(equationApplies.begin(), equationApplies.end(),
                                          [](std::uint8_t applies) { return applies != 0; }));
}

void OpGrid::refreshZoneValues(bool allValues, bool equations, bool layer1, bool layer2, bool layer3,
                               bool faultZonesOnly, bool reprobe)
{
    ZQAppLock lock;
    if (zoneKinds.empty())
        return;
    Set zones;
    Set variables;
    const bool withEquations = equations && getApplicableEquationCount() > 0;
    if (dynamicVariableCount > 0)
        unloadDynamicValues(faultZonesOnly, zones, variables);
    if (staticVariableCount > 0 && (allValues || withEquations))
        unloadStaticValues(faultZonesOnly, zones, variables);
    if (layer1 || layer2 || layer3)
        unloadStatisticValues(zones, variables);
    if (allValues || geometriesVaryWithTime)
        fillChildVariable();
    const std::set<int> pending = pendingVariableSet;
    for (const int variable : pending)
        registerCompanionVariableLoad(variable);
    pendingVariableSet.clear();
    getController().createTimeStepEquationVariables(*this);
    if (!variables.isEmpty()) {
        notifyVariablesAltered(Set(), variables);
        updateZoneVariableRanges(zones, variables);
    }
    if (withEquations)
        applyEquations();
    if (reprobe)
        loadSelectedVariables();
}

} // namespace vantrexzq
