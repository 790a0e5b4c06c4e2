// The integration of the contour variable over the cells of the wells'
// nodes at the current time step: one row per shown well and a total.
#include <zqgriddata/GridData.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/WellStates.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

#include <map>
#include <utility>

namespace vantrexzq {

namespace {

// Reads cell values of engine variables, one value reference per zone and
// variable; 0 for a missing zone, variable or cell.
class NodeValueReader {
public:
    double value(int zone, VexEntIndex_t variable, std::int32_t cell)
    {
        if (zone < 1 || variable < 1 || cell < 1)
            return 0.0;
        const auto key = std::make_pair(zone, variable);
        auto found = refs.find(key);
        if (found == refs.end())
            found = refs.emplace(key, VexUtilDataValueGetReadableNativeRef(static_cast<VexEntIndex_t>(zone),
                                                                            variable))
                        .first;
        const FieldData_s* ref = found->second;
        if (!ref || cell > VexUtilDataValueGetCountByRef(ref))
            return 0.0;
        return VexUtilDataValueGetByRef(ref, cell);
    }

private:
    std::map<std::pair<int, VexEntIndex_t>, const FieldData_s*> refs;
};

} // namespace

void GridData::computeWellNodeTable(bool allNodes, int volumeVariable, TextTable& table, std::string& title,
                                    std::string& name)
{
    ZQAppLock lock;
    if (!beginStatistics(table, title, name))
        return;
    BusyLock busy("Computing...");
    const bool withVolume = volumeVariable > 0;
    const VexEntIndex_t contour = statisticsVariable(getContourVariableNumber());
    const VexEntIndex_t volume = statisticsVariable(volumeVariable);
    // Both porosities (or their difference) read the matrix cells.
    const int choice = porosityChoice();
    const int porosity = choice == 1 || choice == 2 ? choice : 1;

    std::shared_ptr<WellStates> states = activeGrid->getWellStatesAtCurrentStep();
    int counts[9];
    const int shown = states && !states->isEmpty() ? activeGrid->applyWellDisplay(*states, counts, porosity, false)
                                                   : 0;
    std::vector<std::pair<std::string, StatisticsRow>> rows;
    StatisticsRow total;
    NodeValueReader reader;
    if (shown > 0)
        for (const auto& well : states->wells()) {
            if (!well->isVisible())
                continue;
            StatisticsRow row;
            for (int n = 1; n < well->getNodeCount(); ++n) {
                const WellNode& node = *well->nodeAt(n);
                if (!node.isVisible() || (!allNodes && node.getState(porosity) != WellStateOpenNode))
                    continue;
                // A node in a grid the data set lacks cannot be located.
                GridGeometry* geometry = activeGrid->getGeometry(node.getGrid());
                if (!geometry)
                    continue;
                const std::int32_t cell = geometry->getCellNumber(node.getI(), node.getJ(), node.getK(), porosity);
                const int grid = node.getGrid();
                const int zone = activeGrid->findZoneByTag(ZoneTag{1, grid, false, porosity, grid >= 0 ? grid : -1});
                const double value = reader.value(zone, contour, cell);
                if (withVolume) {
                    const double weight = reader.value(zone, volume, cell);
                    row.take(value, weight);
                    total.take(value, weight);
                } else {
                    row.take(value);
                    total.take(value);
                }
            }
            rows.emplace_back(well->getName(), row);
        }

    statisticsTitle(allNodes ? ", Selection: Well nodes" : ", Selection: Open well nodes", true, volumeVariable,
                    title, name);
    table.push_back(statisticsHeader("Well", withVolume));
    if (rows.empty())
        return;
    for (const auto& [label, row] : rows)
        table.push_back(row.toTexts(label, withVolume));
    table.push_back(total.toTexts("Total Wells", withVolume));
}

} // namespace vantrexzq
