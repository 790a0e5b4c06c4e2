#include <zqplot/TimeDateAxisManager.h>

#include <zqplot/StyleValueAccess.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/Zones.h>

#include <zqcorebase/StringUtils.h>

#include <vxtoolbox/Set.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {

using vantrex::toolbox::Set;
using vantrex::toolbox::StyleValue;

namespace {

constexpr int kTimeDateFormatting = 9;
constexpr int kPlainFormatting = 3;
constexpr double kFirstDayNumber = 1721119.0;
// The zone's auxiliary text that lists its converted date variables.
const char* const kConvertedItem = "ZQ_DATESCONVERTED";

const char* detailOf(char letter)
{
    return letter == 'X' ? "XDetail" : "YDetail";
}

// Per axis letter, the axis numbers of the line maps whose variable on that
// axis is named as given (ignoring case).
void collectAxesOfVariable(const std::string& name, std::set<int>& xAxes, std::set<int>& yAxes)
{
    const VexEntIndex_t maps = VexUtilLineMapGetCount();
    for (VexEntIndex_t map = 1; map <= maps; ++map) {
        VexEntIndex_t zone = 0, xVar = 0, yVar = 0;
        int32_t xAxis = 0, yAxis = 0;
        FunctionDependency_e dependency{};
        VexUtilLineMapGetAssignment(map, &zone, &xVar, &yVar, &xAxis, &yAxis, &dependency);
        if (equalsIgnoreCase(variableName(xVar), name))
            xAxes.insert(xAxis);
        if (equalsIgnoreCase(variableName(yVar), name))
            yAxes.insert(yAxis);
    }
}

void formatAxes(char letter, const std::set<int>& axes, const std::string& format)
{
    for (int axis : axes) {
        setStyleValue({"XYLineAxis", detailOf(letter), "TickLabel", "NumFormat", "Formatting"}, kTimeDateFormatting,
                      axis);
        setStyleValue({"XYLineAxis", detailOf(letter), "TickLabel", "NumFormat", "TimeDateFormat"}, format.c_str(),
                      axis);
    }
}

bool listsVariable(const std::string& list, VexEntIndex_t variable)
{
    return list.find("," + std::to_string(variable) + ",") != std::string::npos;
}

} // namespace

double shiftedDateSpacing(double minimum, double maximum, double spacing)
{
    const double low = minimum - TimeDateAxisManager::kEngineDayZero;
    const double high = maximum - TimeDateAxisManager::kEngineDayZero;
    double shifted = (high - low) / ((maximum - minimum) / spacing);
    if (shifted >= 1058.5 && shifted <= 1861.4999999999998)
        shifted = 1461.0;
    return shifted;
}

TimeDateAxisManager::TimeDateAxisManager() = default;
TimeDateAxisManager::~TimeDateAxisManager() = default;

void TimeDateAxisManager::setDateFormat(const std::string& format)
{
    dateFormat = toLowerCopy(format);
}

void TimeDateAxisManager::setTimeFormat(const std::string& format)
{
    timeFormat = toLowerCopy(format);
    useTimeFormat = true;
}

void TimeDateAxisManager::refresh()
{
    {
        ZQAppLock lock;
        if (!VexUtilDataSetIsAvailable())
            return;
        applyFormats();
        convertDateValues();
        shiftDateAxisRanges();
    }
    timeFormatChanged(timeFormat);
    dateFormatChanged(dateFormat);
}

void TimeDateAxisManager::applyFormats()
{
    ZQAppLock lock;
    for (char letter : {'X', 'Y'})
        for (int axis = 1; axis <= 5; ++axis) {
            int formatting = 0;
            if (getStyleValue({"XYLineAxis", detailOf(letter), "TickLabel", "NumFormat", "Formatting"}, formatting,
                              axis) == GetValueReturnCode_Ok &&
                formatting == kTimeDateFormatting)
                setStyleValue({"XYLineAxis", detailOf(letter), "TickLabel", "NumFormat", "Formatting"},
                              kPlainFormatting, axis);
        }
    std::set<int> xAxes, yAxes;
    collectAxesOfVariable("DATE", xAxes, yAxes);
    formatAxes('X', xAxes, dateFormat);
    formatAxes('Y', yAxes, dateFormat);
    if (useTimeFormat) {
        std::set<int> xTime, yTime;
        collectAxesOfVariable("TIME", xTime, yTime);
        formatAxes('X', xTime, timeFormat);
        formatAxes('Y', yTime, timeFormat);
    }
}

void TimeDateAxisManager::convertDateValues()
{
    std::vector<VexEntIndex_t> dateVariables;
    const VexEntIndex_t variables = VexUtilDataSetGetNumVars();
    for (VexEntIndex_t variable = 1; variable <= variables; ++variable)
        if (equalsIgnoreCase(variableName(variable), "DATE"))
            dateVariables.push_back(variable);
    if (dateVariables.empty())
        return;
    Set converted;
    const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
    for (VexEntIndex_t zone = 1; zone <= zones; ++zone) {
        std::string done;
        getZoneAuxText(zone, kConvertedItem, done);
        if (done.empty())
            done = ",";
        bool changed = false;
        for (VexEntIndex_t variable : dateVariables) {
            const FieldDataType_e type = VexUtilDataValueGetType(zone, variable);
            if ((type != FieldDataType_Double && type != FieldDataType_Float) || listsVariable(done, variable))
                continue;
            FieldData_s* values = VexUtilDataValueGetWritableNativeRef(zone, variable);
            if (!values)
                continue;
            const LgIndex_t count = VexUtilDataValueGetCountByRef(values);
            for (LgIndex_t point = 1; point <= count; ++point) {
                const double value = VexUtilDataValueGetByRef(values, point);
                if (!isNullValue(value))
                    VexUtilDataValueSetByRef(values, point, value - kEngineDayZero);
            }
            done += std::to_string(variable) + ",";
            converted.add(variable);
            changed = true;
        }
        if (changed)
            setZoneAuxText(zone, kConvertedItem, done);
    }
    if (!converted.isEmpty())
        notifyVariablesAltered(Set(), converted);
}

void TimeDateAxisManager::shiftDateAxisRanges()
{
    // Per letter and axis, the distinct names of the variables on it.
    std::map<std::pair<char, int>, std::set<std::string>> names;
    const VexEntIndex_t maps = VexUtilLineMapGetCount();
    for (VexEntIndex_t map = 1; map <= maps; ++map) {
        VexEntIndex_t zone = 0, xVar = 0, yVar = 0;
        int32_t xAxis = 0, yAxis = 0;
        FunctionDependency_e dependency{};
        VexUtilLineMapGetAssignment(map, &zone, &xVar, &yVar, &xAxis, &yAxis, &dependency);
        names[{'X', xAxis}].insert(variableName(xVar));
        names[{'Y', yAxis}].insert(variableName(yVar));
    }
    for (char letter : {'X', 'Y'}) {
        const StyleValue axisStyle("XYLineAxis", detailOf(letter));
        for (int axis = 1; axis <= 5; ++axis) {
            const auto found = names.find({letter, axis});
            if (found == names.end() || found->second != std::set<std::string>{"DATE"})
                continue;
            double minimum = 0.0, maximum = 0.0, spacing = 0.0;
            getStyleValue({"XYLineAxis", detailOf(letter), "RangeMin"}, minimum, axis);
            getStyleValue({"XYLineAxis", detailOf(letter), "RangeMax"}, maximum, axis);
            getStyleValue({"XYLineAxis", detailOf(letter), "GRSpacing"}, spacing, axis);
            if (!(minimum > kFirstDayNumber))
                continue; // already in the engine's day count
            applyStyleValueByNames(axisStyle, minimum - kEngineDayZero, axis, "RangeMin");
            applyStyleValueByNames(axisStyle, maximum - kEngineDayZero, axis, "RangeMax");
            applyStyleValueByNames(axisStyle, minimum - kEngineDayZero, axis, "GRAnchor");
            setXYAxisAutoGrid(letter, axis, false);
            if (maximum > minimum && spacing > 0.0)
                applyStyleValueByNames(axisStyle, shiftedDateSpacing(minimum, maximum, spacing), axis, "GRSpacing");
        }
    }
}

} // namespace vantrexzq
