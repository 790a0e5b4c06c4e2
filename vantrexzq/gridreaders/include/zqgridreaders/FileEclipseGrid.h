#pragma once
// FileEclipseGrid: the records of a GRID file, which gives every cell on its
// own: DIMENS, RADIAL, COORDS (indices and activity of a cell) and CORNERS
// (its eight corners), and the header record of local grids. It keeps the
// bounding box of every corner read. The walk over the file belongs to the
// caller. Codes as EclipseFileBase.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgridreaders/EclipseFileBase.h>

#include <array>
#include <cstdint>
#include <string>

namespace vantrexzq {

class ZQGRIDREADERS_EXPORT FileEclipseGrid : public EclipseFileBase {
public:
    // The indices and activity of one cell.
    struct CellCoords {
        std::int32_t i = 0;
        std::int32_t j = 0;
        std::int32_t k = 0;
        // Item 4: the cell's position in the grid.
        std::int32_t position = 0;
        // Item 5, 1 when the record has only four items.
        std::int32_t activity = 1;
        // Item 6 when the record has at least 7 items and item 7 is not 0.
        std::int32_t further = 0;
    };

    FileEclipseGrid();
    ~FileEclipseGrid() override;

    // Resets the bounding box, opens "rb" with read progress, detects the
    // byte order and checks that the file starts with DIMENS of 3-100 items
    // (34 otherwise, the file staying open). The file is rewound.
    int open(const std::string& path);
    // From the first header, which must be DIMENS with at least 3 items (2
    // otherwise; 1 without a file).
    int readDimensions(std::int32_t& nx, std::int32_t& ny, std::int32_t& nz);
    // A COORDS record of count items (at least 4, else 2).
    int readCoords(std::int32_t count, CellCoords& cell);
    // RADIAL: one CHAR element holding "TRUE". 2 unless count is 1.
    int readRadialFlag(std::int32_t count, bool& radial);
    // Reads the next header: CORNERS of 24 reals fills corners (x, y, z of
    // corners 0..7, file order 0 1 3 2 4 5 7 6 mapped to them, values that
    // are not finite as -/+9.99e10) and widens the bounding box; CORNERS of
    // another count gives 2; any other keyword is skipped (skipData's code)
    // and corners stay as they were. keyword (optional) gets the header's
    // code (EclNoHeader at the end of the data).
    int readCorners(float corners[24], int* keyword = nullptr);
    // The 11-item header record of a local grid: items 1, 2, 3, 4, 7, 6,
    // 5, 9, 10, 11 in this order. 2 unless count is 11.
    int readLgrHeader(std::int32_t count, std::array<std::int32_t, 10>& items);

    // z min, z max, x min, x max, y min, y max of the corners read since
    // open (9.99e99 / -9.99e99 before any).
    const std::array<double, 6>& boundingBox() const { return m_box; }

private:
    void resetBox();

    std::array<double, 6> m_box{};
};

} // namespace vantrexzq
