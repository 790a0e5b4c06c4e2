// Small selections of a grid's views: time label decimals, the global slice
// positions, the refinements listed, and the well selection macros.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

// The names of the wells whose bit is set, simulator wells first.
std::vector<std::string> flaggedWellNames(const std::vector<bool>& bits, const std::vector<std::string>& simulated,
                                          const std::vector<std::string>& survey, int wellCount)
{
    std::vector<std::string> names;
    for (int n = 0; n < wellCount && static_cast<std::size_t>(n) < bits.size(); ++n) {
        if (!bits[static_cast<std::size_t>(n)])
            continue;
        const std::size_t sim = simulated.size();
        if (static_cast<std::size_t>(n) < sim)
            names.push_back(simulated[static_cast<std::size_t>(n)]);
        else if (static_cast<std::size_t>(n) - sim < survey.size())
            names.push_back(survey[static_cast<std::size_t>(n) - sim]);
    }
    return names;
}

void recordWellSelection(const char* command, const std::vector<std::string>& names, int wellCount)
{
    MacroEngineInterface* macro = Service<MacroEngineInterface>::find();
    if (!macro)
        return;
    if (static_cast<int>(names.size()) == wellCount)
        macro->recordCommandWithLists(command, {{"DISPLAYOPTION", {"ALL"}}});
    else
        macro->recordCommandWithLists(command, {{"DISPLAYOPTION", {"SELECTED"}}, {"SELECTEDWELLS", names}});
}

} // namespace

int OpGrid::computeTimeDecimals()
{
    if (timeDecimals >= 0)
        return timeDecimals;
    timeDecimals = 0;
    double factor = 1.0;
    for (double time : times) {
        for (;;) {
            const double scaled = std::fabs(time) * factor;
            if (!(scaled - std::floor(scaled) > 0.1))
                break;
            if (timeDecimals > 2)
                break;
            ++timeDecimals;
            factor *= 10.0;
        }
        if (timeDecimals > 2)
            break;
    }
    return timeDecimals;
}

void OpGrid::slicePositions(int axis, int percent1, int percent2, double& position1, double& position2) const
{
    double minimum = 0.0;
    double span = 0.0;
    if (axis == 1) {
        minimum = xMin;
        span = xMax - xMin;
    } else if (axis == 2) {
        minimum = yMin;
        span = yMax - yMin;
    } else if (axis == 3) {
        minimum = zMin;
        span = zMax - zMin;
    }
    position1 = percent1 * 0.01 * span + minimum;
    position2 = percent2 * 0.01 * span + minimum;
}

void OpGrid::setSlicePositions(int axis, int percent1, int percent2)
{
    double first = 0.0, second = 0.0;
    slicePositions(axis, percent1, percent2, first, second);
    const char* letter = axis == 1 ? "X" : axis == 2 ? "Y" : "Z";
    BusyLock lock;
    setStyleLowLevel({"GlobalSlice", "Position1", letter}, first, 0, 0, false);
    setStyleLowLevel({"GlobalSlice", "Position2", letter}, second, 0, 0, false);
}

void OpGrid::selectLgrsByNumber(const std::vector<int>& numbers)
{
    std::fill(geometryDisplayPosition.begin(), geometryDisplayPosition.end(), 0);
    for (int number : numbers) {
        if (number < 1 || number > geometryCount || static_cast<std::size_t>(number) > geometryOrder.size())
            continue;
        const std::size_t geometry = static_cast<std::size_t>(geometryOrder[static_cast<std::size_t>(number - 1)]);
        if (geometry < geometryDisplayPosition.size())
            geometryDisplayPosition[geometry] = number;
    }
}

void OpGrid::selectLgrsByName(const std::vector<std::string>& names)
{
    std::fill(geometryDisplayPosition.begin(), geometryDisplayPosition.end(), 0);
    for (const std::string& name : names) {
        const GridGeometry* geometry = findGeometryByName(name);
        const int index = geometry ? getGeometryIndex(geometry) : -1;
        if (index < 0 || static_cast<std::size_t>(index) >= geometryDisplayPosition.size())
            continue;
        const std::size_t limit = std::min(geometryOrder.size(), static_cast<std::size_t>(geometryCount));
        const auto at = std::find(geometryOrder.begin(), geometryOrder.begin() + static_cast<std::ptrdiff_t>(limit), index);
        geometryDisplayPosition[static_cast<std::size_t>(index)] =
            at == geometryOrder.begin() + static_cast<std::ptrdiff_t>(limit)
                ? 0
                : static_cast<std::int32_t>(at - geometryOrder.begin()) + 1;
    }
}

std::vector<int> OpGrid::selectedLgrNumbers() const
{
    std::vector<int> numbers;
    for (std::int32_t position : geometryDisplayPosition)
        if (position != 0)
            numbers.push_back(position);
    return numbers;
}

std::vector<std::string> OpGrid::selectedLgrNames() const
{
    std::vector<std::string> names;
    for (std::size_t g = 0; g < geometryDisplayPosition.size() && g < geometryNames.size(); ++g)
        if (geometryDisplayPosition[g] != 0)
            names.push_back(geometryNames[g]);
    return names;
}

bool OpGrid::isLgrSelected(int geometry) const
{
    return geometry >= 0 && geometry < geometryCount && static_cast<std::size_t>(geometry) < geometryDisplayPosition.size()
           && geometryDisplayPosition[static_cast<std::size_t>(geometry)] > 0;
}

void OpGrid::recordWellDisplayMacro() const
{
    recordWellSelection("WELLOPTIONS", flaggedWellNames(wellShown, simWellNames, surveyWellNames, wellCount), wellCount);
}

void OpGrid::recordWellBlankingMacro() const
{
    recordWellSelection("WELLBLANKING", flaggedWellNames(wellSelected, simWellNames, surveyWellNames, wellCount),
                        wellCount);
}

} // namespace vantrexzq

namespace vantrexzq {

int OpGrid::selectNncProperty(int index)
{
    const std::vector<std::string>& names = dataRecord->nncProperties.names;
    return selectNncProperty(index >= 0 && static_cast<std::size_t>(index) < names.size()
                                 ? names[static_cast<std::size_t>(index)]
                                 : std::string());
}

int OpGrid::selectNncProperty(const std::string& name)
{
    NncPropertyRecord& properties = dataRecord->nncProperties;
    if (name.empty() || std::find(properties.names.begin(), properties.names.end(), name) == properties.names.end())
        return 6;
    const std::string current = properties.currentName.empty() && !properties.names.empty()
                                    ? properties.names.front()
                                    : properties.currentName;
    if (current == name)
        return 1;
    properties.currentName = name;
    return 0;
}

bool OpGrid::setContourGroup4Variable(const std::string& name)
{
    if (name.empty())
        return false;
    const int index = findVariableOrAlias(name);
    if (index < 0)
        return false;
    ZQAppLock lock;
    setContourVariable(4, static_cast<VexEntIndex_t>(getFixedVariableCount() + index + 1));
    return true;
}

} // namespace vantrexzq
