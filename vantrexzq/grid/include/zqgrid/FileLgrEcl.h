#pragma once
// The local grid refinements of a GRDECL file: CARFIN records with their
// optional NXFIN, NYFIN and NZFIN lists, each block closed by ENDFIN, and
// the mapping of a refined cell to the parent cell it subdivides.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/LgrDefinition.h>

#include <zqcorebase/FileAscii.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQGRID_EXPORT FileLgrEcl : public FileAscii {
public:
    FileLgrEcl();
    ~FileLgrEcl() override;

    // Every block of the file, appended to the list (those read before a
    // failure stay). 0; 1 when the file cannot be opened; 14 for a
    // malformed block.
    int readAll(const std::string& path, std::vector<LgrDefinition>& definitions);
    // The next block: 0; 14 when malformed (a CARFIN record of other than
    // 10 to 12 items, a refinement list of the wrong length or total, or
    // the end of the file before ENDFIN); 25 when no CARFIN line is left.
    // The parent is "GLOBAL" unless a twelfth item, or an eleventh holding
    // no digit, names it (a tenth or eleventh item is the refinement's well
    // count and is not kept).
    int readNextLgr(LgrDefinition& definition);
    // The lines up to ENDFIN: 0, or 14 at the end of the file or for a bad
    // list.
    int readRefinements(LgrDefinition& definition);
    // True when the record has the count of values and they add up to sum.
    bool readCheckedIntRecord(std::vector<int>& values, std::int64_t count, std::int64_t sum);
};

// Where refined cell (i, j, k) lies in its parent grid: the parent cell's
// indices, the refined cells of that parent cell along each axis (counts)
// and the cell's 1-based place among them (positions). False when an axis
// without a list covers more parent cells than refined cells, or a number
// of refined cells that is not a whole multiple of them, or when a box is
// empty (upper below lower).
ZQGRID_EXPORT bool mapRefinedCell(const LgrDefinition& definition, std::int32_t i, std::int32_t j, std::int32_t k,
                                  std::int32_t parent[3], std::int32_t counts[3], std::int32_t positions[3]);

} // namespace vantrexzq
