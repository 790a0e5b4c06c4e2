// The names the grids are shown under, and the active grid's name in the
// plot options.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

namespace vantrexzq {

void GridData::setActiveGridDisplayName(const std::string& name)
{
    if (activeGrid)
        activeGrid->setFileName(name);
}

void GridData::setGridDisplayName(int index, const std::string& name)
{
    if (OpGrid* grid = getGrid(index))
        grid->setFileName(name);
}

void GridData::updatePlotFileName()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (activeGrid && frames)
        frames->setDataSetTitle(activeGrid->getEscapedFileName());
}

} // namespace vantrexzq
