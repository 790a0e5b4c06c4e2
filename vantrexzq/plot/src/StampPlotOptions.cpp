#include <zqplot/StampPlotOptions.h>

#include <zqplot/GridPlotServices.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>

namespace vantrexzq {

GridSidePlotsInterface::~GridSidePlotsInterface() = default;
GridPlotHostInterface::~GridPlotHostInterface() = default;

StampPlotPropertyCollection& stampPlotOptions()
{
    return PlotOptionsXY::getInstance().stampOptions();
}

void redrawGridPlotBusy()
{
    BusyLock busy;
    if (GridPlotHostInterface* host = Service<GridPlotHostInterface>::find())
        host->refreshPlotZones(1);
}

} // namespace vantrexzq
