// Overlays of the grid frames: wells, bubbles and stamps, and the variable
// of the connection zones. The well overlays are not drawn by the
// controller yet: these operations leave the frames as they are.
#include <zqgriddata/GridData.h>

namespace vantrexzq {

void GridData::redrawWells() {}

void GridData::drawWellOverlays(OpGrid&, bool) {}

void GridData::updateNncVariable() {}

} // namespace vantrexzq
