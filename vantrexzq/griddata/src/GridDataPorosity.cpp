// The porosity display of dual-porosity grids, the inactive cells of the
// active grid, and what the dialogs read of its geometries.
#include <zqgriddata/GridData.h>

#include "CurrentFrameKeeper.h"

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <vxsdkbase/VexUtil.h>

#include <cstdio>

namespace vantrexzq {

namespace {

// The geometry name indented by its nesting width and one blank.
std::string indentedName(int width, const std::string& name)
{
    std::string line(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
    line += ' ';
    return line + name;
}

bool saturationsInEngine(const OpGrid& grid)
{
    ZQAppLock lock;
    for (const std::string& name : {grid.getSaturationName1(), grid.getSaturationName2(), grid.getSaturationName3()})
        if (name.empty() || VexUtilVarGetNumByName(name.c_str()) == 0)
            return false;
    return true;
}

} // namespace

bool GridData::isDualPorosity() const
{
    return activeGrid && activeGrid->isDualPorosity();
}

bool GridData::isRadial() const
{
    return activeGrid && activeGrid->isRadialGrid();
}

int GridData::porosityChoice() const
{
    return isDualPorosity() ? activeGrid->getPorosityMask() : 1;
}

int GridData::effectivePorosityChoice() const
{
    const int choice = porosityChoice();
    return choice == 3 && isCompareActive() ? 1 : choice;
}

void GridData::setPorosityDisplay(int value)
{
    if (!activeGrid || value < 1 || value > 4)
        return;
    activeGrid->setPorositySelection(value);
}

bool GridData::isInactiveCellsLoaded() const
{
    return activeGrid && activeGrid->isInactiveLoaded();
}

bool GridData::isInactiveCellsShown() const
{
    return activeGrid && activeGrid->getShowInactive();
}

bool GridData::setInactiveCellsLoaded(bool on)
{
    if (!activeGrid)
        return false;
    bool loaded = false;
    if (on) {
        if (activeGrid->isInactiveLoaded())
            return true;
        if (activeGrid->getGridKind() == 3) {
            showMessageBox(std::string("This option is not available for Extract grids"), MessageInformation);
            return false;
        }
        if (!activeGrid->inactiveFileExists()) {
            showMessageBox(std::string("Inactive grid file has not yet been solved"), MessageInformation);
            return false;
        }
        if (activeGrid->loadInactiveCells() != 0)
            return false;
        loaded = true;
    } else {
        activeGrid->setShowInactive(false);
        if (!activeGrid->isInactiveLoaded())
            return false;
        activeGrid->releaseInactiveGeometry();
    }
    const int kind = appPlotKind();
    if (kind == kPlotKind2D || kind == kPlotKind3D) {
        saveFrameViews();
        changePlotType(kind, true);
    }
    return loaded;
}

bool GridData::setShowInactiveCells(bool on)
{
    if (!activeGrid)
        return false;
    bool shown = false;
    if (on) {
        if (!activeGrid->hasInactiveCells()) {
            showMessageBox(std::string("There are no inactive cells available for display"), MessageInformation);
        } else if (activeGrid->isInactiveLoaded()) {
            shown = true;
        } else if (activeGrid->inactiveFileExists()) {
            if (showMessageBox(std::string("The inactive cells are not currently loaded.\nIt may take a moment to "
                                           "load the file.\n\nWould you like to load it now ?"),
                               MessageQuestion)) {
                if (activeGrid->loadInactiveCells() != 0) {
                    showMessageBox(std::string("There was an error loading the inactive cells.\nYou may be able to "
                                               "correct it by re-solving\nthe zqgrid file."),
                                   MessageError);
                } else {
                    saveFrameViews();
                    changePlotType(appPlotKind(), true);
                    if (MacroEngineInterface* macro = Service<MacroEngineInterface>::find())
                        macro->recordCommand("GRIDOPTIONS", "LOADINACTIVE", "TRUE");
                    shown = true;
                }
            }
        } else {
            showMessageBox(std::string("The inactive grid file (.zqgridi) has not yet been processed.\nTo create it, "
                                       "reload the data, and choose the option to 'Create a new ZQGRID file'."),
                           MessageInformation);
        }
    }
    if (activeGrid->setShowInactive(shown)) {
        const int kind = appPlotKind();
        if (kind == kPlotKind3D)
            runFrameRefresh();
        else if (kind == kPlotKind2D)
            updateZoneVisibility2D();
    }
    return activeGrid->getShowInactive();
}

bool GridData::hasSaturationVariables() const
{
    if (!activeGrid)
        return false;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!isCompareActive() || !frames)
        return saturationsInEngine(*activeGrid);
    // Each compared grid has its data set in its own frame.
    ZQAppLock lock;
    CurrentFrameKeeper keeper(*frames);
    for (int frame = 1; frame <= frameCount; ++frame) {
        const OpGrid* grid = getGridForFrame(frame);
        if (grid && frames->activateFrame(frame) && !saturationsInEngine(*grid))
            return false;
    }
    return true;
}

int GridData::geometryCount() const
{
    return activeGrid ? activeGrid->getGeometryCount() : 0;
}

std::string GridData::geometryName(int index) const
{
    return activeGrid && index >= 0 && index < activeGrid->getGeometryCount() ? activeGrid->getGeometryName(index)
                                                                             : std::string();
}

std::string GridData::geometryListLine(int position) const
{
    if (!activeGrid)
        return "empty";
    const std::vector<std::int32_t>& order = activeGrid->getGeometryOrder();
    const std::vector<std::int32_t>& depth = activeGrid->getGeometryDepth();
    if (position < 1 || position > activeGrid->getGeometryCount())
        return "empty";
    const std::size_t at = static_cast<std::size_t>(position - 1);
    // Before the refinement order is built, positions are geometry numbers.
    const int geometry = at < order.size() ? order[at] : position - 1;
    const int width = at < depth.size() ? depth[at] : 0;
    return indentedName(width, activeGrid->getGeometryName(geometry));
}

int GridData::countMarkedRefinements() const
{
    int count = 0;
    for (int n = 1; markedRefinementLine(n) != " "; ++n)
        ++count;
    return count;
}

std::string GridData::markedRefinementLine(int n) const
{
    if (!activeGrid || activeGrid->getGeometryCount() <= 1 || n < 1)
        return " ";
    const std::shared_ptr<OpGrid::LgrMap> planes = activeGrid->getPlaneState(planeAxis - 1);
    if (!planes)
        return " ";
    const std::vector<std::int32_t>& order = activeGrid->getGeometryOrder();
    const std::vector<std::int32_t>& depth = activeGrid->getGeometryDepth();
    int found = 0;
    for (int position = 2; position <= activeGrid->getGeometryCount(); ++position) {
        const std::size_t at = static_cast<std::size_t>(position - 1);
        const int geometry = at < order.size() ? order[at] : position - 1;
        if (geometry < 0 || geometry >= planes->getEntryCount()
            || !planes->entries[static_cast<std::size_t>(geometry)].active)
            continue;
        if (++found == n)
            return indentedName(at < depth.size() ? depth[at] : 0, activeGrid->getGeometryName(geometry));
    }
    return " ";
}

PrimaryData* GridData::dataSetAt(int index) const
{
    return index >= 0 && index < getDataSetCount() ? getDataSet(index) : nullptr;
}

int GridData::loadedVariableCount() const
{
    return activeGrid ? activeGrid->getVariableCount() : 0;
}

} // namespace vantrexzq
