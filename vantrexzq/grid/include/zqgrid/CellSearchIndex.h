#pragma once
// A coarse bucket grid over the cell centroids of one geometry that answers
// which cell holds a point: the integer part of the square root of NI, NJ,
// NK buckets along X, Y, Z (each 2 to 16), each bucket a chain of the cells
// whose centroid falls in it (the later cells first). A lookup tests the
// cells of the point's bucket and, on a miss, of its 26 neighbours, and
// gives the first cell that holds the point. Each bucket's cells are kept
// together with their bounding boxes, so that a test of a cell far from the
// point costs six comparisons. The chains can be released to save memory
// (about 28 bytes a cell); the index must then be built again before the
// next lookup. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/HexCell.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vantrexzq {

class ZQGRID_EXPORT CellSearchIndex {
public:
    // Indexes the cells of the pool for a geometry of ni x nj x nk cells.
    // The extents are those of every corner of the pool's cells (corners
    // stored as +-9.99e10 left out).
    void build(HexCellPool& pool, std::int32_t ni, std::int32_t nj, std::int32_t nk);
    // Frees the cell chains; the bucket layout and extents stay.
    void releaseLinks();
    bool hasLinks() const { return !m_starts.empty(); }

    // The cell that holds the point, null when none (outside the extents,
    // or no cell of the bucket and its neighbours contains it).
    HexCell findCell(HexCellPool& pool, double x, double y, double z) const;

    // Buckets along X, Y, Z.
    std::array<int, 3> bucketCounts() const { return {m_counts[0], m_counts[1], m_counts[2]}; }
    // The bucket of a point (bx, by, bz); false outside the bucket grid.
    bool bucketOf(double x, double y, double z, int& bx, int& by, int& bz) const;
    void getExtents(double minimum[3], double maximum[3]) const;
    bool hasExtents() const { return m_minimum[0] <= m_maximum[0]; }
    std::size_t memoryBytes() const;

    static int bucketCountFor(std::int32_t cells);

private:
    int bucketNumber(int bx, int by, int bz) const { return bx + bz * m_counts[0] * m_counts[1] + by * m_counts[0]; }
    HexCell scanBucket(HexCellPool& pool, int bucket, double x, double y, double z) const;

    struct Box {
        float low[3];
        float high[3];
    };

    std::array<int, 3> m_counts{2, 2, 2};
    std::array<double, 3> m_origin{};
    std::array<double, 3> m_size{1.0, 1.0, 1.0};
    std::array<double, 3> m_minimum{9.99e99, 9.99e99, 9.99e99};
    std::array<double, 3> m_maximum{-9.99e99, -9.99e99, -9.99e99};
    // The cells of bucket b are entries m_starts[b] .. m_starts[b + 1] - 1
    // of m_cells (the chain order) with their boxes in m_boxes.
    std::vector<std::int32_t> m_starts;
    std::vector<std::int32_t> m_cells;
    std::vector<Box> m_boxes;
};

} // namespace vantrexzq
