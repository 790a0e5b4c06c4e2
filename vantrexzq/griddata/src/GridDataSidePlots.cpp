// The side plots linked to the grid plot (quick XY, quick RFT, histogram,
// cross plot, quick well path): their switches, their refresh for a set of
// reasons, the probed cell or well they follow, and the streamline
// overlay. The plots of a well come from the XY data manager
// (LinkedXYPlotsInterface), those of a cell and the distribution plots from
// the active grid.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/DistributionPlotInterface.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/LinkedXYPlots.h>
#include <zqcore/Probe.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

// Special frame kinds.
constexpr int kQuickXY = 3;
constexpr int kQuickRft = 4;
constexpr int kHistogram = 5;
constexpr int kCrossPlot = 6;
constexpr int kQuickWellPath = 7;

// Reason bits.
constexpr int kReasonTimeStep = 1;
constexpr int kReasonLayout = 64;

// The reasons each side plot reacts to.
constexpr int kRftWellReasons = 0x45;
constexpr int kRftColumnReasons = 0x4B;
constexpr int kXYCellReasons = 0x4A;
constexpr int kXYWellReasons = 0x44;
constexpr int kWellPathReasons = 0x47;

// Link states of the quick XY and RFT plots.
constexpr int kLinkWell = 1;
constexpr int kLinkCell = 2;

// Zone kinds a probed cell is taken from.
constexpr int kZoneCells = 1;
constexpr int kZoneGhost = 2;
constexpr int kZoneFault = 8;

const char* const kNoXYData = "No XY data have been loaded";
const char* const kNoRftData = "No RFT data have been loaded";

LinkedXYPlotsInterface* linkedXYPlots()
{
    return Service<LinkedXYPlotsInterface>::find();
}

// The active XY data store's plots, or null without a store.
LinkedXYPlotsInterface* activeXYStore()
{
    LinkedXYPlotsInterface* plots = linkedXYPlots();
    return plots && plots->hasActiveDataStore() ? plots : nullptr;
}

void showTextInSpecialFrame(int kind, const std::string& text)
{
    if (GridFrameOptionsInterface* frames = gridFrameOptions())
        frames->showSpecialFrameText(kind, text);
}

bool activateSpecialFrame(int kind)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    return frames && frames->activateSpecialFrame(kind);
}

} // namespace

void GridData::setQuickPlot(int kind, bool on, bool redraw)
{
    switch (kind) {
    case kQuickXY:
        showQuickXY = on;
        break;
    case kQuickRft:
        showQuickRFT = on;
        break;
    case kQuickWellPath:
        showQuickWellPath = on;
        break;
    default:
        return;
    }
    recomputeSidePlotMask();
    if (!redraw)
        return;
    {
        ZQAppLock lock;
        GridFrameOptionsInterface* frames = gridFrameOptions();
        if (on) {
            if (frames)
                frames->createSpecialFrame(kind);
        } else {
            if (frames)
                frames->deleteSpecialFrame(kind);
            if (kind == kQuickXY)
                quickXYLink = 0;
            else if (kind == kQuickRft)
                quickRftLink = 0;
        }
        if (frames)
            frames->layoutGridFrames(effectivePorosityChoice(), isCompareActive() ? getComparedDataSetCount() : 0,
                                     sidePlotMask);
    }
    if (!on)
        updateLinkedPlots(kReasonLayout);
    syncMouseMode();
}

void GridData::updateLinkedPlots(int reasons)
{
    if (!plotComplete) {
        syncMouseMode();
        return;
    }
    if (showQuickXY || showQuickRFT || showHistogram || showCrossPlot || showQuickWellPath) {
        {
            BusyLock busy;
            updateQuickRftPlot(reasons);
            updateQuickXYPlot(reasons);
            updateDistributionPlots(reasons);
            if (appPlotKind() == kPlotKind3D && showQuickWellPath) {
                if (activeXYStore()) {
                    updateQuickWellPathPlot(reasons);
                } else {
                    ZQAppLock lock;
                    showTextInSpecialFrame(kQuickWellPath, std::string(kNoXYData) + ".");
                    activateFrame(1);
                }
            }
        }
        if (!plotComplete) {
            syncMouseMode();
            return;
        }
    }
    linkedWellName.clear();
    syncMouseMode();
}

void GridData::updateQuickRftPlot(int reasons)
{
    if (!showQuickRFT || !plotComplete)
        return;
    if (quickRftLink == kLinkWell) {
        if ((reasons & kRftWellReasons) == 0)
            return;
        ZQAppLock lock;
        if (LinkedXYPlotsInterface* store = activeXYStore()) {
            if (!linkedWellName.empty())
                store->setQuickEntityName(linkedWellName);
            if (activateSpecialFrame(kQuickRft))
                store->drawQuickRftPlot();
        } else {
            showTextInSpecialFrame(kQuickRft, kNoRftData);
        }
        activateFrame(1);
    } else if (quickRftLink == kLinkCell && activeGrid) {
        if (!activeGrid->selectQuickCell(probeGridNumber, probeI, probeJ, probeK, probeCellKind))
            return;
        if (reasons & kRftColumnReasons) {
            activeGrid->showCellColumnPlot();
            ZQAppLock lock;
            activateFrame(1);
        }
    }
}

void GridData::updateQuickXYPlot(int reasons)
{
    if (!showQuickXY || !plotComplete)
        return;
    if (quickXYLink == kLinkCell) {
        if (!activeGrid)
            return;
        if (reasons & kXYCellReasons) {
            const std::string& name = frameVariables[isCompareActive() ? 0 : 1];
            const int index = activeGrid->getVariableIndex(name);
            if (index >= 0 && index < activeGrid->getVariableCount() && activeGrid->isCellPlotVariable(index)
                && activeGrid->selectQuickCell(probeGridNumber, probeI, probeJ, probeK, probeCellKind))
                activeGrid->plotCellValues(showDelta);
        }
        if (reasons & kReasonTimeStep)
            activeGrid->updateCellPlotTimeMarker();
        ZQAppLock lock;
        activateFrame(1);
    } else if (quickXYLink == kLinkWell) {
        if ((reasons & kXYWellReasons) == 0)
            return;
        ZQAppLock lock;
        if (LinkedXYPlotsInterface* store = activeXYStore()) {
            if (!linkedWellName.empty())
                store->setQuickEntityName(linkedWellName);
            if (activateSpecialFrame(kQuickXY))
                store->drawQuickXYPlot();
        } else {
            showTextInSpecialFrame(kQuickXY, kNoXYData);
        }
        activateFrame(1);
    }
}

void GridData::updateQuickWellPathPlot(int reasons)
{
    if (!showQuickWellPath || !plotComplete || (reasons & kWellPathReasons) == 0)
        return;
    LinkedXYPlotsInterface* store = activeXYStore();
    if (!store)
        return;
    if (!linkedWellName.empty())
        store->setQuickEntityName(linkedWellName);
    const std::string well = store->quickEntityName();
    if (well.empty() || !activeGrid)
        return;
    store->drawWellPathPlot(well);
    ZQAppLock lock;
    activateFrame(1);
}

void GridData::updateDistributionPlot(int reasons, int kind)
{
    const bool shown = kind == 1 ? showHistogram : kind == 2 && showCrossPlot;
    if (!shown || !plotComplete || !activeGrid)
        return;
    BusyLock busy("Creating distribution plot ...");
    activateFrame(1);
    bool drawable = true;
    if (reasons != kReasonLayout)
        drawable = kind == 1 ? activeGrid->buildHistogram() : activeGrid->buildCrossPlot(showKSum || showKAvg);
    if (drawable && activateSpecialFrame(kind == 1 ? kHistogram : kCrossPlot)) {
        if (kind == 1) {
            if (HistogramInterface* histogram = activeGrid->getHistogram()) {
                const OpGrid::DistributionSettings& settings = activeGrid->getDistributionSettings();
                histogram->draw(settings.histogramStatistics, settings.histogramOption);
            }
        } else {
            activeGrid->styleCrossPlot(reasons, showDelta, showKSum, showKAvg);
        }
        activateFrame(1);
    }
    syncMouseMode();
}

void GridData::updateDistributionPlots(int reasons)
{
    updateDistributionPlot(reasons, 1);
    updateDistributionPlot(reasons, 2);
}

void GridData::initLinkStates(bool followWell)
{
    const int link = followWell ? kLinkWell : kLinkCell;
    quickXYLink = showQuickXY ? link : 0;
    quickRftLink = showQuickRFT ? link : 0;
}

bool GridData::takeProbedCell()
{
    ZQAppLock lock;
    const PlotType_e type = VexUtilFrameGetPlotType();
    if (type != PlotType_Cartesian3D && type != PlotType_Cartesian2D)
        return false;
    const VexEntIndex_t zone = VexUtilProbeFieldGetZone();
    ZoneTag tag;
    if (zone >= 1)
        readZoneTagRecord(zone, tag);
    if (tag.zoneType != kZoneCells && tag.zoneType != kZoneGhost && tag.zoneType != kZoneFault)
        return false;
    probeCellKind = tag.dualPorosity == 3 ? 1 : tag.dualPorosity;
    static const std::vector<ZoneTag> noZoneTable;
    double x = 0.0, y = 0.0, z = 0.0;
    int i = 0, j = 0, k = 0, gridNumber = 0;
    if (!readProbedCell(activeGrid ? activeGrid->getZoneKinds() : noZoneTable, x, y, z, i, j, k, gridNumber))
        return false;
    probeI = i;
    probeJ = j;
    probeK = k;
    probeGridNumber = gridNumber;
    return true;
}

bool GridData::takeWellAtProbedCell()
{
    if (!activeGrid)
        return false;
    const int well = activeGrid->getProbedWell();
    if (well <= 0)
        return false;
    linkedWellName = activeGrid->getWellName(well);
    return true;
}

void GridData::updateStreamlines(bool)
{
    BusyLock busy;
    if (insideViewMode > 0 && ((insideViewMode | persistentOverlays) & InsideStreamlines))
        return; // a grid holds no streamline set yet: nothing to rebuild or show
    hideStreamlines();
}

} // namespace vantrexzq
