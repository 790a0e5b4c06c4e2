// The controller's equation list on the active grid: classifying, checking
// and applying the equations, the engine variables of their references to
// other time steps, and the grid names an equation may address.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqdatacore/EquationText.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <zqcorebase/VariableReference.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace vantrexzq {

namespace {

constexpr int kChecked = 1;
constexpr int kCheckFailed = 2;
constexpr int kTargetIsFixed = 3;
constexpr int kNoTarget = 4;
constexpr int kNoGridData = 5;

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Frame 1 made current is a 3D or 2D frame.
bool activateGridFrame1()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames || !frames->activateFrame(1))
        return false;
    const PlotType_e type = VexUtilFrameGetPlotType();
    return type == PlotType_Cartesian3D || type == PlotType_Cartesian2D;
}

// The 0-based index of the time-dependent variable of that name (either
// case); -1 when none.
int dynamicIndexOf(const OpGrid& grid, const std::string& name)
{
    const std::vector<std::string>& names = grid.getDynamicVariableNames();
    for (std::size_t i = 0; i < names.size() && static_cast<int>(i) < grid.getDynamicVariableCount(); ++i)
        if (equalIgnoringCase(names[i], name))
            return static_cast<int>(i);
    return -1;
}

} // namespace

void GridData::classifyEquations(std::vector<std::string>& newTargets)
{
    ZQAppLock lock;
    newTargets.clear();
    if (!activateGridFrame1() || equationCount == 0)
        return;
    const int fixed = activeGrid ? activeGrid->getFixedVariableCount() : 0;
    for (EquationRecord* record : getEquations()) {
        std::string target;
        if (!equationtext::bracedEquationTarget(record->text, target)) {
            record->detail = kNoTarget;
            continue;
        }
        const VexEntIndex_t number = VexUtilVarGetNumByName(target.c_str());
        if (number > 0 && number <= fixed)
            record->detail = kTargetIsFixed;
        else if (number == 0 && std::find(newTargets.begin(), newTargets.end(), target) == newTargets.end())
            newTargets.push_back(target);
    }
}

void GridData::applyEquations(int mode)
{
    ZQAppLock lock;
    if (activateGridFrame1()) {
        std::vector<std::string> newTargets;
        classifyEquations(newTargets);
        OpGrid* grid = isCompareActive() ? getGridForFrame(1) : nullptr;
        if (!grid)
            grid = activeGrid;
        vantrex::toolbox::Set zones;
        if (grid && grid->getGridZones(zones, true) > 0) {
            createTimeStepEquationVariables(*grid);
            if (!newTargets.empty())
                addEquationVariables(newTargets);
            for (EquationRecord* record : getEquations())
                if (mode == 1 || record->detail != kCheckFailed)
                    applyEquation(mode, zones.getRef(), *record, *grid);
            // Targets made only for the check go again.
            if (mode == 1)
                deleteVariablesByName(newTargets);
            return;
        }
    }
    for (EquationRecord* record : getEquations()) {
        if (mode == 1)
            record->detail = kNoGridData;
        else
            record->state = 2;
    }
}

void GridData::applyEquation(int mode, const Set_s* zones, EquationRecord& record, OpGrid& grid)
{
    if (mode != 1) {
        record.state = record.applyWithGridNames(zones) ? 1 : 2;
        return;
    }
    std::map<std::string, int> references;
    record.detail = equationtext::parseIndexedNames(record.text, grid.getDynamicVariableNameSet(),
                                                    grid.getTimeStepCount(), references);
    if (record.detail != equationtext::IndexedNamesValid)
        return;
    int position = 0;
    record.errorCode = record.checkWithGridNames(zones, &position);
    record.resultValue = position;
    record.detail = record.errorCode != 0 ? kCheckFailed : kChecked;
}

std::set<std::string> GridData::collectTimeStepEquationVariables(const OpGrid& grid) const
{
    std::set<std::string> names;
    const std::set<std::string> dynamicNames = grid.getDynamicVariableNameSet();
    for (const EquationRecord* record : getGridEquations()) {
        std::map<std::string, int> references;
        if (equationtext::parseIndexedNames(record->text, dynamicNames, grid.getTimeStepCount(), references)
            != equationtext::IndexedNamesValid)
            continue;
        for (const auto& reference : references)
            names.insert(reference.first);
    }
    return names;
}

void GridData::createTimeStepEquationVariables(OpGrid& grid)
{
    const std::set<std::string> names = collectTimeStepEquationVariables(grid);
    if (names.empty())
        return;
    ZQAppLock lock;
    bool failed = false;
    const std::size_t zoneCount = static_cast<std::size_t>(std::max<VexEntIndex_t>(VexUtilDataSetGetNumZones(), 0));
    const std::vector<FieldDataType_e> types(zoneCount, FieldDataType_Float);
    const std::vector<ValueLocation_e> locations(zoneCount, ValueLocation_CellCentered);
    vantrex::toolbox::Set added;
    for (const std::string& name : names) {
        if (VexUtilVarGetNumByName(name.c_str()) != 0)
            continue;
        // Deferred: the grid supplies the values on demand.
        if (addVariable(name, types, locations, true))
            added.add(VexUtilVarGetNumByName(name.c_str()));
        else
            failed = true;
    }
    if (!added.isEmpty())
        VexUtilStateChanged(StateChange_VarsAdded, reinterpret_cast<VexArbParam_t>(added.getRef()));
    const int zones = static_cast<int>(zoneCount);
    for (const std::string& name : names) {
        const VexEntIndex_t variable = VexUtilVarGetNumByName(name.c_str());
        const int index = dynamicIndexOf(grid, parseNameIndex(name).name);
        if (variable == 0 || index < 0) {
            failed = true;
            continue;
        }
        for (int zone = 1; zone <= zones; ++zone) {
            const ZoneTag tag = grid.getZoneTag(zone);
            const bool fault = tag.zoneType == ZoneKindFault;
            if ((tag.zoneType != ZoneKindGrid && !fault) || VexUtilVarGetStatus(zone, variable) != 0)
                continue;
            if (!grid.registerVariableLoad(zone, tag.gridNumber, tag.inactive, fault, static_cast<int>(variable), index,
                                           3, tag.dualPorosity))
                failed = true;
        }
    }
    if (failed)
        showMessageBox("One or more time step equation variables could not be created. Because these variables could "
                       "not be created, the equation will show an error.\nPlease contact Vantrex, Inc. technical "
                       "support",
                       MessageError);
}

void GridData::findEquationGridZones(const std::string& name, int& firstZone, int& secondZone) const
{
    firstZone = secondZone = 0;
    if (!activeGrid)
        return;
    for (const std::vector<std::string>* names : {&activeGrid->getGeometryAliases(), &activeGrid->getGeometryNames()})
        for (std::size_t g = 0; g < names->size(); ++g)
            if (equalIgnoringCase((*names)[g], name)) {
                if (const GridGeometry* geometry = activeGrid->getGeometry(static_cast<int>(g))) {
                    firstZone = geometry->getZoneNumber(1);
                    secondZone = geometry->getZoneNumber(2);
                }
                return;
            }
}

bool GridData::isActiveGridPlottable() const
{
    return activeGrid && (appPlotKind() != kPlotKind3D || activeGrid->getDataRecord().threeD);
}

} // namespace vantrexzq
