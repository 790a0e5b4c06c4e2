// The plot context of the grid data controller: frame links of a comparison
// and the legend mode of the connection display.
#include <zqgriddata/GridPlotContext.h>

#include <zqgriddata/GridData.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/RuntimeValues.h>

namespace vantrexzq {

bool GridPlotContext::isFrameLinked(int frame, int requiredFlags) const
{
    if (frame == 1 || !owner.isCompareActive())
        return true;
    const int row = owner.getDataSetIndexForFrame(frame);
    if (row < 0)
        return false;
    const int flags = owner.getCompareManager()->getCompatibility(row);
    return (flags & requiredFlags) == requiredFlags;
}

bool GridPlotContext::updateLegendMode()
{
    const int kind = currentPlotKind();
    const int mode = owner.insideViewMode;
    const bool insideView = (mode & GridData::InsideNncs) != 0;
    const bool persistent = (owner.persistentOverlays & GridData::InsideNncs) != 0;
    bool shown = false;
    if (kind == GridData::kPlotKind2D)
        shown = owner.showNNCs;
    else if (kind == GridData::kPlotKind3D)
        shown = mode > 0 && (insideView || persistent);
    int newMode = 1;
    if (kind == GridData::kPlotKind3D && shown)
        newMode = insideView || !persistent ? 0 : 2;
    if (newMode != legendMode) {
        legendMode = newMode;
        owner.legendChanged();
    }
    return shown;
}

} // namespace vantrexzq
