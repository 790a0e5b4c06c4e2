#pragma once
// Builds a grid cache file (and its inactive-cells companion) from a grid
// source: the header, then one section per grid written through a
// GridSectionWriter. The files are written beside their destinations and
// replace them only once complete, so an interrupted or failed build
// leaves the old cache as it was. When every grid wrote all its cells, an
// old companion is removed; otherwise the source is read a second time for
// the inactive cells and the companion is written too. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/GridCacheHeader.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class GridSectionWriter;

// One grid of the source: the main grid (named "GLOBAL", no parent) or a
// refinement.
struct GridSectionSpec {
    std::string name = "GLOBAL";
    std::string parentName;
    std::int32_t ni = 0;
    std::int32_t nj = 0;
    std::int32_t nk = 0;
    // i1, i2, j1, j2, k1, k2 of the parent cells replaced; zeros for a main
    // grid.
    std::int32_t parentBox[6] = {0, 0, 0, 0, 0, 0};
    // Per column (i fastest): bit 1 no node sharing across its I+ face,
    // bit 2 across its J+ face; empty for none.
    std::vector<std::int32_t> faultFlags;
};

// What a grid type hands to the builder.
class ZQGRID_EXPORT GridCellSource {
public:
    virtual ~GridCellSource();
    virtual int sectionCount() const = 0;
    virtual GridSectionSpec sectionSpec(int index) const = 0;
    // Places every cell of the section (active and inactive alike) into
    // the writer, K ascending (advanceTo, placeCell), and ends with
    // finishLayers. 0, or a load code that ends the build.
    virtual int writeSectionCells(int index, GridSectionWriter& writer) = 0;
};

struct GridCacheBuildOptions {
    // Node coincidence tolerances.
    double xyTolerance = 0.005;
    double zTolerance = 0.005;
    // Byte order of the files written (2 little-endian, 3 big-endian).
    int byteOrder = 2;
};

// Writes the cache at cachePath with the header's fields (its gridCount
// becomes the source's section count; header.loadOption is the merge mode).
// 0; 18 when a file cannot be created or written (the file named for the
// error message); 13 when the load was cancelled during the build; or the
// source's code.
ZQGRID_EXPORT int buildGridCache(const std::string& cachePath, const GridCacheHeader& header,
                                 GridCellSource& source, const GridCacheBuildOptions& options);

} // namespace vantrexzq
