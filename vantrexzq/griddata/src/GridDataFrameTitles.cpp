// Frame titles and the porosity view of the grid frames. The titles are
// composed (GridDataTitles.cpp) but not yet written into the frames.
#include <zqgriddata/GridData.h>

#include <zqgrid/OpGrid.h>

namespace vantrexzq {

int GridData::effectivePorosityChoice() const
{
    if (!activeGrid || !activeGrid->isDualPorosity())
        return 1;
    const int choice = activeGrid->getPorosityMask();
    return choice == 3 && isCompareActive() ? 1 : choice;
}

void GridData::updateAllTitles() {}

void GridData::updateSingleGridTitles() {}

void GridData::updateComparisonTitles() {}

void GridData::updateComparisonFrameTitle(int) {}

void GridData::updateFrameTitle(int) {}

} // namespace vantrexzq
