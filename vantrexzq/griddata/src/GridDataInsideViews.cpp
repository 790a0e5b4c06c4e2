// Inside views of the 3D grid plot (IJK slices, blanking windows, well
// blanking, arbitrary and XYZ slices, iso-surfaces, refinements, faults,
// connections, streamlines). Only what the frame builders apply to a grid
// is here so far: the blanking each inside view writes into the grid's
// "BLANK" variable. The refresh of slice zones, iso-surfaces and the copies
// of an inside view's selection to compared grids are not built yet: those
// operations leave the plot as it is.
#include <zqgriddata/GridData.h>

#include <zqgrid/OpGrid.h>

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

void GridData::refreshBlankingConstraint() {}

void GridData::applyIsoSurfaces() {}

void GridData::applyXyzSlices() {}


void GridData::copyArbitrarySlicesToComparisonGrids() {}

void GridData::copyIjkRangesToComparisonGrids() {}

void GridData::copyWellSelectionToComparisonGrids(bool) {}

void GridData::copyLgrSelectionToComparisonGrids() {}

} // namespace vantrexzq
