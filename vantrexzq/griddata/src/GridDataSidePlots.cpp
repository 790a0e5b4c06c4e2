// The side plots linked to the grid plot (quick XY, RFT, well path,
// histogram, cross plot) and the streamlines. None is drawn by the
// controller yet: their refreshes have nothing to update.
#include <zqgriddata/GridData.h>

namespace vantrexzq {

void GridData::updateLinkedPlots(int) {}

void GridData::updateStreamlines(bool) {}

} // namespace vantrexzq
