// The distribution side plots: the histogram and the cross plot of the
// active grid's values.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

namespace vantrexzq {

void GridData::setShowDistributionPlot(bool on, bool redraw, int kind)
{
    bool& shown = kind == 1 ? showHistogram : showCrossPlot;
    const bool changed = shown != on;
    shown = on;
    recomputeSidePlotMask();
    if (redraw) {
        {
            ZQAppLock lock;
            if (on)
                showMessageBox(std::string("Histogram and cross-plot frames are not available yet."),
                               MessageInformation);
            else if (activeGrid)
                activeGrid->deleteDistributionPlot(kind);
            if (GridFrameOptionsInterface* frames = gridFrameOptions())
                frames->layoutGridFrames(effectivePorosityChoice(),
                                         isCompareActive() ? getComparedDataSetCount() : 0, sidePlotMask);
        }
        syncMouseMode();
    }
    if (changed)
        distributionPlotChanged(on, kind);
}

void GridData::setHistogramType(int type)
{
    if (activeGrid)
        activeGrid->setHistogramType(type);
}

} // namespace vantrexzq
