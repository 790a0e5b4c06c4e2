// The geometry of a hybrid model: a Cartesian fundamental grid whose blocks
// may be refined by Cartesian grids or by rings around a well that runs
// through the parent block along I, J or K.

#include <sr3access/core/GridDefinition.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/HybridRings.h>
#include <sr3access/core/NodeTable.h>
#include <sr3access/core/SR3DataFile.h>

#include "Format.h"
#include "GridDataChecks.h"
#include "GridLines.h"

namespace SR3Core {

namespace {

// Octet corner -> canonical corner, by K direction and well axis.
constexpr int cornerPermutation[6][8] = {
    {1, 5, 6, 2, 0, 4, 7, 3}, // K down, well along I
    {3, 2, 6, 7, 0, 1, 5, 4}, // K down, along J
    {0, 1, 2, 3, 4, 5, 6, 7}, // K down, along K
    {0, 4, 7, 3, 1, 5, 6, 2}, // K up, along I
    {0, 1, 5, 4, 3, 2, 6, 7}, // K up, along J
    {4, 5, 6, 7, 0, 1, 2, 3}, // K up, along K
};

// Positions, within one level of the ring rectangles, of the four corners of
// ring i (1-based) in sector j (1-based) of a refinement of `rings` rings and
// `sectors` sectors.
std::array<size_t, 4> ringCorners(size_t rings, size_t sectors, size_t i, size_t j)
{
    const size_t n = rings;
    if (sectors == 1 || i == 1)
        return {3 * n + i - 1, i - 1, n + i - 1, 2 * n + i - 1};
    switch (j) {
    case 1:
        return {i - 2, i - 1, n + i - 1, n + i - 2};
    case 2:
        return {2 * n + i - 2, n + i - 2, n + i - 1, 2 * n + i - 1};
    case 3:
        return {3 * n + i - 1, 3 * n + i - 2, 2 * n + i - 2, 2 * n + i - 1};
    default:
        return {3 * n + i - 1, i - 1, i - 2, 3 * n + i - 2};
    }
}

} // namespace

uint64_t GridDefinition::HandleRefinedHybridGrid(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                                 uint32_t* octets)
{
    std::vector<double> sizes, depths;
    readBlockSizesAndDepths(sizes, depths);
    NodeTable table;
    table.reserve(static_cast<size_t>(spatialSize_) + 8);
    GridLines fundamental;
    for (const GridInfo& info : grids_) {
        checkOctets(info, octetsCapacity);
        if (info.blockCount == 0)
            continue;
        const size_t f = info.firstSpatialIndex;
        requireBlockData(info, sizes.size(), depths.size());
        if (info.parent < 0) {
            fundamental = cartesianLines(info, sizes.data(), depths.data(), {0, 0});
            addCartesianCorners(info, fundamental, table, octets);
            continue;
        }
        if (info.kind == 3) {
            const GridLines lines =
                cartesianLines(info, sizes.data(), depths.data(), parentOrigin(info, table, octets));
            addCartesianCorners(info, lines, table, octets);
            continue;
        }
        if (info.kind != 4)
            throw SR3Exception(format("Unsupported grid type [%d] found for subgrid [%d]", static_cast<int>(info.kind),
                                      static_cast<int>(info.gridNumber)));
        if (info.axisCode < 1 || info.axisCode > 3 || info.nj > 4)
            throw SR3Exception(format("Unsupported ring layout (well axis %d, %d sectors) found for subgrid [%d]",
                                      static_cast<int>(info.axisCode), static_cast<int>(info.nj),
                                      static_cast<int>(info.gridNumber)));
        const GridInfo& root = grids_.front();
        const uint64_t plane = static_cast<uint64_t>(root.ni) * root.nj;
        const uint64_t local = info.parentSpatialIndex - root.firstSpatialIndex;
        if (info.parentSpatialIndex < root.firstSpatialIndex || local >= root.blockCount || plane == 0)
            throw SR3Exception(format("The parent block of subgrid [%d] is not a block of the fundamental grid",
                                      static_cast<int>(info.gridNumber)));
        const uint64_t q = local % plane;
        const size_t j0 = static_cast<size_t>(q / root.ni);
        const size_t i0 = static_cast<size_t>(q - j0 * root.ni);
        const double x0 = fundamental.x[i0], x1 = fundamental.x[i0 + 1];
        const double y0 = fundamental.y[j0], y1 = fundamental.y[j0 + 1];
        const double top = fundamental.top[local], bottom = fundamental.bottom[local];

        std::vector<double> widths(info.ni);
        for (uint32_t m = 0; m < info.ni; ++m)
            widths[m] = sizes[3 * (f + m)];
        widths[0] += info.wellRadius;
        std::vector<double> thicknesses(info.nk);
        for (uint32_t k = 0; k < info.nk; ++k)
            thicknesses[k] = sizes[3 * (f + static_cast<size_t>(k) * info.ni * info.nj) + 2];
        const bool down = kDirectionDown_;
        const int32_t parentBlock = static_cast<int32_t>(info.parentBlock);
        RingRectangles rings;
        const double* xs;
        const double* ys;
        const double* zs;
        switch (info.axisCode) {
        case 3:
            rings = hybridRingRectangles(x0, x1, y0, y1, down ? top : bottom, down ? bottom : top, widths, thicknesses);
            xs = rings.first.data(), ys = rings.second.data(), zs = rings.level.data();
            break;
        case 2:
            hybridRingWidths(parentBlock, info.ni, info.wellRadius, bottom - top, x1 - x0, widths);
            rings = hybridRingRectangles(x0, x1, down ? bottom : top, down ? top : bottom, y0, y1, widths, thicknesses);
            xs = rings.first.data(), zs = rings.second.data(), ys = rings.level.data();
            break;
        default:
            hybridRingWidths(parentBlock, info.ni, info.wellRadius, y1 - y0, bottom - top, widths);
            rings = hybridRingRectangles(down ? bottom : top, down ? top : bottom, y0, y1, x0, x1, widths, thicknesses);
            zs = rings.first.data(), ys = rings.second.data(), xs = rings.level.data();
            break;
        }
        const int* permutation = cornerPermutation[(down ? 0 : 3) + info.axisCode - 1];
        const size_t perLevel = 4 * static_cast<size_t>(info.ni);
        for (uint32_t k = 0; k < info.nk; ++k)
            for (uint32_t j = 1; j <= info.nj; ++j)
                for (uint32_t i = 1; i <= info.ni; ++i) {
                    const size_t s = (i - 1) + static_cast<size_t>(info.ni) * (static_cast<size_t>(k) * info.nj + j - 1) + f;
                    const std::array<size_t, 4> at = ringCorners(info.ni, info.nj, i, j);
                    size_t canonical[8];
                    for (size_t c = 0; c < 4; ++c) {
                        canonical[c] = perLevel * k + at[c];
                        canonical[c + 4] = perLevel * (k + 1) + at[c];
                    }
                    for (int c = 0; c < 8; ++c) {
                        const size_t p = canonical[permutation[c]];
                        const double point[3] = {xs[p], ys[p], zs[p]};
                        octets[8 * s + static_cast<size_t>(c)] = table.addNode(point);
                    }
                }
    }
    return copyNodes(table, nodesCapacity, nodes);
}

} // namespace SR3Core
