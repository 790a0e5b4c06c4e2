#pragma once
// The walk a cache builder makes over the main grid of an EGRID file: the
// records up to ENDGRID read through FileEclipseEGrid, then the cells built.

#include <zqgridreaders/CornerCellSink.h>
#include <zqgridreaders/FileEclipseEGrid.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zqgridreaderstest {

// 0 or the first failing code; actnum gets the activity values (all 1
// without ACTNUM).
inline int walkEGrid(const std::string& path, vantrexzq::CornerCellSink& sink, std::vector<std::int32_t>& actnum)
{
    using namespace vantrexzq;
    FileEclipseEGrid grid;
    bool dual = false;
    if (const int code = grid.open(path, dual))
        return code;
    actnum.clear();
    bool haveActnum = false;
    while (true) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        if (const int result = grid.readRecordHeader(code, count, type))
            return result;
        int result = 0;
        switch (code) {
        case EclNoHeader:
            return EclipseFileBase::BadRecord;
        case EclFILEHEAD: {
            std::int32_t item5 = 0;
            result = grid.readFileHead(count, item5);
            break;
        }
        case EclGRIDHEAD: {
            std::int32_t nx = 0, ny = 0, nz = 0, index = 0, item27 = 0;
            std::array<std::int32_t, 6> bounds{};
            result = grid.readGridHead(count, nx, ny, nz, bounds, index, item27);
            break;
        }
        case EclCOORDSYS:
            result = grid.readCoordSys(count);
            break;
        case EclCOORD:
            result = grid.readCoord(count);
            break;
        case EclZCORN:
            result = grid.readZcorn(count);
            break;
        case EclACTNUM:
            result = grid.readActnum(count, actnum);
            haveActnum = result == 0;
            break;
        case EclENDGRID:
            if (!haveActnum) {
                const std::int64_t cells = std::int64_t(grid.nx()) * grid.ny() * grid.nz() * grid.reservoirCount();
                if (cells <= 0 || cells > std::int64_t(grid.zcorn().size()))
                    return EclipseFileBase::BadRecord;
                actnum.assign(static_cast<std::size_t>(cells), 1);
            }
            return grid.buildCells(sink, actnum);
        default:
            result = grid.skipData(count, type);
            break;
        }
        if (result != 0)
            return result;
    }
}

} // namespace zqgridreaderstest
