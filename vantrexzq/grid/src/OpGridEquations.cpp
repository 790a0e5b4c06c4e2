// The user's grid equations on one grid: which of the controller's
// equations the grid can evaluate, the new engine variables their targets
// make (the grid's derived variables), and their evaluation over the grid's
// zones.
#include <zqgrid/OpGrid.h>

#include <zqgrid/CompanionVariableRegistry.h>
#include <zqgrid/GridControllerInterface.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqdatacore/EquationRecord.h>
#include <zqdatacore/EquationText.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EquationTokens.h>
#include <zqcore/VariableLayout.h>
#include <zqcore/VexUtilSDK.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// The engine number of a variable reference: a name the engine knows, or
// "V<n>" within the engine's variables; 0 otherwise.
int engineVariableOf(const std::string& reference)
{
    if (const int number = equationtext::numberedReference(reference))
        return number <= VexUtilDataSetGetNumVars() ? number : 0;
    return static_cast<int>(VexUtilVarGetNumByName(reference.c_str()));
}

} // namespace

bool isEquationExcludedFromGrids(const EquationRecord& record)
{
    return record.state == 2 || record.detail > 1;
}

int OpGrid::resolveEquations()
{
    ZQAppLock lock;
    equationApplies.fill(1);
    lastEquationIndex = 0;
    GridControllerInterface& controller = getController();
    const std::vector<const EquationRecord*> equations = controller.getGridEquations();
    const int count = std::min<int>(static_cast<int>(equations.size()), kMaxEquations);
    const std::set<std::string> dynamicNames = getDynamicVariableNameSet();
    std::vector<std::string> newTargets;
    for (int k = 0; k < count; ++k) {
        std::uint8_t& applies = equationApplies[static_cast<std::size_t>(k)];
        const std::string& text = equations[static_cast<std::size_t>(k)] ? equations[static_cast<std::size_t>(k)]->text
                                                                         : std::string();
        std::string target;
        if (equationtext::equationTarget(text, target)) {
            const int number = engineVariableOf(target);
            if (number > 0 && number <= getFixedVariableCount()) {
                applies = 0;
                continue;
            }
            // A numbered target names an engine variable, never a new one.
            if (number == 0 && equationtext::numberedReference(target) == 0
                && std::find(newTargets.begin(), newTargets.end(), target) == newTargets.end())
                newTargets.push_back(target);
        }
        std::vector<std::string> references;
        equationtext::equationReferences(text, references);
        std::map<std::string, int> indexed;
        const bool parsed = equationtext::parseIndexedNames(text, dynamicNames, timeStepCount, indexed)
                            == equationtext::IndexedNamesValid;
        for (std::size_t r = 1; r < references.size() && applies; ++r) {
            const std::string& reference = references[r];
            const bool known = engineVariableOf(reference) > 0
                               || (parsed && indexed.count(equationtext::referenceKey(reference)) == 1)
                               || std::find(newTargets.begin(), newTargets.end(), reference) != newTargets.end();
            if (!known)
                applies = 0;
        }
        if (applies)
            lastEquationIndex = k + 1;
    }
    if (!newTargets.empty())
        controller.addEquationVariables(newTargets);
    return static_cast<int>(newTargets.size());
}

void OpGrid::applyEquations()
{
    if (lastEquationIndex == 0)
        return;
    ZQAppLock lock;
    vantrex::toolbox::Set zones;
    if (getGridZones(zones, true) == 0)
        return;
    GridControllerInterface& controller = getController();
    controller.createTimeStepEquationVariables(*this);
    const std::vector<const EquationRecord*> equations = controller.getGridEquations();
    const DerivedMapState& maps = controller.getDerivedMapState();
    const bool derivedMaps =
        maps.on && std::any_of(maps.active.begin(), maps.active.end(), [](bool active) { return active; });
    for (int k = 0; k < lastEquationIndex && k < static_cast<int>(equations.size()); ++k) {
        std::uint8_t& applies = equationApplies[static_cast<std::size_t>(k)];
        const EquationRecord* record = equations[static_cast<std::size_t>(k)];
        if (!applies || !record || isEquationExcludedFromGrids(*record))
            continue;
        std::string text = record->text;
        if (derivedMaps && canUseCompanionVariables()) {
            // The registry's numbering is the layout's: companions of the
            // dynamic variables, then of the derived ones, after the rest.
            const CompanionVariableRegistry& companions = *companionVariables;
            const int fixed = getFixedVariableCount();
            const int further = companions.getFirstCompanion() - 1 - fixed - dynamicVariableCount - staticVariableCount
                                - derivedVariableCount;
            const OpGridVariableLayout layout(fixed, dynamicVariableCount, staticVariableCount, derivedVariableCount,
                                              std::max(further, 0));
            text = translateEquation(VexUtilSDK(), layout, text);
        }
        if (!controller.evaluateEquation(text, zones, 0))
            applies = 0;
    }
}

int OpGrid::collectDerivedVariables()
{
    ZQAppLock lock;
    const int before = static_cast<int>(VexUtilDataSetGetNumVars());
    derivedVariableNames.clear();
    derivedVariableCount = 0;
    const int added = resolveEquations();
    if (added > 0) {
        resizeVariableTypeLists();
        PlotOptionsXY& options = PlotOptionsXY::getInstance();
        for (int v = before + 1; v <= before + added; ++v) {
            const std::string name = variableName(static_cast<VexEntIndex_t>(v));
            derivedVariableNames.push_back(name);
            ++derivedVariableCount;
            options.addVariable(name, 2);
            if (static_cast<std::size_t>(v) <= varDataTypes.size()) {
                varDataTypes[static_cast<std::size_t>(v - 1)] = FieldDataType_Float;
                valueLocations[static_cast<std::size_t>(v - 1)] = ValueLocation_CellCentered;
            }
        }
        if (!options.isVariableListRefreshHeld())
            options.updateVariableLists();
    }
    applyRgbChannels();
    fillChildVariable();
    return derivedVariableCount;
}

} // namespace vantrexzq
