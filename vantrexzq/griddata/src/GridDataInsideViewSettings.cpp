// The settings of the inside views and the operations on them: IJK windows
// and well sets of the blanking views, the arbitrary-slice list, XYZ slice
// positions, the iso-surface variable and values, the LGR and fault
// selections and the streamline overlay, on the active grid and, in a
// comparison, copied to every compared grid.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/FaultConstraints.h>
#include <zqgrid/FaultData.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>
#include <zqcore/ZoneKind.h>

#include <zqcorebase/AxisRange.h>
#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <set>

namespace vantrexzq {

namespace {

const char* const kNncUpstream = "NNCs: Upstream";
const char* const kNncDownstream = "NNCs: Downstream";
const char* const kConstraintPrefix = "CONSTRAINT:";

void applyIjkBlankingOnIdle(VexArbParam_t clientData)
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    if (options.exerciserMode())
        return;
    ZQAppLock lock;
    options.pendingGridRefresh3 = false;
    reinterpret_cast<GridData*>(clientData)->applyIjkBlanking();
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// --- comparison copies -------------------------------------------------------

void GridData::forEachComparedGrid(const std::function<void(OpGrid&)>& action)
{
    if (!activeGrid || !isCompareActive())
        return;
    for (int row = 0; row < getDataSetCount(); ++row) {
        OpGrid* grid = getGrid(row);
        if (grid && grid != activeGrid && getCompareManager()->isIncluded(row))
            action(*grid);
    }
}

void GridData::copyIjkRangesToComparisonGrids()
{
    forEachComparedGrid([this](OpGrid& grid) {
        grid.resetIJKWindows();
        const int common = std::min(grid.getGeometryCount(), activeGrid->getGeometryCount());
        for (int g = 0; g < common; ++g) {
            int box[6];
            activeGrid->getIJKWindow(g, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
            grid.setIJKWindow(g, box[0], box[1], box[2], box[3], box[4], box[5]);
        }
    });
}

void GridData::copyWellSelectionToComparisonGrids(int set)
{
    if (!activeGrid)
        return;
    const bool selectedSet = set == 1;
    std::vector<std::string> names;
    activeGrid->getFlaggedWellNames(names, selectedSet ? 1 : 0);
    const bool all = activeGrid->allWellsFlagged(selectedSet);
    forEachComparedGrid([&](OpGrid& grid) {
        if (all)
            grid.setAllWellBits(selectedSet);
        else
            grid.setWellBitsByName(names, selectedSet);
    });
}

void GridData::copyArbitrarySlicesToComparisonGrids()
{
    forEachComparedGrid([this](OpGrid& grid) {
        grid.deleteSliceSegments();
        grid.getArbSlices().clear();
        for (const std::shared_ptr<SliceDef>& slice : activeGrid->getArbSlices().getSlices())
            grid.addSliceCopy(*slice);
    });
}

void GridData::copyLgrSelectionToComparisonGrids()
{
    if (!activeGrid)
        return;
    const std::vector<std::string> names = activeGrid->selectedLgrNames();
    forEachComparedGrid([&names](OpGrid& grid) { grid.selectLgrsByName(names); });
}

// --- IJK blanking ------------------------------------------------------------

void GridData::setIjkRange(int geometry, int iMin, int iMax, int jMin, int jMax, int kMin, int kMax)
{
    if (!activeGrid || geometry < 0 || geometry >= activeGrid->getGeometryCount())
        return;
    ZQAppLock lock;
    forEachShownGrid(
        [&](OpGrid& grid) { grid.setIJKWindow(geometry, iMin, iMax, jMin, jMax, kMin, kMax); });
    activateFrame(1);
}

bool GridData::setIjkRangeByGridName(const std::string& name, int iMin, int iMax, int jMin, int jMax, int kMin,
                                     int kMax)
{
    if (!activeGrid)
        return false;
    const int geometry = activeGrid->indexOfName(trimmedCopy(name, " \t"));
    if (geometry < 0)
        return false;
    setIjkRange(geometry, iMin, iMax, jMin, jMax, kMin, kMax);
    return true;
}

void GridData::getIjkRange(int geometry, int& iMin, int& iMax, int& jMin, int& jMax, int& kMin, int& kMax) const
{
    if (!activeGrid || geometry < 0 || geometry >= activeGrid->getGeometryCount())
        return;
    activeGrid->getIJKWindow(geometry, &iMin, &iMax, &jMin, &jMax, &kMin, &kMax);
}

void GridData::applyIjkBlanking()
{
    if (!activeGrid || !(insideViewMode & InsideIjkBlanking))
        return;
    {
        ZQAppLock lock;
        forEachShownGrid([this](OpGrid& grid) { grid.applyWindowBlanking(ijkBlankingOption); });
        activateFrame(1);
    }
    refreshDisplayedValues();
}

void GridData::scheduleIjkBlanking()
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    if (options.pendingGridRefresh3)
        return;
    ZQAppLock lock;
    options.pendingGridRefresh3 = true;
    if (VexUtilMacroIsBatchModeActive() == TRUE)
        applyIjkBlankingOnIdle(reinterpret_cast<VexArbParam_t>(this));
    else
        VexUtilOnIdleQueueAddCallback(&applyIjkBlankingOnIdle, reinterpret_cast<VexArbParam_t>(this));
}

void GridData::cancelIjkBlankingRequest()
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    if (options.pendingGridRefresh3
        && VexUtilOnIdleQueueRemoveCallback(&applyIjkBlankingOnIdle, reinterpret_cast<VexArbParam_t>(this)) == TRUE)
        options.pendingGridRefresh3 = false;
}

// --- well blanking and well sets -------------------------------------------------

void GridData::applyWellBlanking()
{
    if (!activeGrid || !(insideViewMode & InsideWellBlanking))
        return;
    {
        ZQAppLock lock;
        std::vector<std::string> names;
        activeGrid->getFlaggedWellNames(names, 1);
        int frame = 0;
        forEachShownGrid([&](OpGrid& grid) {
            if (++frame > 1)
                grid.setWellBitsByName(names, true);
            grid.applyWellBlanking(wellBlankingOption);
        });
        activateFrame(1);
    }
    refreshDisplayedValues();
}

void GridData::selectWells(const std::vector<int>& wells, int set)
{
    if (activeGrid)
        activeGrid->setWellBitsByNumber(wells, set == 1);
}

void GridData::selectWellsByName(const std::vector<std::string>& names, int set)
{
    if (activeGrid)
        activeGrid->setWellBitsByName(names, set == 1);
}

int GridData::selectedWells(std::vector<int>& out, int set) const
{
    out.clear();
    if (!activeGrid)
        return 0;
    return set == 1 ? activeGrid->getSelectedWellNumbers(out) : activeGrid->getShownWellNumbers(out);
}

void GridData::selectAllWells(int set)
{
    if (activeGrid)
        activeGrid->setAllWellBits(set == 1);
}

int GridData::selectWellsFromPickList(int mode)
{
    return activeGrid ? activeGrid->setWellsShownFromPickList(mode) : 0;
}

void GridData::selectWellsFromList(const std::vector<std::string>& names, int mode)
{
    if (!activeGrid)
        return;
    OpGrid::WellNameList list;
    list.names = names;
    activeGrid->setWellsShown(list, mode);
}

std::vector<std::string> GridData::selectedWellList() const
{
    std::unique_ptr<OpGrid::WellNameList> list = activeGrid ? activeGrid->getShownWellNames() : nullptr;
    return list ? list->names : std::vector<std::string>();
}

void GridData::recordWellSelection(int set) const
{
    if (!activeGrid)
        return;
    if (set == 1)
        activeGrid->recordWellBlankingMacro();
    else
        activeGrid->recordWellDisplayMacro();
}

// --- arbitrary slices -------------------------------------------------------------

int GridData::arbitrarySliceCount() const
{
    return activeGrid ? activeGrid->getArbSliceCount() : 0;
}

void GridData::selectArbitrarySlices(const std::vector<int>& indices)
{
    if (activeGrid)
        activeGrid->selectSlicesByIndex(indices);
}

bool GridData::isArbitrarySliceSelected(int index) const
{
    return activeGrid && activeGrid->isSliceSelected(index);
}

void GridData::selectArbitrarySlicesByName(const std::vector<std::string>& names)
{
    if (activeGrid)
        activeGrid->selectSlicesByName(std::set<std::string>(names.begin(), names.end()));
}

void GridData::deleteSelectedArbitrarySlices()
{
    if (!activeGrid)
        return;
    ZQAppLock lock;
    activeGrid->deleteSelectedSlices();
}

void GridData::hideSelectedArbitrarySlices()
{
    if (!activeGrid)
        return;
    ZQAppLock lock;
    activeGrid->hideSelectedSlices();
}

void GridData::showSelectedArbitrarySlices()
{
    if (!activeGrid)
        return;
    ZQAppLock lock;
    activeGrid->showSelectedSlices();
}

void GridData::addArbitrarySlice(const std::string& name, double x1, double y1, double x2, double y2)
{
    if (activeGrid)
        activeGrid->addSlice(name, x1, y1, x2, y2, true, false);
}

void GridData::deleteArbitrarySliceOutlines()
{
    if (!activeGrid)
        return;
    ZQAppLock lock;
    activeGrid->deleteSliceSegments();
}

void GridData::removeArbitrarySliceZones()
{
    ZQAppLock lock;
    forEachShownGrid([](OpGrid& grid) { grid.deleteZonesOfKind(ZoneKindArbitrarySlice); });
    activateFrame(1);
}

// --- XYZ slices and iso-surfaces ----------------------------------------------------

void GridData::getXyzSlicePositions(double& first, double& last) const
{
    first = last = 0.0;
    if (activeGrid)
        activeGrid->slicePositions(xyzSliceDirection, xyzSliceMin, xyzSliceMax, first, last);
}

void GridData::setIsoValue(int which, double value)
{
    (which == 2 ? isosurfaceMax : isosurfaceMin) = value;
}

void GridData::setIsoSurfaceVariable(int variable)
{
    if (variable > 0 && activeGrid)
        isosurfaceVariable = activeGrid->getVariableName(variable);
}

void GridData::setIsoSurfaceVariableByName(const std::string& name)
{
    if (activeGrid && activeGrid->getVariableIndex(name) >= 0)
        isosurfaceVariable = name;
}

int GridData::isoSurfaceVariableNumber() const
{
    if (!activeGrid || isosurfaceVariable.empty())
        return 0;
    return activeGrid->getVariableIndex(isosurfaceVariable) + 1;
}

GridData::IsoRange GridData::isoValueRange(int variable)
{
    if (variable > 0 && activeGrid)
        isosurfaceVariable = activeGrid->getVariableName(variable);
    IsoRange range;
    variableRange(variable, range.minimum, range.maximum);
    range.low = range.minimum;
    range.high = range.maximum;
    range.step = niceAxisRange(range.low, range.high, 20);
    if (isosurfaceMin < range.low || isosurfaceMin > range.high)
        isosurfaceMin = range.low + range.step;
    if (isosurfaceMax < range.low || isosurfaceMax > range.high)
        isosurfaceMax = range.high - range.step;
    return range;
}

// --- LGRs -------------------------------------------------------------------------

void GridData::setSelectedLgrs(const std::vector<int>& lgrNumbers)
{
    if (!activeGrid)
        return;
    activeGrid->selectLgrsByNumber(lgrNumbers);
    updateZoneVisibility();
}

void GridData::selectLgrsByName(const std::vector<std::string>& names)
{
    if (!activeGrid)
        return;
    activeGrid->selectLgrsByName(names);
    updateZoneVisibility();
}

int GridData::selectedLgrs(std::vector<int>& out) const
{
    out.clear();
    if (activeGrid)
        out = activeGrid->selectedLgrNumbers();
    return static_cast<int>(out.size());
}

int GridData::lgrGeometryIndex(int lgr) const
{
    if (!activeGrid || lgr < 1 || lgr > activeGrid->getGeometryCount())
        return -1;
    const std::vector<std::int32_t>& order = activeGrid->getGeometryOrder();
    return static_cast<std::size_t>(lgr) <= order.size() ? order[static_cast<std::size_t>(lgr - 1)] : -1;
}

int GridData::nthLgrWithCells(int n) const
{
    if (!activeGrid || activeGrid->getGeometryCount() <= 1 || n < 1)
        return 0;
    const std::shared_ptr<OpGrid::LgrMap> planes = activeGrid->getPlaneState(planeAxis - 1);
    if (!planes)
        return 0;
    int found = 0;
    for (int lgr = 2; lgr <= activeGrid->getGeometryCount(); ++lgr) {
        const int geometry = lgrGeometryIndex(lgr);
        if (geometry < 0 || geometry >= planes->getEntryCount()
            || !planes->entries[static_cast<std::size_t>(geometry)].active)
            continue;
        if (++found == n)
            return geometry;
    }
    return 0;
}

void GridData::recordLgrSelection() const
{
    if (!activeGrid)
        return;
    if (MacroEngineInterface* macro = Service<MacroEngineInterface>::find())
        macro->recordCommandWithLists("INSIDELGRS", {{"LGR", activeGrid->selectedLgrNames()}});
}

// --- faults and streamlines ----------------------------------------------------------

void GridData::applyFaultSelection()
{
    OpGrid* grid = activeGrid;
    if (!grid)
        return;
    {
        ZQAppLock lock;
        BusyLock busy;
        if (!ensureGridPlot(1))
            return;
        const bool probeShown = isProbeLive();
        grid->addFaultZones(nncOption1, nncOption2);
        grid->registerAllZoneLoads(true, false);
        grid->refreshZoneValues(true, true, showKSum, showKAvg, showRMap, true, probeShown);
    }
    updateRGBFlood();
    updateZoneVisibility();
    updateLinkedPlots(16);
}

void GridData::selectFaultsByName(const std::vector<std::string>& names)
{
    if (!activeGrid)
        return;
    activeGrid->getFaultData()->activateFaults(names);
    FaultConstraints::getInstance().activateByZoneNames(names);
    nncOption1 = contains(names, kNncUpstream);
    nncOption2 = contains(names, kNncDownstream);
}

int GridData::faultList(std::vector<std::string>& names, std::vector<int>& selected) const
{
    names.clear();
    selected.clear();
    if (!activeGrid)
        return 0;
    const auto add = [&](const std::string& name, bool isSelected) {
        names.push_back(name);
        if (isSelected)
            selected.push_back(static_cast<int>(names.size()));
    };
    if (const FaultData* faults = activeGrid->peekFaultData())
        for (int f = 0; f < faults->getFaultCount(); ++f)
            add(faults->getFaultNames()[static_cast<std::size_t>(f)], faults->isFaultActive(f));
    const FaultConstraints& constraints = FaultConstraints::getInstance();
    for (int c = 0; c < constraints.getConstraintCount(); ++c)
        add(kConstraintPrefix + constraints.getConstraintText(c), constraints.isConstraintActive(c));
    if (activeGrid->hasNncData()) {
        add(kNncUpstream, nncOption1);
        add(kNncDownstream, nncOption2);
    }
    return static_cast<int>(names.size());
}

void GridData::removeFaultZones()
{
    ZQAppLock lock;
    const int frames = std::max(frameCount, 1);
    for (int frame = 1; frame <= frames; ++frame)
        if (activateFrame(frame))
            if (OpGrid* grid = getGridForFrame(frame))
                grid->deleteZonesOfKind(ZoneKindFault);
    activateFrame(1);
}

void GridData::showStreamlines(bool on)
{
    setStreamlineViewShown(on);
    if (on || (persistentOverlays & InsideStreamlines))
        setOverlayFlag(10, on);
}

void GridData::hideStreamlines()
{
    ZQAppLock lock;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    const int count = std::max(frameCount, 1);
    for (int frame = 1; frame <= count; ++frame)
        if (activateFrame(frame))
            if (OpGrid* grid = getGridForFrame(frame))
                grid->deleteZonesOfKind(ZoneKindStreamline);
    if (frames) {
        frames->setTitleSlot(6, " ");
        for (int frame = 1; frame <= count; ++frame)
            if (frames->activateFrame(frame))
                frames->writeTitleSlot(6);
    }
    activateFrame(1);
}

} // namespace vantrexzq
