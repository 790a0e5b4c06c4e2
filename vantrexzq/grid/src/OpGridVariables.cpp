// The variable lists of a grid: names kept sorted with their ranges and
// source indices, the numbering over dynamic, static and derived variables,
// ranges, selections, and a second solution source matched onto the grid.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridPlotOptionsInterface.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// Inserts the name after any equal names of the sorted list (byte-wise
// order) with its range and source index; returns the position.
int insertSorted(std::vector<std::string>& names, std::vector<double>& minima, std::vector<double>& maxima,
                 std::vector<std::int32_t>& sources, const std::string& name, double minimum, double maximum)
{
    const auto place = std::upper_bound(names.begin(), names.end(), name);
    const std::ptrdiff_t position = place - names.begin();
    const auto source = static_cast<std::int32_t>(names.size());
    names.insert(place, name);
    minima.insert(minima.begin() + position, minimum);
    maxima.insert(maxima.begin() + position, maximum);
    sources.insert(sources.begin() + position, source);
    return static_cast<int>(position);
}

int findName(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int addVariable(std::vector<std::string>& names, std::vector<double>& minima, std::vector<double>& maxima,
                std::vector<std::int32_t>& sources, const std::string& name, double minimum, double maximum)
{
    const int known = findName(names, name);
    if (known < 0)
        return insertSorted(names, minima, maxima, sources, name, minimum, maximum);
    minima[known] = std::min(minima[known], minimum);
    maxima[known] = std::max(maxima[known], maximum);
    return known;
}

} // namespace

int OpGrid::addDynamicVariable(const std::string& name, double minimum, double maximum, double, double)
{
    const int position = addVariable(dynamicVariableNames, dynamicVariableMin, dynamicVariableMax,
                                     dynamicVariableSourceIndex, name, minimum, maximum);
    dynamicVariableCount = static_cast<std::int32_t>(dynamicVariableNames.size());
    gridVariableCount = dynamicVariableCount + staticVariableCount;
    return position;
}

int OpGrid::addStaticVariable(const std::string& name, double minimum, double maximum)
{
    const int position = addVariable(staticVariableNames, staticVariableMin, staticVariableMax,
                                     staticVariableSourceIndex, name, minimum, maximum);
    staticVariableCount = static_cast<std::int32_t>(staticVariableNames.size());
    gridVariableCount = dynamicVariableCount + staticVariableCount;
    return position;
}

void OpGrid::clearDynamicVariables()
{
    dynamicVariableNames.clear();
    dynamicVariableMin.clear();
    dynamicVariableMax.clear();
    dynamicVariableSourceIndex.clear();
    dynamicVariableCount = 0;
}

void OpGrid::clearStaticVariables()
{
    staticVariableNames.clear();
    staticVariableMin.clear();
    staticVariableMax.clear();
    staticVariableSourceIndex.clear();
    staticVariableCount = 0;
}

int OpGrid::getDynamicVariableSourceIndex(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= dynamicVariableSourceIndex.size())
        return -1;
    return dynamicVariableSourceIndex[position];
}

int OpGrid::getStaticVariableSourceIndex(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= staticVariableSourceIndex.size())
        return -1;
    return staticVariableSourceIndex[position];
}

int OpGrid::getVariableIndex(const std::string& name) const
{
    int found = findName(dynamicVariableNames, name);
    if (found >= 0)
        return found;
    found = findName(staticVariableNames, name);
    if (found >= 0)
        return dynamicVariableCount + found;
    found = findName(derivedVariableNames, name);
    if (found >= 0)
        return gridVariableCount + found;
    return -1;
}

std::string OpGrid::getVariableName(int number) const
{
    if (number < 1 || number > gridVariableCount + derivedVariableCount)
        return std::string();
    if (number > gridVariableCount)
        return getDerivedVariableName(number - gridVariableCount);
    if (number > dynamicVariableCount) {
        const std::size_t at = static_cast<std::size_t>(number - dynamicVariableCount - 1);
        return at < staticVariableNames.size() ? staticVariableNames[at] : std::string();
    }
    const std::size_t at = static_cast<std::size_t>(number - 1);
    return at < dynamicVariableNames.size() ? dynamicVariableNames[at] : std::string();
}

std::string OpGrid::getDerivedVariableName(int number) const
{
    if (number < 1 || static_cast<std::size_t>(number) > derivedVariableNames.size())
        return std::string();
    return derivedVariableNames[static_cast<std::size_t>(number - 1)];
}

bool OpGrid::isDynamicVariableIndex(int index) const
{
    return index >= 0 && index < gridVariableCount + derivedVariableCount && index < dynamicVariableCount;
}

void OpGrid::adjustRangeForDelta(double& minimum, double& maximum)
{
    const DeltaSettings& delta = getController().getDeltaSettings();
    switch (delta.deltaKind) {
    case 1:
    case 2: {
        const double span = maximum - minimum;
        minimum = delta.absoluteDelta ? 0.0 : -span;
        maximum = span;
        break;
    }
    case 3:
    case 4:
        minimum = delta.absoluteDelta ? 0.0 : -1.0;
        maximum = 1.0;
        break;
    default:
        break;
    }
}

bool OpGrid::getVariableRange(int index, bool adjustForDelta, double& minimum, double& maximum)
{
    if (index < 0 || index >= gridVariableCount + derivedVariableCount)
        return false;
    if (index < dynamicVariableCount) {
        minimum = dynamicVariableMin[index];
        maximum = dynamicVariableMax[index];
        if (adjustForDelta)
            adjustRangeForDelta(minimum, maximum);
        return true;
    }
    if (index < gridVariableCount) {
        minimum = staticVariableMin[index - dynamicVariableCount];
        maximum = staticVariableMax[index - dynamicVariableCount];
        return true;
    }
    ZQAppLock lock;
    if (GridPlotOptionsInterface* options = gridPlotOptions())
        options->activateMainFrame();
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    if (plotType != PlotType_Cartesian3D && plotType != PlotType_Cartesian2D)
        return false;
    const FieldData_s* values =
        VexUtilDataValueGetReadableNativeRef(1, static_cast<VexEntIndex_t>(getFixedVariableCount() + index + 1));
    if (!values)
        return false;
    VexUtilDataValueGetMinMaxByRef(values, &minimum, &maximum);
    return true;
}

void OpGrid::recordVariableRange(const std::string& name, double minimum, double maximum)
{
    NncPropertyRecord& record = dataRecord->nncProperties;
    const int known = name.empty() ? -1 : findName(record.names, name);
    if (known < 0) {
        record.names.push_back(name);
        record.minima.push_back(minimum);
        record.maxima.push_back(maximum);
        return;
    }
    record.minima[known] = std::min(record.minima[known], minimum);
    record.maxima[known] = std::max(record.maxima[known], maximum);
}

void OpGrid::clearVariableRangeIndex()
{
    NncPropertyRecord& record = dataRecord->nncProperties;
    record.names.clear();
    record.minima.clear();
    record.maxima.clear();
}

void OpGrid::selectVariablesByName(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const int index = getVariableIndex(name);
        if (index >= 0 && std::find(selectedVariables.begin(), selectedVariables.end(), index) == selectedVariables.end())
            selectedVariables.push_back(index);
    }
}

int OpGrid::getSelectedVariableNames(std::vector<std::string>& names) const
{
    names.clear();
    for (const std::int32_t index : selectedVariables)
        names.push_back(getVariableNameAt(index));
    return static_cast<int>(names.size());
}

void OpGrid::swapSelectedVariables(std::vector<std::int32_t>& other)
{
    if (&other != &selectedVariables)
        selectedVariables.swap(other);
}

void OpGrid::loadSelectedVariables()
{
    if (selectedVariables.empty())
        return;
    ZQAppLock lock;
    const DeltaSettings& delta = getController().getDeltaSettings();
    const bool deltaCopies = delta.deltaDisplay[0] || delta.deltaDisplay[1];
    const VexEntIndex_t variableCount = VexUtilDataSetGetNumVars();
    const auto request = [](VexEntIndex_t zone, VexEntIndex_t variable) {
        if (VexUtilDataValueIsPassive(zone, variable) != TRUE)
            VexUtilDataValueGetReadableNativeRef(zone, variable);
    };
    for (std::size_t z = 0; z < zoneKinds.size(); ++z) {
        if (zoneKinds[z].zoneType != ZoneKindGrid)
            continue;
        const auto zone = static_cast<VexEntIndex_t>(z + 1);
        for (const std::int32_t index : selectedVariables) {
            const auto variable = static_cast<VexEntIndex_t>(getFixedVariableCount() + index + 1);
            request(zone, variable);
            const VexEntIndex_t copy = variable + gridVariableCount + derivedVariableCount;
            if (deltaCopies && copy <= variableCount)
                request(zone, copy);
        }
    }
}

void OpGrid::renameClashingStaticVariables()
{
    if (gridKind != 2 && !isVdbSource())
        return;
    for (const std::string& dynamicName : dynamicVariableNames) {
        const auto clash = std::find(staticVariableNames.begin(), staticVariableNames.end(), dynamicName);
        if (clash != staticVariableNames.end())
            *clash = "i" + dynamicName;
    }
}

int OpGrid::matchVariable(const std::string& name, bool dynamic)
{
    const std::vector<std::string>& names = dynamic ? dynamicVariableNames : staticVariableNames;
    if (findName(names, name) < 0)
        return matchedVariableCount;
    if (static_cast<std::size_t>(matchedVariableCount) < matchedVariableNames.size())
        matchedVariableNames[static_cast<std::size_t>(matchedVariableCount)] = name;
    else
        matchedVariableNames.push_back(name);
    return ++matchedVariableCount;
}

void OpGrid::clearMatchedSource()
{
    matchedVariableNames.clear();
    matchedStepIndices.clear();
    matchedSourceSteps.clear();
    matchedVariableCount = 0;
    matchedStepCount = 0;
}

} // namespace vantrexzq
