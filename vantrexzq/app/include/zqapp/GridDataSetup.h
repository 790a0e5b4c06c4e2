#pragma once
// The program's grid data controller: the grid factory assembled from every
// grid type the program links, the controller and the grid frames of the
// plot style options registered as the services the start-up, the core and
// the grid model reach them through, and their release before the engine
// stops. Main thread.

namespace vantrexzq {

// Registers the controller (GridDataInterface, GridDataSessionInterface,
// GridPlotHostInterface for the XY plot layout and XYGridViewInterface for
// the XY data manager), the XY data manager's sections of the grid gallery
// files (GridProjectXYInterface) and its bubble data (BubbleDataInterface),
// and the grid frames of the plot style options, and hands the controller
// its grid factory.
void registerGridDataServices();
// Releases the grids and the frames' saved views and unregisters the
// services (while the engine still runs).
void releaseGridDataServices();

} // namespace vantrexzq
