#pragma once
// The FAULTS keyword of an Eclipse run's FAULTS file: one line per fault
// segment, "name I1 I2 J1 J2 K1 K2 face /" (face X, Y, Z or I, J, K with an
// optional "-"), the list ended by a lone "/". Each segment's cell faces go
// to the named faults of the main grid (OpGrid::getFaultData); cells
// outside the grid are passed over. "--" starts a comment. Main thread.

#include <zqgridreaders/zqgridreaders_export.h>

#include <string>

namespace vantrexzq {

class OpGrid;

// The number of segments read; reading stops at a line that is not a
// segment. -1 when the file cannot be opened or has no FAULTS keyword.
ZQGRIDREADERS_EXPORT int readEclipseFaults(const std::string& path, OpGrid& grid);

} // namespace vantrexzq
