// The cell labels of the grid frames: which variable, every n-th index and
// how many decimals.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

namespace vantrexzq {

void GridData::setShowCellLabels(bool on)
{
    showCellLabels = on;
    applyCellLabels();
}

void GridData::setCellLabelVariable(int variable)
{
    cellLabelVariable = variable;
    applyCellLabels();
}

void GridData::setCellLabelSkip(int skip)
{
    cellLabelSkip = skip;
    applyCellLabels();
}

void GridData::setCellLabelDecimals(int decimals)
{
    cellLabelDecimals = decimals;
    applyCellLabels();
}

void GridData::applyCellLabels()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (activeGrid && frames) {
        const int last = isCompareActive() ? frameCount : 1;
        for (int frame = 1; frame <= last; ++frame)
            if (frames->activateFrame(frame) && ensureGridPlot(frame))
                frames->applyCellLabelStyle(showCellLabels, cellLabelVariable, cellLabelSkip, cellLabelDecimals);
    }
    syncMouseMode();
}

} // namespace vantrexzq
