#include "GridLines.h"

#include "GridDataChecks.h"

#include <sr3access/core/NodeTable.h>

#include <algorithm>

namespace SR3Core {

namespace {

void addDepths(const GridInfo& info, const double* sizes, const double* depths, GridLines& lines)
{
    lines.top.resize(info.blockCount);
    lines.bottom.resize(info.blockCount);
    for (uint32_t b = 0; b < info.blockCount; ++b) {
        const size_t s = static_cast<size_t>(info.firstSpatialIndex) + b;
        const double half = sizes[3 * s + 2] / 2;
        lines.top[b] = depths[s] - half;
        lines.bottom[b] = depths[s] + half;
    }
}

} // namespace

GridLines cartesianLines(const GridInfo& info, const double* sizes, const double* depths,
                         const std::array<double, 2>& origin)
{
    GridLines lines;
    const size_t f = info.firstSpatialIndex;
    lines.x.resize(info.ni + 1);
    lines.y.resize(info.nj + 1);
    lines.x[0] = origin[0];
    lines.y[0] = origin[1];
    for (uint32_t i = 1; i <= info.ni; ++i)
        lines.x[i] = lines.x[i - 1] + sizes[3 * (f + i - 1)];
    for (uint32_t j = 1; j <= info.nj; ++j)
        lines.y[j] = lines.y[j - 1] + sizes[3 * (f + static_cast<size_t>(j - 1) * info.ni) + 1];
    addDepths(info, sizes, depths, lines);
    return lines;
}

GridLines radialLines(const GridInfo& info, const double* sizes, const double* depths)
{
    GridLines lines;
    const size_t f = info.firstSpatialIndex;
    lines.x.resize(info.ni + 1);
    lines.y.resize(info.nj + 1);
    lines.x[0] = info.wellRadius;
    for (uint32_t i = 1; i <= info.ni; ++i)
        lines.x[i] = lines.x[i - 1] + sizes[3 * (f + i - 1)];
    const double meanRadius = info.ni > 0 ? (lines.x[info.ni - 1] + lines.x[info.ni]) / 2 : 0.0;
    auto angle = [&](uint32_t j) {
        return meanRadius != 0 ? sizes[3 * (f + static_cast<size_t>(j) * info.ni - 1) + 1] / meanRadius : 0.0;
    };
    if (info.nj > 0 && info.ni > 0) {
        lines.y[0] = -angle(1) / 2;
        for (uint32_t j = 1; j <= info.nj; ++j)
            lines.y[j] = lines.y[j - 1] + angle(j);
    }
    addDepths(info, sizes, depths, lines);
    return lines;
}

std::array<double, 2> parentOrigin(const GridInfo& info, const NodeTable& table, const uint32_t* octets)
{
    // The parent block belongs to an earlier grid, whose octets are written.
    if (info.parent < 0 || info.parentSpatialIndex >= info.firstSpatialIndex)
        return {0, 0};
    const uint32_t node = octets[8 * static_cast<size_t>(info.parentSpatialIndex)];
    if (node >= table.count())
        return {0, 0};
    const double* p = &table.coordinates()[3 * static_cast<size_t>(node)];
    return {p[0], p[1]};
}

void addCartesianCorners(const GridInfo& info, const GridLines& lines, NodeTable& table, uint32_t* octets)
{
    static const int useNextX[8] = {0, 1, 1, 0, 0, 1, 1, 0};
    static const int useNextY[8] = {0, 0, 1, 1, 0, 0, 1, 1};
    for (uint32_t k = 1; k <= info.nk; ++k)
        for (uint32_t j = 1; j <= info.nj; ++j)
            for (uint32_t i = 1; i <= info.ni; ++i) {
                const size_t local = (i - 1) + static_cast<size_t>(info.ni) * ((k - 1) * static_cast<size_t>(info.nj) + j - 1);
                const size_t s = local + info.firstSpatialIndex;
                for (int c = 0; c < 8; ++c) {
                    const double point[3] = {lines.x[i - 1 + static_cast<size_t>(useNextX[c])],
                                             lines.y[j - 1 + static_cast<size_t>(useNextY[c])],
                                             c < 4 ? lines.top[local] : lines.bottom[local]};
                    octets[8 * s + static_cast<size_t>(c)] = table.addNode(point);
                }
            }
}

void requireBlockData(const GridInfo& info, size_t sizes, size_t depths)
{
    const size_t end = static_cast<size_t>(info.firstSpatialIndex) + info.blockCount;
    requireGridEntries("BLOCKSIZE", sizes, 3 * end);
    requireGridEntries("BLOCKDEPTH", depths, end);
}

void insertSortedUnique(std::vector<double>& list, double value)
{
    auto at = std::lower_bound(list.begin(), list.end(), value);
    if (at == list.end() || *at != value)
        list.insert(at, value);
}

} // namespace SR3Core
