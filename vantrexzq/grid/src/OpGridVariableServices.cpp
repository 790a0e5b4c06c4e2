// Services around the engine variables of a grid: the value ranges of zone
// variables, the zone numbers recorded in the geometries, the variable type
// lists, and accessors of the grid and its data record.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/LoadOnDemand.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

#include <map>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kPlotKind3D = 11;

} // namespace

void OpGrid::updateZoneVariableRanges(const Set& zones, const Set& variables)
{
    const int fixed = getFixedVariableCount();
    const bool threeD = getController().getCurrentPlotKind() == kPlotKind3D;
    const DeltaSettings& delta = getController().getDeltaSettings();
    const bool adjust = delta.timeDelta || (delta.compareOn && delta.gridDelta);
    for (LgIndex_t c = variables.getNext(0); c != 0; c = variables.getNext(c)) {
        const int n = static_cast<int>(c) - fixed - 1;
        if (n >= gridVariableCount)
            continue;
        double minimum = 0.0;
        double maximum = -1.0;
        if (c > fixed && !getVariableRange(n, adjust, minimum, maximum))
            continue;
        for (LgIndex_t z = zones.getNext(0); z != 0; z = zones.getNext(z)) {
            const auto zone = static_cast<VexEntIndex_t>(z);
            const auto variable = static_cast<VexEntIndex_t>(c);
            if (VexUtilDataValueIsPassive(zone, variable) == TRUE)
                continue;
            if (c <= fixed) {
                if (z > static_cast<LgIndex_t>(zoneKinds.size()))
                    continue;
                const ZoneTag& tag = zoneKinds[static_cast<std::size_t>(z - 1)];
                GridGeometry* geometry = getGeometry(tag.gridNumber, tag.inactive);
                if (!geometry || (!threeD && !isGeometrySelected(tag.gridNumber)))
                    continue;
                minimum = 0.0;
                maximum = -1.0;
                geometry->getVariableRange(static_cast<int>(c), minimum, maximum);
            }
            if (minimum <= maximum)
                VexUtilDataValueSetMinMaxByZoneVar(zone, variable, minimum, maximum);
        }
    }
}

void OpGrid::updateRangesForChange(const VexStateChangeEvent_s& change)
{
    if (!change.zoneList || !change.varList)
        return;
    const auto copyOf = [](const Set_s* raw) {
        Set set;
        for (LgIndex_t m = VexUtilSetGetNextMember(raw, 0); m != 0; m = VexUtilSetGetNextMember(raw, m))
            set.add(m);
        return set;
    };
    updateZoneVariableRanges(copyOf(change.zoneList), copyOf(change.varList));
}

int OpGrid::getZoneCount() const
{
    return VexUtilDataSetIsAvailable() == TRUE ? static_cast<int>(VexUtilDataSetGetNumZones()) : 0;
}

int OpGrid::getTotalCellCount() const
{
    int total = 0;
    for (int g = 0; g < geometryCount; ++g)
        if (const GridGeometry* geometry = getGeometry(g))
            total += geometry->getCellCount();
    return total;
}

int OpGrid::getTotalActiveCellCount() const
{
    int total = 0;
    for (int g = 0; g < geometryCount; ++g)
        if (const GridGeometry* geometry = getGeometry(g))
            total += geometry->getActiveCellCount();
    return total;
}

bool OpGrid::hasActiveCells() const
{
    return getTotalActiveCellCount() > 0;
}

bool OpGrid::hasNncData() const
{
    return dataRecord->hasNncData != 0;
}

void OpGrid::setPorositySelection(int selection)
{
    porosityMask = selection == 4 ? 3 : selection;
    dataRecord->porosityCombined = selection == 4;
}

bool OpGrid::isPorosityCombined() const
{
    return dualPorosity && dataRecord->porosityCombined;
}

void OpGrid::setGeometryReleased(int value)
{
    dataRecord->geometryReleased = value;
}

int OpGrid::getGeometryReleased() const
{
    return dataRecord->geometryReleased;
}

std::int64_t OpGrid::getSerial() const
{
    return dataRecord->getSerial();
}

GridZoneLink& OpGrid::getZoneLink()
{
    return dataRecord->getZoneLink();
}

bool OpGrid::addSurveyWells(const std::vector<WellDefinition>& definitions, bool byCells)
{
    return dataRecord->addWells(definitions, byCells);
}

void OpGrid::replaceSurveyWells(const WellStates& edited)
{
    dataRecord->replaceSurveyWells(edited);
}

void OpGrid::renameSurveyWell(int index, const std::string& name)
{
    dataRecord->renameSurveyWell(index, name);
}

std::set<std::string> OpGrid::getDynamicVariableNameSet() const
{
    return std::set<std::string>(dynamicVariableNames.begin(), dynamicVariableNames.end());
}

std::set<GridGeometry*> OpGrid::getGeometrySet() const
{
    std::set<GridGeometry*> set;
    for (int g = 0; g < geometryCount; ++g)
        if (GridGeometry* geometry = getGeometry(g))
            set.insert(geometry);
    return set;
}

NncPropertyRecord& OpGrid::getConnectionValueList()
{
    return dataRecord->nncProperties;
}

std::string OpGrid::getConnectionVariableName(int n) const
{
    const std::vector<std::string>& names = dataRecord->nncProperties.names;
    return n >= 1 && static_cast<std::size_t>(n) <= names.size() ? names[static_cast<std::size_t>(n - 1)]
                                                                  : std::string();
}

bool OpGrid::registerConnectionLoad(int zone, int variable, int direction, int g, int nameIndex)
{
    registerCustomLoadOnDemand(zone, variable, direction, *this, g, nameIndex);
    return true;
}

bool OpGrid::addConnectionVariables()
{
    NncPropertyRecord& list = dataRecord->nncProperties;
    if (list.names.empty())
        return true;
    ZQAppLock lock;
    // The first upward and downward connection zone of each geometry.
    std::map<int, int> upward;
    std::map<int, int> downward;
    for (std::size_t z = 0; z < zoneKinds.size(); ++z) {
        const ZoneTag& tag = zoneKinds[z];
        if (tag.zoneType != ZoneKindConnection)
            continue;
        std::map<int, int>& side = tag.dataId == 1 ? upward : downward;
        side.emplace(tag.gridNumber, static_cast<int>(z + 1));
    }
    const int zones = getZoneCount();
    const std::vector<FieldDataType_e> types(static_cast<std::size_t>(zones), FieldDataType_Float);
    const std::vector<ValueLocation_e> locations(static_cast<std::size_t>(zones), ValueLocation_Nodal);
    const int first = static_cast<int>(VexUtilDataSetGetNumVars()) + 1;
    for (const std::string& name : list.names)
        if (!addVariable(name, types, locations, true))
            return false;
    list.firstVariable = first;
    for (std::size_t n = 0; n < list.names.size(); ++n)
        for (int g = 0; g < geometryCount; ++g) {
            if (const auto up = upward.find(g); up != upward.end())
                registerConnectionLoad(up->second, first, 1, g, static_cast<int>(n));
            if (const auto down = downward.find(g); down != downward.end())
                registerConnectionLoad(down->second, first, 2, g, static_cast<int>(n));
        }
    return true;
}

bool OpGrid::canUseCompanionVariables()
{
    GridControllerInterface& controller = getController();
    const CompanionUseSettings& settings = controller.getCompanionUseSettings();
    int option = 0;
    if (settings.compareFlags[0] && settings.compareFlags[1] && controller.getComparedDataSetCount() >= 1)
        option = settings.compareOption;
    else if (settings.plainFlag)
        option = settings.plainOption;
    else
        return false;
    const OpGrid* active = controller.getActiveGrid();
    if (!active || (controller.getCurrentPlotKind() == 11 && !active->dataRecord->largeGridFeatures))
        option = 1;
    return option == 0 && companionVariables != nullptr;
}

void getGeometryZoneNumbers(OpGrid& grid, const std::string& name, int& matrix, int& fracture)
{
    matrix = fracture = 0;
    const auto& aliases = grid.getGeometryAliases();
    const auto& names = grid.getGeometryNames();
    for (const auto* list : {&aliases, &names})
        for (std::size_t g = 0; g < list->size(); ++g)
            if ((*list)[g] == name) {
                if (const GridGeometry* geometry = grid.getGeometry(static_cast<int>(g))) {
                    matrix = geometry->getZoneNumber(1);
                    fracture = geometry->getZoneNumber(2);
                }
                return;
            }
}

} // namespace vantrexzq
