#include <zqxy/PeriodSummary.h>

#include <zqxy/XYEntity.h>

#include "TextFormat.h"

#include <zqcorebase/DateUtils.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr double kTolerance = 5e-6;

double wholeDay(double day)
{
    return std::trunc(day);
}

} // namespace

double periodBounds(int periodType, double startDay, double lastDay, double& endDay, std::string& label)
{
    int day = 0;
    int month = 0;
    int year = 0;
    julianDayToDate(startDay, day, month, year);
    switch (periodType) {
    case PeriodWeekly:
    case PeriodBiweekly:
        endDay = std::min(startDay + (periodType == PeriodWeekly ? 7.0 : 14.0), lastDay);
        label = formatJulianDay(startDay) + " - " + formatJulianDay(endDay);
        break;
    case PeriodMonthly:
        label = monthAbbreviation(month) + " " + std::to_string(year);
        endDay = month == 12 ? julianDayFromDate(1, 1, year + 1) : julianDayFromDate(1, month + 1, year);
        break;
    case PeriodQuarterly: {
        const int quarter = quarterOfMonth(month);
        label = "Q" + std::to_string(quarter) + " " + std::to_string(year);
        endDay = quarter == 4 ? julianDayFromDate(1, 1, year + 1) : julianDayFromDate(1, firstMonthOfQuarter(quarter + 1), year);
        break;
    }
    default:
        label = std::to_string(year);
        endDay = julianDayFromDate(1, 1, year + 1);
        break;
    }
    endDay = std::min(endDay, lastDay);
    return endDay - startDay;
}

std::string periodFileSuffix(int periodType)
{
    static const char* const suffixes[] = {"_Weekly", "_Biweekly", "_Monthly", "_Quarterly", "_Yearly"};
    return periodType >= 0 && periodType <= 4 ? suffixes[periodType] : "";
}

int XYEntity::shutInDays(int dateVariable, int variable, double startDay, double endDay, int firstRow,
                         int lastRow) const
{
    if (variable < 0 || startDay >= endDay)
        return 0;
    double days = 0.0;
    for (int r = std::max(firstRow, 0); r <= lastRow && r + 1 < rowCount(); ++r) {
        if (valueAt(r + 1, variable) - valueAt(r, variable) > kTolerance)
            continue;
        const double from = std::max(wholeDay(valueAt(r, dateVariable)), startDay);
        const double to = std::min(wholeDay(valueAt(r + 1, dateVariable)), endDay);
        days += std::max(0.0, to - from);
    }
    return static_cast<int>(days);
}

void XYEntity::valuesAndOnStreamDays(int dateVariable, const std::vector<int>& variables, double startDay,
                                     double endDay, int& row, std::vector<int>& onStreamDays,
                                     std::vector<double>& values) const
{
    onStreamDays.clear();
    values.clear();
    if (rowCount() < 2)
        return;
    const int previousRow = row;
    const double fraction = fractionAt(dateVariable, endDay, row);
    const bool hasNext = row + 1 < rowCount();
    for (int variable : variables) {
        const bool inside = variable >= 0 && variable < getVariableCount() && hasNext;
        values.push_back(inside ? interpolateValue(variable, row, fraction) : 0.0);
        if (variable < 0) {
            onStreamDays.push_back(0);
            continue;
        }
        const int span = static_cast<int>(endDay - startDay);
        onStreamDays.push_back(span - shutInDays(dateVariable, variable, startDay, endDay, previousRow, row));
    }
}

int XYEntity::periodSummary(int dateVariable, int periodType, const std::vector<int>& variables,
                            const std::string& tag, std::vector<std::vector<std::string>>& rows,
                            std::vector<std::string>& tags) const
{
    if (rowCount() < 2)
        return static_cast<int>(rows.size());
    const double firstDay = wholeDay(valueAt(0, dateVariable));
    const double lastDay = wholeDay(valueAt(rowCount() - 1, dateVariable));
    int row = 0;
    std::vector<int> onStream;
    std::vector<double> startValues;
    valuesAndOnStreamDays(dateVariable, variables, firstDay, firstDay, row, onStream, startValues);
    double start = firstDay;
    std::vector<double> endValues;
    while (start < lastDay) {
        double end = start;
        std::string label;
        const double days = periodBounds(periodType, start, lastDay, end, label);
        if (end <= start)
            break;
        valuesAndOnStreamDays(dateVariable, variables, start, end, row, onStream, endValues);
        std::vector<std::string> line;
        line.reserve(4 + 6 * variables.size());
        line.push_back(getName());
        line.push_back(label);
        line.push_back(std::to_string(static_cast<int>(days)));
        for (std::size_t v = 0; v < variables.size(); ++v) {
            const double first = v < startValues.size() ? startValues[v] : 0.0;
            const double last = v < endValues.size() ? endValues[v] : 0.0;
            const double difference = last - first;
            const int stream = v < onStream.size() ? onStream[v] : 0;
            line.push_back(xytext::formatDouble(first));
            line.push_back(xytext::formatDouble(last));
            line.push_back(xytext::formatDouble(difference));
            line.push_back(xytext::formatDouble(days < 1.0 ? 0.0 : difference / days));
            line.push_back(std::to_string(stream));
            line.push_back(xytext::formatDouble(stream < 1 ? 0.0 : difference / stream));
        }
        line.push_back(std::to_string(static_cast<long long>(start - kSerialDayOffset)));
        rows.push_back(std::move(line));
        tags.push_back(tag);
        start = end;
        startValues = endValues;
    }
    return static_cast<int>(rows.size());
}

} // namespace vantrexzq
