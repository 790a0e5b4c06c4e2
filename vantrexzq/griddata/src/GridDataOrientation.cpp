// The handedness of the active grid (right-handed: Z is depth) and the
// solution files the loaded data sets use.
#include <zqgriddata/GridData.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>

namespace vantrexzq {

bool GridData::isSolutionFileInUse(const std::string& path) const
{
    if (path.empty())
        return false;
    for (int index = 0; index < getDataSetCount(); ++index)
        if (const OpGrid* grid = getGrid(index))
            if (grid->isSolutionFile(path))
                return true;
    return false;
}

int GridData::getGridOrientation() const
{
    return !activeGrid || activeGrid->isZDepth() ? 1 : 2;
}

int GridData::toggleGridOrientation()
{
    if (!activeGrid)
        return kMacroValueRight;
    bool changed = false;
    {
        BusyLock busy;
        changed = activeGrid->toggleDepthMode(viewPlane);
    }
    if (changed) {
        if (appPlotKind() == kPlotKind2D)
            refreshGridSidebars();
        applyPlaneAxisFlags();
        redrawWells();
        updateStreamlines(false);
        resetView();
    }
    return activeGrid->isZDepth() ? kMacroValueRight : kMacroValueLeft;
}

int GridData::setGridOrientation(int orientation, bool)
{
    if (activeGrid && getGridOrientation() != (orientation == 1 ? 1 : 2))
        toggleGridOrientation();
    return orientation == 1 ? kMacroValueRight : kMacroValueLeft;
}

} // namespace vantrexzq
