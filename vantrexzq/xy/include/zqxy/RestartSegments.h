#pragma once
// The segment table of the last report step of an Eclipse restart file: for
// every segmented well slot and segment slot, the branch number and the
// outlet segment (ISEG items 4 and 2), with INTEHEAD's NSWLMX (item 176),
// NSEGMX (177) and NISEGZ (179).

#include <zqxy/zqxy_export.h>

#include <string>
#include <utility>
#include <vector>

namespace vantrexzq {

struct RestartSegmentTable {
    int maxSegmentedWells = 0;    // NSWLMX
    int maxSegmentsPerWell = 0;   // NSEGMX
    int itemsPerSegment = 0;      // NISEGZ
    // (branch, outlet) per well slot and segment slot, NSEGMX per well.
    std::vector<std::pair<int, int>> segments;
};

// Reads the last report step (from its SEQNUM on, or the whole file without
// one) of a unified or single restart file. False when the file cannot be
// opened, a record is broken, INTEHEAD holds fewer than 12 items or ISEG's
// size is not NSWLMX x NSEGMX x NISEGZ. A step without ISEG leaves the
// segment table empty.
ZQXY_EXPORT bool readRestartSegmentTable(const std::string& path, RestartSegmentTable& table);

} // namespace vantrexzq
