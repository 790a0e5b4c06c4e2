// Inside views of the 3D grid plot (IJK slices, blanking windows, well
// blanking, arbitrary and XYZ slices, iso-surfaces, refinements, faults,
// connections, streamlines). Only what the frame builders apply to a grid
// is here so far: the blanking each inside view writes into the grid's
// "BLANK" variable. The refresh of slice zones, iso-surfaces and the copies
// of an inside view's selection to compared grids are not built yet: those
// operations leave the plot as it is.
#include <zqgriddata/GridData.h>

#include <zqgrid/OpGrid.h>

#include <algorithm>

namespace vantrexzq {

void GridData::applyInsideViewToGrid(OpGrid& grid)
{
    switch (insideViewMode) {
    case InsideIjkSlices:
        grid.applyIndexBlanking(-1);
        return;
    case InsideIjkBlanking:
        grid.applyWindowBlanking(ijkBlankingOption);
        return;
    case InsideWellBlanking:
        grid.applyWellBlanking(wellBlankingOption);
        return;
    case InsideNncs:
    case InsideStreamlines:
        return;
    default:
        if ((insideViewMode & InsideArbitrarySlices) || !pickBlanking)
            grid.clearBlankVariable();
        else
            grid.writeBlankVariable(false);
        return;
    }
}

void GridData::refreshInsideView() {}

// Only what the IJK-slices switch needs so far: the view's blanking undone
// in every frame showing a grid when a blanking view is left.
void GridData::leaveInsideView(bool keepPersistent, bool redraw)
{
    const bool hadBlanking = hasSliceOrBlankingView();
    if (activeGrid && !keepPersistent)
        persistentOverlays = 0;
    insideViewMode = 0;
    if (!activeGrid)
        return;
    if (hadBlanking)
        for (int frame = 1; frame <= std::max(frameCount, 1); ++frame)
            if (activateFrame(frame))
                if (OpGrid* grid = getGridForFrame(frame))
                    applyInsideViewToGrid(*grid);
    if (redraw)
        updateZoneVisibility();
}

void GridData::refreshBlankingConstraint() {}

void GridData::applyIsoSurfaces() {}

void GridData::applyXyzSlices() {}


void GridData::copyArbitrarySlicesToComparisonGrids() {}

void GridData::copyIjkRangesToComparisonGrids() {}

void GridData::copyWellSelectionToComparisonGrids(bool) {}

void GridData::copyLgrSelectionToComparisonGrids() {}

} // namespace vantrexzq
