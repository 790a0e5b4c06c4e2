#pragma once
// The walks loaders of the program make over GRID, restart and INIT files:
// every record read as a loader reads it (cells with their corners; heads,
// wells with the nodes of every well, solution arrays whole and by halves),
// others skipped. 0, or the first failing code.

#include <zqgridreaders/EclipseKeywords.h>
#include <zqgridreaders/FileEclipseGrid.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zqgridreaderstest {

// cells: the cells read with their corners.
inline int walkGrid(const std::string& path, int& cells)
{
    using namespace vantrexzq;
    cells = 0;
    FileEclipseGrid grid;
    if (const int code = grid.open(path))
        return code;
    std::int32_t nx = 0, ny = 0, nz = 0;
    if (const int code = grid.readDimensions(nx, ny, nz))
        return code;
    while (true) {
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        if (const int result = grid.readRecordHeader(code, count, type))
            return result;
        int result = 0;
        if (code == EclNoHeader) {
            return 0;
        } else if (code == EclRADIAL) {
            bool radial = false;
            result = grid.readRadialFlag(count, radial);
        } else if (code == EclCOORD) {
            FileEclipseGrid::CellCoords cell;
            float corners[24];
            int keyword = 0;
            result = grid.readCoords(count, cell);
            if (result == 0)
                result = grid.readCorners(corners, &keyword);
            if (result == 0 && keyword == EclCORNERS)
                ++cells;
        } else if (code == EclUnknown && count == 11) {
            std::array<std::int32_t, 10> items{};
            result = grid.readLgrHeader(count, items);
        } else {
            result = grid.skipData(count, type);
        }
        if (result != 0)
            return result;
    }
}

// keywords: the keywords read.
inline int walkRestart(const std::string& path, bool init, int& keywords)
{
    using namespace vantrexzq;
    keywords = 0;
    FileEclipseRST file;
    int order = 0;
    if (const int code = init ? file.openInit(path, order) : file.openRestart(path, order))
        return code;
    while (true) {
        int code = 0;
        std::int32_t count = 0;
        int type = 0;
        std::string name;
        if (const int result = file.readRecordHeader(code, count, type, &name))
            return result;
        if (code == EclNoHeader)
            return 0;
        ++keywords;
        int result = 0;
        switch (code) {
        case EclSEQNUM: {
            std::int32_t step = 0;
            result = file.readSeqnum(count, step);
            break;
        }
        case EclINTEHEAD:
            result = file.readIntehead(count);
            break;
        case EclLOGIHEAD: {
            bool radial = false, dual = false;
            result = file.readLogihead(count, radial, dual);
            break;
        }
        case EclDOUBHEAD: {
            double time = 0;
            result = file.readDoubhead(count, time);
            break;
        }
        case EclIWEL:
            result = file.readIwel(count);
            break;
        case EclZWEL:
            result = file.readZwel(count, type);
            break;
        case EclICON: {
            result = file.readIcon(count);
            const int wells = static_cast<int>(file.wellData().size() / FileEclipseRST::wellRecordSize);
            for (int w = 0; w < wells && result == 0; ++w) {
                RestartWellNode node;
                file.fillWellNode(w, 0, node);
            }
            break;
        }
        default:
            if (name == "PRESSURE" || name == "PORO    ") {
                std::vector<float> values;
                result = file.readValuesAsFloat(values, count, type) == count ? 0 : 2;
            } else if (name == "SWAT    " || name == "PERMX   ") {
                std::vector<float> values;
                result = file.readPorositySlice(values, count / 2, count / 2, count, type, 2) == count - count / 2 ? 0 : 2;
            } else {
                result = file.skipData(count, type);
            }
            break;
        }
        if (result != 0)
            return result;
    }
}

} // namespace zqgridreaderstest
