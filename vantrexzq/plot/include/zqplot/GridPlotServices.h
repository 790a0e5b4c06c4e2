#pragma once
// The XY plot layout and the grid side reach each other through two narrow
// interfaces, registered with Service<I>:
//
// GridSidePlotsInterface: what the grid data controller and the well overlay
// ask of the layout: the stamp zone of a grid's wells, the time and date
// formats of the XY axes of a frame just built, and the stamp options. The
// layout implements it (GridSidePlots, PlotServices.h).
//
// GridPlotHostInterface: what the layout asks of the grid data controller:
// whether stamps are shown, and a refresh of the zones of a grid frame. The
// controller implements it; without one there is no grid plot to refresh.
//
// The histogram and cross plot of a grid go through the grid model's own
// DistributionPlotFactoryInterface (zqgrid/DistributionPlotInterface.h).

#include <zqplot/zqplot_export.h>

#include <zqcore/Services.h>

namespace vantrexzq {

class OpGrid;
class StampPlotPropertyCollection;
class WellStates;

class ZQPLOT_EXPORT GridSidePlotsInterface {
public:
    static constexpr const char* serviceName = "The XY plot layout's grid plots";
    virtual ~GridSidePlotsInterface();
    // The zone "StampPlots" of the grid's wells shown with XY data (zone
    // kind 10, in the current frame's data set); its points, 0 when no zone
    // remains. The caller holds the engine lock.
    virtual int createStampZone(OpGrid& grid, const WellStates& wells, int porosity) = 0;
    // After an XY plot was built in the current frame.
    virtual void refreshTimeAxisFormats() = 0;
    // The formats alone (histograms and cross plots).
    virtual void applyTimeAxisFormats() = 0;
    virtual StampPlotPropertyCollection& stampOptions() = 0;
};

class ZQPLOT_EXPORT GridPlotHostInterface {
public:
    static constexpr const char* serviceName = "The grid data controller's plot refresh";
    virtual ~GridPlotHostInterface();
    virtual bool stampsShown() const = 0;
    // Recomputes and applies the zone sets of the grid plot of the frame
    // kind (1 the grid frame).
    virtual void refreshPlotZones(int frameKind) = 0;
};

} // namespace vantrexzq
