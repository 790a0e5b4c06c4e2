#pragma once
// What the grid data controller asks of the wells subsystem for the well
// overlays: the zones that draw the paths of a grid's wells (well zones of
// kinds 15 to 18 with their well-node zones of kinds 11 to 14, tagged with
// their porosity). The wells subsystem registers an implementation with
// Service<GridWellZonesInterface>; without one the well paths are not drawn
// (the bubble and stamp overlays still are).
//
// Main thread; the caller holds the engine lock.

#include <zqgriddata/zqgriddata_export.h>

#include <zqcore/Services.h>

namespace vantrexzq {

class OpGrid;
class WellStates;

class ZQGRIDDATA_EXPORT GridWellZonesInterface {
public:
    static constexpr const char* serviceName = "The well zones of the grid plots";
    virtual ~GridWellZonesInterface();
    // Adds the zones of the shown wells of the states (the grid's display
    // selection applied) to the current frame's data set for the 2D view
    // plane or the 3D plot, and announces them; the number of zones added.
    virtual int addWellZones(OpGrid& grid, const WellStates& wells, bool twoD, int viewPlane) = 0;
};

} // namespace vantrexzq
