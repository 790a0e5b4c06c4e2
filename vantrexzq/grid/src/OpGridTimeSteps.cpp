// The time steps of a grid: times and dates (Julian day numbers), their
// labels, the nearest step to a date and the steps of a second solution
// source matched onto them.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridPlotOptionsInterface.h>

#include <zqcorebase/DateUtils.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrexzq {

namespace {

constexpr double kFirstJulianDay = 1721119.0;
// 1 January 1900.
constexpr double kDefaultDate = 2415021.0;

double dayNumberOf(double date)
{
    return date < kFirstJulianDay ? julianDayFromDecimalYear(date) : date;
}

} // namespace

void OpGrid::addTimeStep(double time, double date)
{
    times.push_back(time);
    dates.push_back(dayNumberOf(date));
    timeStepCount = static_cast<std::int32_t>(times.size());
    hasTimeSteps = 1;
}

void OpGrid::clearTimeSteps()
{
    times.clear();
    dates.clear();
    timeStepCount = 0;
}

int OpGrid::matchTimeStep(int sourceStep, double date)
{
    const double day = dayNumberOf(date);
    for (int step = lastMatchedStep + 1; step < timeStepCount; ++step) {
        if (std::fabs(dates[step] - day) <= 0.1) {
            matchedStepIndices.push_back(step);
            matchedSourceSteps.push_back(sourceStep);
            ++matchedStepCount;
            lastMatchedStep = step;
            break;
        }
        if (dates[step] > day)
            break;
    }
    return matchedStepCount;
}

int OpGrid::findNearestTimeStep(int startStep, double date) const
{
    if (timeStepCount <= 0)
        return 0;
    int step = std::clamp(startStep, 0, timeStepCount - 1);
    for (;;) {
        const double d = dates[step] - date;
        if (std::fabs(d) <= 0.04)
            break;
        if (d > 0.04) {
            if (step > 0 && std::fabs(dates[step - 1] - date) < d)
                --step;
            else
                break;
        } else {
            if (step + 1 < timeStepCount && std::fabs(dates[step + 1] - date) <= -d)
                ++step;
            else
                break;
        }
    }
    return step;
}

double OpGrid::getTimeAt(int index) const
{
    return index >= 0 && index < timeStepCount ? times[index] : 0.0;
}

double OpGrid::getDateAt(int index) const
{
    return index >= 0 && index < timeStepCount ? dates[index] : kDefaultDate;
}

double OpGrid::getSerialDate(int number) const
{
    return getDateAt(number - 1) - 2415019.0;
}

std::string OpGrid::formatTime(int number) const
{
    char text[64];
    const int decimals = timeDecimals < 0 ? 6 : timeDecimals;
    std::snprintf(text, sizeof text, "%.*f", decimals, getTime(number));
    return text;
}

std::string OpGrid::formatDate(int number) const
{
    return formatJulianDay(std::trunc(getDate(number)));
}

std::string OpGrid::formatCurrentTime() const
{
    return hasTimeSteps ? formatTime(currentStep + 1) : std::string();
}

std::string OpGrid::formatCurrentDate() const
{
    return hasTimeSteps ? formatDate(currentStep + 1) : std::string();
}

std::string OpGrid::formatDeltaToStep() const
{
    const GridPlotOptionsInterface* options = gridPlotOptions();
    if (options && options->useTimeLabels())
        return formatTime(deltaToStep + 1);
    return formatDate(deltaToStep + 1);
}

void OpGrid::setDeltaFromStep(int step)
{
    if (step < timeStepCount)
        deltaFromStep = std::max(step, 0);
}

void OpGrid::setDeltaToStep(int step)
{
    if (step < timeStepCount)
        deltaToStep = std::max(step, 0);
}

} // namespace vantrexzq
