#pragma once
// Turns a generic grid file (".vexgrid", GenericGridRecords.h) into a grid
// cache and, when some cells are inactive, its inactive-cells companion.
// The file's header gives the grid kind, the cell form (eight corners or a
// box), the radial and dual-porosity flags and the grid count; each grid
// block gives names, dimensions, parent box, per-column fault flags and
// cell records up to a 0 word. A record's cell number n (1-based) lies at
// the natural position (n - 1) modulo ni nj nk (numbers above ni nj nk
// address the same cells again: the fracture records of a dual grid); the
// records of a block must come in non-decreasing layers.

#include <zqgrid/zqgrid_export.h>

#include <string>

namespace vantrexzq {

struct GenericGridConversion {
    // Node merge mode of the cache (its header's loadOption).
    int mergeMode = 1;
    double xyTolerance = 0.005;
    double zTolerance = 0.005;
    // Read from the generic grid file.
    bool radial = false;
    bool dualPorosity = false;
    int gridKind = 9;
};

// The generic grid file of a path: its extension replaced by "vexgrid"
// unless it is one (any case).
ZQGRID_EXPORT std::string genericGridFileName(const std::string& path);
ZQGRID_EXPORT bool genericGridFileExists(const std::string& path);

// Reads the generic grid file of path and writes the cache cachePath (and
// cachePath + "i"), each replaced only when complete. 0; 1 when the file
// cannot be opened; 2 for a file that is not a generic grid file or whose
// blocks or records are bad or cut short (a record outside its grid, out of
// layer order, a count beyond the file); 18 when a cache cannot be written
// (the file named for the message); 13 when the load was cancelled.
ZQGRID_EXPORT int convertGenericGridFile(const std::string& path, const std::string& cachePath,
                                         GenericGridConversion& conversion);

} // namespace vantrexzq
