#pragma once
// The plot-side context of the grid data controller: whether the grid plot
// shown is 3D or 2D, which comparison frames are linked to frame 1, and the
// legend mode that follows the display of non-neighbour connections.

#include <zqgriddata/zqgriddata_export.h>

namespace vantrexzq {

class GridData;

class ZQGRIDDATA_EXPORT GridPlotContext {
public:
    // Bits of the compatibility a linked frame needs (DataSetCompareManager).
    enum LinkFlag : int {
        LinkByCellDimensions = 1,
        LinkByExtents = 2,
        LinkByVariableNames = 4,
    };

    explicit GridPlotContext(GridData& owner) : owner(owner) {}

    GridPlotContext(const GridPlotContext&) = delete;
    GridPlotContext& operator=(const GridPlotContext&) = delete;

    // True for frame 1 and whenever no comparison is shown; otherwise the
    // data set shown in the frame must have every required compatibility
    // bit with the reference.
    bool isFrameLinked(int frame, int requiredFlags) const;

    // The legend mode of the current display: 0 the NNC inside view of a 3D
    // plot, 2 NNCs kept only as a persistent overlay in a 3D plot, else 1.
    // Stores a changed mode and emits the owner's legendChanged; returns
    // whether an NNC legend is shown.
    bool updateLegendMode();

    GridData& owner;
    // 1 while a 3D grid plot is shown, 2 while a 2D one is.
    int plotDimension = 2;
    int legendMode = 1;
};

} // namespace vantrexzq
