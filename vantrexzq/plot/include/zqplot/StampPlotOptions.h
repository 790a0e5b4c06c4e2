#pragma once
// The program's stamp plot options (the collection the plot style options
// hold, zqplotoptions/StampPlotOptions.h) and the grid plot redraw of the
// stamp plots.

#include <zqplot/zqplot_export.h>

#include <zqplotoptions/StampPlotOptions.h>

namespace vantrexzq {

// The program's stamp options: those of PlotOptionsXY::getInstance().
ZQPLOT_EXPORT StampPlotPropertyCollection& stampPlotOptions();

// Redraws the grid plot of the grid frame inside a busy section (the
// please-wait state shows only for the outermost one), through the grid
// controller's GridPlotHostInterface; nothing to redraw without one.
ZQPLOT_EXPORT void redrawGridPlotBusy();

} // namespace vantrexzq
