// The matching of a compared grid onto the reference grid of a comparison:
// variables by name or alias, time steps by date.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridPlotOptionsInterface.h>

namespace vantrexzq {

namespace {

constexpr double kDefaultDate = 2415021.0;
constexpr int kAliasLists = 5;

} // namespace

int OpGrid::findVariableOrAlias(const std::string& name) const
{
    int result = getVariableIndex(name);
    if (result >= 0)
        return result;
    const GridPlotOptionsInterface* options = gridPlotOptions();
    const int entry = options ? options->findVariable(name) : 0;
    if (entry <= 0)
        return result;
    for (int list = 0; list < kAliasLists; ++list) {
        const std::string alias = options->getVariableAlias(list, entry);
        if (alias.empty())
            return result;
        result = getVariableIndex(alias);
        if (result >= 0)
            return result;
    }
    return result;
}

bool OpGrid::hasSameVariables(const std::vector<std::string>& names) const
{
    if (static_cast<int>(names.size()) != gridVariableCount)
        return false;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (findVariableOrAlias(names[i]) != static_cast<int>(i))
            return false;
    return true;
}

void OpGrid::buildDeltaVariableMaps(const OpGrid& reference)
{
    deltaStaticVariableMap.assign(static_cast<std::size_t>(staticVariableCount), -1);
    for (int j = 0; j < reference.staticVariableCount; ++j) {
        const int s = findVariableOrAlias(reference.getVariableName(reference.dynamicVariableCount + j + 1))
                    - dynamicVariableCount;
        if (s >= 0 && s < staticVariableCount)
            deltaStaticVariableMap[static_cast<std::size_t>(s)] = j;
    }
    deltaDynamicVariableMap.assign(static_cast<std::size_t>(dynamicVariableCount), -1);
    for (int j = 0; j < reference.dynamicVariableCount; ++j) {
        const int d = findVariableOrAlias(reference.getVariableName(j + 1));
        if (d >= 0 && d < dynamicVariableCount)
            deltaDynamicVariableMap[static_cast<std::size_t>(d)] = j;
    }
}

int OpGrid::getDeltaVariableIndex(int index, int kind) const
{
    const std::vector<std::int32_t>* map = nullptr;
    if (kind == 0 || kind == 2)
        map = &deltaDynamicVariableMap;
    else if (kind == 1)
        map = &deltaStaticVariableMap;
    if (!map || index < 0 || static_cast<std::size_t>(index) >= map->size())
        return -1;
    return (*map)[static_cast<std::size_t>(index)];
}

void OpGrid::buildDeltaTimeMap(const OpGrid& reference)
{
    deltaTimeStepMap.assign(static_cast<std::size_t>(timeStepCount), -1);
    if (timeStepCount <= 0)
        return;
    for (int k = 0; k < reference.timeStepCount; ++k) {
        const double date = k < static_cast<int>(reference.dates.size()) ? reference.dates[static_cast<std::size_t>(k)]
                                                                         : kDefaultDate;
        deltaTimeStepMap[static_cast<std::size_t>(findNearestTimeStep(k, date))] = k;
    }
}

int OpGrid::getDeltaTimeStep(int step) const
{
    if (step < 0 || static_cast<std::size_t>(step) >= deltaTimeStepMap.size())
        return -1;
    return deltaTimeStepMap[static_cast<std::size_t>(step)];
}

} // namespace vantrexzq
