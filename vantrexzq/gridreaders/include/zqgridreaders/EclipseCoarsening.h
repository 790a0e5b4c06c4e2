#pragma once
// CoarseningMap: how the values of a coarsened Eclipse grid (CORSNUM
// groups) spread over the cells the grid cache shows. A run stores one
// value per active cell (positive pore volume); the cache shows every cell
// with a positive pore volume or a positive CORSNUM (the listed cells), in
// cell order. Each listed cell shows the value of an active cell: its own,
// or for a cell of a coarse block without pore volume the value of the
// block's first active cell (active cell 0 for a block without any).

#include <zqgridreaders/zqgridreaders_export.h>

#include <cstdint>
#include <map>
#include <vector>

namespace vantrexzq {

class ZQGRIDREADERS_EXPORT CoarseningMap {
public:
    // From a grid's pore volumes and CORSNUM values (read as reals and cut
    // to integers), one per cell; the shorter list decides the cell count.
    CoarseningMap(const std::vector<float>& poreVolume, const std::vector<float>& corsnum);

    // Some cell with a positive pore volume carries a positive CORSNUM.
    bool hasGroups() const { return m_groups; }
    std::int64_t listedCount() const { return static_cast<std::int64_t>(m_expandedToActive.size()); }
    std::int64_t activeCount() const { return m_activeCount; }
    // Per listed cell the 0-based active cell whose value it shows.
    const std::vector<std::int32_t>& expandedToActive() const { return m_expandedToActive; }
    // The listing position of a 0-based cell; -1 when the cell is not listed.
    std::int64_t listedPosition(std::int64_t cell) const;
    // Replaces the first `read` values (one per active cell) by one value
    // per listed cell; a listed cell whose active cell lies beyond them is
    // NaN (missing). The new count.
    std::int64_t expand(std::vector<float>& values, std::int64_t read) const;

private:
    std::vector<std::int32_t> m_expandedToActive;
    std::vector<std::int32_t> m_cellToListed;
    std::map<std::int32_t, std::int32_t> m_groupToActive;
    std::int64_t m_activeCount = 0;
    bool m_groups = false;
};

} // namespace vantrexzq
