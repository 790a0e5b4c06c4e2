#pragma once
// What the XY plot layout asks of the plot style options beyond the XY
// side's XYPlotStyleInterface (zqxy/PlotStyleService.h), which it uses for
// the XY frame store, titles, annotations, style sets, the variable table
// and axis ranges: page layouts of new frames, tiling, the history-match
// frame layout, the line legend, variable labels and the contour legend of
// the statistics plots. The plot style options implement it and register it
// with Service<PlotLayoutStyleInterface>; without it manual pages and
// history-match plots say that they are not available yet, and labels and
// legend styles are left as they are. The caller holds the engine lock.

#include <zqplot/zqplot_export.h>

#include <string>

namespace vantrexzq {

class ZQPLOT_EXPORT PlotLayoutStyleInterface {
public:
    static constexpr const char* serviceName = "The plot style options' frame layouts";
    virtual ~PlotLayoutStyleInterface();

    // A new engine layout whose XY frames 1..frameCount are new frames named
    // "Plot1", "Plot2" ...; the layout's first frame is deleted and the
    // special-frame option cleared (with its change notice). False when the
    // layout could not be made.
    virtual bool newPageLayout(int frameCount) = 0;
    // A new engine frame kept as the next XY frame; its number, 0 when the
    // store is full (100 frames).
    virtual int addXYFrame() = 0;
    // The current engine frame among the XY frames; negative for a special
    // frame, 0 for a frame the store does not know.
    virtual int currentFrameIndex() const = 0;
    // count XY frames in the best grid for the paper, or in rows x columns.
    virtual void layoutBest(int count) = 0;
    virtual void layoutGrid(int rows, int columns) = 0;
    // The stored XY frames replaced by count new frames "Plot1" ... in the
    // layout mode with the fraction; the number made.
    virtual int createFrameLayout(int count, int mode, double fraction, bool flag, int flags) = 0;
    // The line legend of the current XY frame.
    virtual void applyLineLegendStyle() = 0;
    // The label of a variable in the label table; empty when it has none.
    virtual std::string variableLabel(const std::string& name) = 0;
    // The contour legend styles of the legend frames, and a variable's
    // contour style on a contour group.
    virtual void applyLegendStyles(bool flag) = 0;
    virtual bool setContourGroupStyle(int group, const std::string& variable, bool reverseDefault, int labelSkip,
                                      bool showHeader) = 0;
    // The axis style of a grid frame: the 3D axis and orientation-axis
    // styles, or the 2D axis style.
    virtual void applyFieldAxisStyle(bool threeD) = 0;
};

// The registered options, or null.
ZQPLOT_EXPORT PlotLayoutStyleInterface* plotLayoutStyle();

} // namespace vantrexzq
