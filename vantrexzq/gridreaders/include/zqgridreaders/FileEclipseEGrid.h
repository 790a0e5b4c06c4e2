#pragma once
// FileEclipseEGrid: the records of an EGRID file that describe corner-point
// geometry (FILEHEAD, GRIDHEAD, COORDSYS, COORD, ZCORN, ACTNUM) and the eight
// corners of every cell built from pillars and corner depths.
//
// The walk over the file (which record comes next, local grids, ENDGRID)
// belongs to the caller, which calls these operations as it meets the
// records; each GRIDHEAD starts a grid and the arrays are resized for it as
// they arrive. Codes as EclipseFileBase, and 15 when an array cannot be
// allocated, 16 for a grid that is not corner point.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgridreaders/EclipseFileBase.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class CornerCellSink;

class ZQGRIDREADERS_EXPORT FileEclipseEGrid : public EclipseFileBase {
public:
    FileEclipseEGrid();
    ~FileEclipseEGrid() override;

    // Opens "rb" with read progress, detects the byte order and checks that
    // the file starts with FILEHEAD (34 otherwise, the file staying open),
    // then reads FILEHEAD: dualPorosity is its item 6 non-zero. 2 when the
    // first header is not FILEHEAD with at least 6 items. The file is
    // rewound before returning.
    int open(const std::string& path, bool& dualPorosity);
    // FILEHEAD: item 5 out, item 6 kept as the dual-porosity indicator. 2 for
    // fewer than 6 items.
    int readFileHead(std::int32_t count, std::int32_t& item5);
    // GRIDHEAD: NX, NY, NZ (items 2-4) and the local grid index (item 5);
    // for a corner-point grid (item 1 = 1) the number of reservoirs (item
    // 25), item 27 and the host bounds of a local grid (items 28-33), else
    // 16. 2 for fewer than 33 items. Clears the COORDSYS flag.
    int readGridHead(std::int32_t count, std::int32_t& nx, std::int32_t& ny, std::int32_t& nz,
                     std::array<std::int32_t, 6>& hostBounds, std::int32_t& gridIndex, std::int32_t& item27);

    // Value counts of the current grid: 6 (NX+1)(NY+1) NUMRES, 8 NX NY NZ,
    // 6 NUMRES; 0 when a dimension is not positive.
    std::int64_t coordCount() const;
    std::int64_t zcornCount() const;
    std::int64_t coordsysCount() const;
    // Grow the arrays to the counts of the current grid; false for a count
    // of 0 or when the memory cannot be had.
    bool reserveCoord();
    bool reserveZcorn();
    bool reserveCoordsys();
    // The arrays of the current grid: 2 when the count differs from the
    // grid's or the file cannot hold it, 15 when the array cannot be had.
    int readCoord(std::int32_t count);
    int readZcorn(std::int32_t count);
    int readCoordSys(std::int32_t count);
    // ACTNUM into values: 2 unless count is NX NY NZ (or the file cannot
    // hold it).
    int readActnum(std::int32_t count, std::vector<std::int32_t>& values);

    // The cells of the current grid from COORD, ZCORN and (when read)
    // COORDSYS, per reservoir and layer (J, then I, fastest), each with the
    // next activity value, handed to the sink. 2 when COORD or ZCORN of this
    // grid were not read, a COORDSYS layer range lies outside 1..NZ, or
    // there are fewer activity values than cells; else the sink's first
    // non-zero code, or 0.
    int buildCells(CornerCellSink& sink, const std::vector<std::int32_t>& activity);

    std::int32_t nx() const { return m_nx; }
    std::int32_t ny() const { return m_ny; }
    std::int32_t nz() const { return m_nz; }
    std::int32_t reservoirCount() const { return m_numres; }
    std::int32_t dualPorosityIndicator() const { return m_dualPorosity; }
    bool hasCoordsys() const { return m_hasCoordsys; }
    // The arrays as read (sized at least to the current counts).
    const std::vector<float>& coord() const { return m_coord; }
    const std::vector<float>& zcorn() const { return m_zcorn; }
    const std::vector<std::int32_t>& coordsys() const { return m_coordsys; }

private:
    std::int32_t m_numres = 0;
    std::int32_t m_nx = 0;
    std::int32_t m_ny = 0;
    std::int32_t m_nz = 0;
    std::vector<float> m_coord;
    std::vector<float> m_zcorn;
    std::vector<std::int32_t> m_coordsys;
    // Counts read for the current grid (0 until its record was read).
    std::int64_t m_coordRead = 0;
    std::int64_t m_zcornRead = 0;
    std::int32_t m_dualPorosity = 0;
    bool m_hasCoordsys = false;
};

} // namespace vantrexzq
