// The distribution side plots: the histogram and the cross plot of the
// active grid's values.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>

namespace vantrexzq {

namespace {

// The special frames of the two plots.
constexpr int kHistogramFrame = 5;
constexpr int kCrossPlotFrame = 6;

} // namespace

void GridData::setShowDistributionPlot(bool on, bool redraw, int kind)
{
    bool& shown = kind == 1 ? showHistogram : showCrossPlot;
    const bool changed = shown != on;
    shown = on;
    recomputeSidePlotMask();
    if (redraw) {
        {
            ZQAppLock lock;
            GridFrameOptionsInterface* frames = gridFrameOptions();
            const int frameKind = kind == 1 ? kHistogramFrame : kCrossPlotFrame;
            if (on) {
                if (frames)
                    frames->createSpecialFrame(frameKind);
            } else {
                if (activeGrid)
                    activeGrid->deleteDistributionPlot(kind);
                if (frames)
                    frames->deleteSpecialFrame(frameKind);
            }
            if (frames)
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
