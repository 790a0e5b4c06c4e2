// Overlays of the grid frames: wells, bubbles and stamps, the variable of
// the connection zones, and the zones a frame activates for its wells. The
// well overlays are not drawn by the controller yet: these operations leave
// the frames as they are.
#include <zqgriddata/GridData.h>

namespace vantrexzq {

void GridData::redrawWells() {}

void GridData::drawWellOverlays(OpGrid&, bool) {}

void GridData::updateNncVariable() {}

void GridData::activateFrameZones(int) {}

} // namespace vantrexzq
