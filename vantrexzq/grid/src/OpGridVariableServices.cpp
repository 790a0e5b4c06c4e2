// Services around the engine variables of a grid: the value ranges of zone
// variables, the zone numbers recorded in the geometries, the variable type
// lists, and accessors of the grid and its data record.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <vxsdkbase/VexUtil.h>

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

std::set<std::string> OpGrid::getDynamicVariableNameSet() const
{
    return std::set<std::string>(dynamicVariableNames.begin(), dynamicVariableNames.end());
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
