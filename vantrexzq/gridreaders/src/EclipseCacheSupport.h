#pragma once
// What the two geometry builders of the Eclipse grid share: the sink that
// hands cells with their activity to the cache writer, and the cache write
// with the Eclipse header values.

#include <zqgridreaders/CornerCellSink.h>

#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridSectionWriter.h>
#include <zqgrid/OpGrid.h>

#include <zqcorebase/LoaderErrors.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

// Places the cells of layers 1..nk (the matrix half of a dual-porosity
// grid; the fracture half repeats its geometry) with the type the activity
// list gives their natural position: bit 1 matrix, bit 2 fracture, any
// non-zero value active on a single-porosity grid.
class ActivityCellSink : public CornerCellSink {
public:
    ActivityCellSink(GridSectionWriter& writer, const std::vector<std::int32_t>& activity, std::int32_t ni,
                     std::int32_t nj, std::int32_t nk, bool dual)
        : m_writer(writer), m_activity(activity), m_ni(ni), m_nj(nj), m_nk(nk), m_dual(dual)
    {
    }

    int beginLayer(std::int32_t k) override
    {
        if (k > m_nk)
            return 0;
        return m_writer.advanceTo(k) ? 0 : 2;
    }
    int placeCell(std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t, const float corners[24]) override
    {
        if (k > m_nk)
            return 0;
        const std::int64_t position = (i - 1) + std::int64_t(j - 1) * m_ni + std::int64_t(k - 1) * m_ni * m_nj;
        if (position < 0 || position >= static_cast<std::int64_t>(m_activity.size()))
            return 2;
        const std::int32_t value = m_activity[static_cast<std::size_t>(position)];
        const int type = m_dual ? (value & 3) : (value != 0 ? 1 : 0);
        return m_writer.placeCell(i, j, k, type, corners) ? 0 : 2;
    }
    int endLayers() override { return m_writer.finishLayers() ? 0 : 18; }

private:
    GridSectionWriter& m_writer;
    const std::vector<std::int32_t>& m_activity;
    std::int32_t m_ni;
    std::int32_t m_nj;
    std::int32_t m_nk;
    bool m_dual;
};

// The cache of an Eclipse grid (kind 1): version 2718 for a coarsened grid,
// else 2715; the grid's radial and dual-porosity flags and node
// tolerances; written in the machine's byte order.
inline int writeEclipseCache(const std::string& cacheName, GridCellSource& source, bool coarsened, int loadOption,
                             const OpGrid& grid)
{
    GridCacheHeader header;
    header.version = coarsened ? GridCacheHeader::kCoarsenedVersion : GridCacheHeader::kVersion;
    header.gridKind = 1;
    header.loadOption = loadOption;
    header.gridFlag1 = grid.isRadialGrid();
    header.gridFlag2 = grid.isDualPorosity();
    header.selectionName = "DUMMY";
    header.selectionIndex = 2;
    header.selectionValue = 0.0;
    GridCacheBuildOptions options;
    grid.getNodeTolerances(options.xyTolerance, options.zTolerance);
    options.byteOrder = nativeByteOrderCode();
    return buildGridCache(cacheName, header, source, options);
}

} // namespace vantrexzq
