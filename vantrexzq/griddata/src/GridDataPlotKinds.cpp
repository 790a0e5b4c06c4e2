// The value modes of the grid plots (1 oil/water/gas colouring, 2 differences
// against a reference step, 3 K sums, 4 K averages, 5 recovery map): the
// switch between them with the views it saves and restores, their settings,
// and the refresh that applies the mode to every frame in play.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

enum class ViewAction { None, Restore, PlanView };

const char* const kAverageKeywords[] = {"ARITHMETIC", "GEOMETRIC", "HARMONIC"};
const char* const kDeltaKeywords[] = {"VC-VR", "VR-VC", "(VR-VC)/VR", "(VC-VR)/VC"};

} // namespace

int GridData::currentPlotKind() const
{
    if (showOWG)
        return 1;
    if (showDelta)
        return 2;
    if (showKSum)
        return 3;
    if (showKAvg)
        return 4;
    if (showRMap)
        return 5;
    return 6;
}

int GridData::columnFunctionCode() const
{
    if (showKSum || showRMap)
        return 4;
    if (showKAvg)
        return kAvgType;
    return 0;
}

void GridData::setPlotKindFlag(int kind, bool on)
{
    showOWG = kind == 1 && on;
    showDelta = kind == 2 && on;
    showKSum = kind == 3 && on;
    showKAvg = kind == 4 && on;
    showRMap = kind == 5 && on;
}

std::string GridData::setKAvgType(int type)
{
    kAvgType = type;
    return type >= 1 && type <= 3 ? kAverageKeywords[type - 1] : std::string();
}

std::string GridData::setDeltaType(int type)
{
    deltaType = type;
    return deltaTypeKeyword(type);
}

std::string GridData::deltaTypeKeyword(int type)
{
    return type >= 1 && type <= 4 ? kDeltaKeywords[type - 1] : std::string();
}

void GridData::createPlot(int kind, bool on, bool force)
{
    ZQAppLock lock;
    {
        BusyLock busy("Creating plot...");
        const bool probeShown = isProbeLive();
        const bool wasColumnKind = showKAvg || showKSum || showRMap;
        ViewAction viewAction = ViewAction::None;
        bool refreshRMap = false;
        bool refreshAll = false;
        if (activeGrid) {
            if (kind >= 3 && kind <= 5) {
                refreshAll = true;
                if (!on) {
                    viewAction = ViewAction::Restore;
                } else {
                    refreshRMap = kind == 5;
                    if ((force || !wasColumnKind) && !(insideViewMode & InsideArbitrarySlices)) {
                        saveFrameViews3D();
                        viewAction = ViewAction::PlanView;
                    }
                }
            } else if (wasColumnKind) {
                viewAction = ViewAction::Restore;
            }
            refreshAll = refreshAll || kind == 2 || showDelta || wasColumnKind;
        }
        setPlotKindFlag(kind, on);

        GridFrameOptionsInterface* frames = gridFrameOptions();
        if (activeGrid && frames && ensureGridPlot(1)) {
            const bool comparing = isCompareActive();
            if (viewAction == ViewAction::Restore) {
                for (int frame = 1; frame <= frameCount; ++frame)
                    if (frames->activateFrame(frame) && !frames->restoreSavedView3D(frame, comparing))
                        set3DViewPreset(0);
            } else if (viewAction == ViewAction::PlanView) {
                for (int frame = 1; frame <= frameCount; ++frame) {
                    if (!frames->activateFrame(frame) || VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
                        continue;
                    const OpGrid* grid = getGridForFrame(frame);
                    if (grid && grid->isZDepth())
                        rotate3DViewTo(180.0, -180.0, 180.0);
                    else
                        rotate3DViewTo(0.0, 0.0, 0.0);
                    VexUtilViewFit();
                }
            }
            const int framesInPlay = comparing ? frameCount : 1;
            if (refreshRMap)
                refreshReferenceStep(false);
            if (refreshAll) {
                if (kind == 2 && valueBlankingActive
                    && std::any_of(blankingConditions.begin(), blankingConditions.begin() + 6,
                                   [](const OpBlank& condition) { return condition.isActive; }))
                    applyValueBlanking();
                for (int frame = 1; frame <= framesInPlay; ++frame) {
                    frames->activateFrame(frame);
                    if (OpGrid* grid = getGridForFrame(frame))
                        grid->refreshZoneValues(true, true, showKSum, showKAvg, showRMap, false, probeShown);
                }
            }
            if (activeGrid
                && (appPlotKind() != kPlotKind3D || activeGrid->getDataRecord().largeGridFeatures))
                applyFrameVariables();
            updateAllTitles();
            updateContourLevels();
            updateRGBFlood();
            runFrameRefresh();
            updateLinkedPlots(0x1FF);
            syncMouseMode();
        }
    }
}

void GridData::setDeltaReferenceStep(int step)
{
    ZQAppLock lock;
    if (!activeGrid)
        return;
    const bool probeShown = isProbeLive();
    const int remembered = activeGrid->getDeltaFromStep();
    activeGrid->setDeltaFromStep(step);
    if (!showDelta || step == remembered || !ensureGridPlot(1))
        return;
    activeGrid->refreshZoneValues(false, true, showKSum, showKAvg, showRMap, false, probeShown);
    refreshStepTitles();
    runFrameRefresh();
    if (!macroFileRunning() && !programMacroCommandRunning())
        updateLinkedPlots(3);
}

void GridData::getStepIncrementAndReference(int& increment, int& reference) const
{
    increment = timeStepIncrement;
    reference = activeGrid ? activeGrid->getDeltaFromStep() : 0;
}

namespace {

bool blankingModeFixed(const OpGrid* grid, int plotKind)
{
    return !grid || (plotKind == GridData::kPlotKind3D && !grid->getDataRecord().largeGridFeatures);
}

} // namespace

void GridData::setDeltaBlankingMode(int mode)
{
    if (mode == deltaBlankingMode || blankingModeFixed(activeGrid, appPlotKind()))
        return;
    deltaBlankingMode = mode;
    if (showDelta && valueBlankingActive
        && std::any_of(blankingConditions.begin(), blankingConditions.begin() + 6,
                       [](const OpBlank& condition) { return condition.isActive; })) {
        applyValueBlanking();
        createPlot(2, true, false);
    }
}

int GridData::deltaBlankingModeValue() const
{
    return blankingModeFixed(activeGrid, appPlotKind()) ? 1 : deltaBlankingMode;
}

void GridData::setCompareDeltaBlankingMode(int mode)
{
    if (!blankingModeFixed(activeGrid, appPlotKind()))
        compareDeltaBlankingMode = mode;
}

int GridData::compareDeltaBlankingModeValue() const
{
    return blankingModeFixed(activeGrid, appPlotKind()) ? 1 : compareDeltaBlankingMode;
}

void GridData::refreshDisplayedValues()
{
    const int kind = appPlotKind();
    if ((kind != kPlotKind2D && kind != kPlotKind3D) || !activeGrid)
        return;
    const bool probeShown = isProbeLive();
    const int framesInPlay = isCompareActive() ? frameCount : 1;
    for (int frame = 1; frame <= framesInPlay; ++frame) {
        OpGrid* grid = getGridForFrame(frame);
        if (!grid)
            continue;
        activateFrame(frame);
        if (showKSum || showKAvg || showRMap)
            grid->refreshZoneValues(true, true, showKSum, showKAvg, showRMap, false, probeShown);
    }
    activateFrame(1);
    updateLinkedPlots(16);
    emitBlankingState();
}

double GridData::getScaledZSpan() const
{
    if (!activeGrid)
        return 0.0;
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    activeGrid->getExtents(xMin, xMax, yMin, yMax, zMin, zMax);
    const double span = (zMax - zMin) * 0.001;
    return activeGrid->isZDepth() ? -span : span;
}

} // namespace vantrexzq
