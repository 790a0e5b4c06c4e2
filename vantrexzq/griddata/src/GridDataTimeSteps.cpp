// Time steps of the grid plots: the step shown in every frame in play
// (matched by date in the other frames of a comparison), stepping, the
// reference step of the recovery map, and the conversions between steps,
// percent positions and their labels.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrexzq {

namespace {

// The date used for a step outside a grid's list.
constexpr double kNoDate = 2415021.0;
constexpr int kTimeLabels = 11;

double dateAt(const OpGrid& grid, int index)
{
    return index >= 0 && index < grid.getTimeStepCount() ? grid.getDateAt(index) : kNoDate;
}

// trunc(value + 0.499) kept within low .. high.
int roundedStep(double value, int low, int high)
{
    return std::clamp(static_cast<int>(std::trunc(value + 0.499)), low, high);
}

} // namespace

void GridData::refreshFrameValues(OpGrid& grid, bool allValues, bool probing)
{
    grid.refreshZoneValues(allValues, true, showKSum, showKAvg, showRMap, false, probing);
}

void GridData::refreshStepTitles()
{
    if (isCompareActive()) {
        for (int frame = 1; frame <= frameCount; ++frame)
            updateComparisonFrameTitle(frame);
    } else {
        updateSingleGridTitles();
    }
}

void GridData::setTimeStep(int step)
{
    const int index = std::min(std::max(step - 1, 0), timeStepCount - 1);
    const int dimension = plotContext->plotDimension;
    BusyLock busy;
    if (!activeGrid)
        return;
    const double date = dateAt(*activeGrid, index);
    const bool comparing = isCompareActive();
    const bool probing = isProbeLive();
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!ensureGridPlot(frame))
            continue;
        OpGrid* grid = getGridForFrame(frame);
        if (!grid)
            continue;
        if (frame == 1 || comparing) {
            grid->setTimeStepIndex(frame == 1 ? index : grid->findNearestTimeStep(index, date));
            refreshFrameValues(*grid, false, probing);
        }
        if (grid->getGeometriesVaryWithTime())
            grid->updateActiveZones(frame, dimension == 2);
    }
    currentTimeStep = index + 1;
    redrawWells();
    runFrameRefresh();
    if (dimension != 2)
        updateStreamlines(true);
    activateFrame(1);
    if (!macroFileRunning() && !programMacroCommandRunning())
        updateLinkedPlots(1);
    refreshStepTitles();
    timeStepChanged(step);
}

void GridData::refreshTitles()
{
    if (isCompareActive())
        updateComparisonTitles();
    else
        updateSingleGridTitles();
}

void GridData::setTimeStepIfChanged(int step)
{
    if (activeGrid && step != currentTimeStep)
        setTimeStep(step);
}

int GridData::stepForward()
{
    const int next = std::min(currentTimeStep + timeStepIncrement, timeStepCount);
    if (next != currentTimeStep)
        setTimeStep(next);
    return next;
}

int GridData::stepBack()
{
    const int next = std::max(currentTimeStep - timeStepIncrement, 1);
    if (next != currentTimeStep)
        setTimeStep(next);
    return next;
}

int GridData::stepTimeStep(int direction)
{
    const int next = direction < 0 ? std::max(currentTimeStep - timeStepIncrement, 1)
                                   : std::min(currentTimeStep + timeStepIncrement, timeStepCount);
    if (next != currentTimeStep) {
        setTimeStep(next);
        redrawForMacro();
    }
    return next;
}

int GridData::stepWrap(int direction)
{
    ZQAppLock lock;
    setInterfaceStyleValue(0, "UseApproximatePlots");
    int step = currentTimeStep;
    if (direction < 0 && currentTimeStep <= 1)
        step = timeStepCount;
    else if (direction >= 0 && currentTimeStep >= timeStepCount)
        step = 1;
    setTimeStep(step);
    redrawForMacro();
    return currentTimeStep;
}

void GridData::setReferenceTimeStep(int step, bool refresh)
{
    if (!activeGrid)
        return;
    referenceTimeStep = std::max(0, std::min(step, timeStepCount - 1));
    if (refresh)
        refreshReferenceStep(true);
}

void GridData::refreshReferenceStep(bool reload)
{
    if (!showRMap)
        return;
    const int reference = referenceTimeStep;
    const int current = currentTimeStep - 1;
    BusyLock busy;
    if (!activeGrid || plotContext->plotDimension != 1)
        return;
    const double date = dateAt(*activeGrid, reference);
    const int frames = isCompareActive() ? frameCount : 1;
    for (int frame = 1; frame <= frames; ++frame) {
        if (!ensureGridPlot(frame))
            continue;
        OpGrid* grid = getGridForFrame(frame);
        if (!grid)
            continue;
        const int remembered = grid->getCurrentStep();
        const int frameReference = frame == 1 ? reference : grid->findNearestTimeStep(reference, date);
        if (frameReference < grid->getTimeStepCount())
            grid->setDeltaFromStep(std::max(frameReference, 0));
        if (!showRMap)
            continue;
        if (current == reference) {
            grid->snapshotVariables();
            if (!reload)
                continue;
        } else {
            grid->setTimeStepIndex(frameReference);
            grid->refreshZoneValues(false, true, false, false, false, false, false);
            grid->snapshotVariables();
        }
        grid->setTimeStepIndex(remembered);
        grid->refreshZoneValues(false, true, true, false, true, false, false);
    }
    activateFrame(1);
    refreshStepTitles();
}

int GridData::timeStepOfPercent(int percent) const
{
    const int count = timeStepCount;
    if (count - 1 == 0 || percent == 0)
        return 1;
    if (percent == 100)
        return count;
    return roundedStep(static_cast<double>(count - 1) * percent / 100.0, 1, std::max(count, 1));
}

int GridData::percentOfTimeStep(int step) const
{
    const int count = timeStepCount;
    if (count == 0 || count == 1 || step == 1)
        return 0;
    if (step == count)
        return 100;
    return roundedStep(static_cast<double>(step - 1) * 100.0 / (count - 1), 0, 100);
}

int GridData::mapRange(int a, int b, int c, int d, int e)
{
    if (b == c || d == e || a == b)
        return d;
    if (a == c)
        return e;
    const int mapped = static_cast<int>(std::trunc(static_cast<double>(a - b) * (e - d) / (c - b) + 0.499));
    return mapped > e ? e : mapped < d ? d : mapped;
}

int GridData::setTimeStepByPercent(int percent)
{
    if (!activeGrid)
        return 0;
    const int step = timeStepOfPercent(percent);
    if (step != currentTimeStep)
        setTimeStep(step);
    return step;
}

int GridData::getStepLabelAtPercent(int percent, std::string& label) const
{
    label.clear();
    if (!activeGrid)
        return 1;
    const int step = timeStepOfPercent(percent);
    getTimeStepLabel(activeGrid, step, label);
    return step;
}

int GridData::getCurrentStepPercent(std::string& label) const
{
    getTimeStepLabel(activeGrid, currentTimeStep, label);
    return percentOfTimeStep(currentTimeStep);
}

int GridData::getTimeStepLabel(OpGrid* grid, int step, std::string& label) const
{
    label.clear();
    if (!grid || step < 1 || step > grid->getTimeStepCount())
        return 0;
    if (plotOption(kTimeLabels) != 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", grid->computeTimeDecimals(), grid->getTime(step));
        label = text;
    } else {
        label = grid->formatDate(step);
    }
    return 1;
}

bool GridData::getCurrentTimeLabel(OpGrid* grid, std::string& label) const
{
    label.clear();
    if (!grid)
        return false;
    if (!grid->getHasTimeSteps())
        return true;
    if (plotOption(kTimeLabels) != 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", grid->computeTimeDecimals(), grid->getCurrentTime());
        label = text;
    } else {
        label = grid->formatCurrentDate();
    }
    return true;
}

void GridData::getCurrentTimeAndDate(double& time, double& date) const
{
    time = 0.0;
    date = kNoDate;
    if (activeGrid && currentTimeStep >= 1 && currentTimeStep <= activeGrid->getTimeStepCount()) {
        time = activeGrid->getTime(currentTimeStep);
        date = activeGrid->getDate(currentTimeStep);
    }
}

double GridData::getCurrentTime() const
{
    double time = 0.0;
    double date = 0.0;
    getCurrentTimeAndDate(time, date);
    return time;
}

double GridData::getCurrentGridDate() const
{
    return activeGrid ? activeGrid->getCurrentDate() : 0.0;
}

} // namespace vantrexzq
