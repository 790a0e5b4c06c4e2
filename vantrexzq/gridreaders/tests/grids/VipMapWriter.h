#pragma once
// VIP map files for the tests, written through the reader's own writers:
// a run of two grids (the root grid of 2 x 1 x 1 cells and a local grid),
// corner points, an initial and two recurrent sections, and wells.

#include <zqgridreaders/VipMapFile.h>

#include <zqcorebase/LoaderErrors.h>

#include <string>
#include <vector>

namespace viptest {

using vantrexzq::FileVIPGrid;
using vantrexzq::VipArrayHeader;
using vantrexzq::VipFileHeader;
using vantrexzq::VipSectionHeader;
using vantrexzq::VipWellHeader;

inline VipArrayHeader arrayHeader(std::int32_t grid, const std::string& gridName, const std::string& array,
                                  std::int32_t size, std::int32_t nx = 2, std::int32_t ny = 1, std::int32_t nz = 1)
{
    VipArrayHeader header;
    header.gridNumber = grid;
    header.gridName = gridName;
    header.active = true;
    header.nx = nx;
    header.ny = ny;
    header.nz = nz;
    header.arrayName = array;
    header.units = "PSIA";
    header.realValued = 1;
    header.size = size;
    return header;
}

inline VipSectionHeader sectionHeader(bool initial, std::int32_t day, float time)
{
    VipSectionHeader section;
    section.initial = initial ? 1 : 0;
    section.month = 3;
    section.day = day;
    section.year = 2001;
    section.firstReal = 1.5f;
    section.time = time;
    return section;
}

inline int writeArray(FileVIPGrid& file, const VipArrayHeader& header, const std::vector<float>& values)
{
    int status = file.writeArrayHeader(header);
    if (status == 0)
        status = file.writeFloatArrayRecord(static_cast<std::int64_t>(values.size()), values.data());
    return status;
}

inline int writeWell(FileVIPGrid& file, std::int32_t number, std::int32_t block, const std::string& name,
                     std::int32_t status, std::int32_t order)
{
    VipWellHeader well;
    well.wellNumber = number;
    well.block = block;
    well.name = name;
    well.status = status;
    well.perforationOrder = order;
    return file.writeWellHeader(well);
}

inline int writeWellSectionStart(FileVIPGrid& file, std::int32_t grid, const std::string& gridName)
{
    const bool written = file.writeStringRecord("GRID") == 0 && file.writeIntRecord(grid) == 0
        && file.writeStringRecord("NAME") == 0 && file.writeStringRecord(gridName) == 0;
    return written ? 0 : 38;
}

// The run: section 1 (initial) with CORP of the root grid and PORO; section
// 2 (recurrent, day 20, time 10) with PRES on both grids and a well
// section; section 3 (day 30, time 20) with PRES and SWAT (first met
// there) and wells again; STOP.
inline int writeRun(const std::string& path, bool bigEndian)
{
    FileVIPGrid file;
    if (file.openForWrite(path) != 0)
        return 1;
    file.setByteOrder(bigEndian ? vantrexzq::ByteOrderBigEndian : vantrexzq::ByteOrderLittleEndian);
    VipFileHeader header;
    header.unitSystem = 1;
    header.handedness = 2;
    int status = file.writeFileHeader(header);
    status = status ? status : file.writeSectionHeader(sectionHeader(true, 10, 0.0f));
    VipArrayHeader corp = arrayHeader(0, "ROOT", "CORP", 48);
    status = status ? status : file.writeArrayHeader(corp);
    for (int cell = 0; cell < 2 && status == 0; ++cell) {
        std::vector<float> corners(24);
        for (int n = 0; n < 24; ++n)
            corners[static_cast<std::size_t>(n)] = static_cast<float>(100 * cell + n);
        status = file.writeFloatArrayRecord(24, corners.data());
    }
    status = status ? status : writeArray(file, arrayHeader(0, "ROOT", "PORO", 2), {0.2f, 0.3f});
    status = status ? status : file.writeSectionHeader(sectionHeader(false, 20, 10.0f));
    status = status ? status : writeArray(file, arrayHeader(0, "ROOT", "PRES", 2), {100.0f, 110.0f});
    status = status ? status : writeArray(file, arrayHeader(1, "LGR1", "PRES", 2), {90.0f, -999999.0f});
    // A well section: grid keywords up to the first WELL keyword.
    status = status ? status : writeWellSectionStart(file, 0, "ROOT");
    status = status ? status : writeWell(file, 1, 1, "PROD", 4, 1);
    status = status ? status : writeWell(file, 2, 2, "INJ", 7, 2);
    status = status ? status : file.writeSectionHeader(sectionHeader(false, 30, 20.0f));
    status = status ? status : writeArray(file, arrayHeader(0, "ROOT", "PRES", 2), {120.0f, 130.0f});
    status = status ? status : writeArray(file, arrayHeader(0, "ROOT", "SWAT", 2), {0.1f, 0.4f});
    status = status ? status : writeWell(file, 1, 2, "PROD", 1, 5);
    status = status ? status : file.writeStop();
    return status ? status : file.commit();
}

} // namespace viptest
