// The face bits of the connection pairs a grid's connection file lists.
#include <zqgrid/GridGeometry.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace vantrexzq {

void GridGeometry::classifyFaces()
{
    const std::int64_t layer = std::int64_t(ni) * nj;
    const std::int64_t slots = layer * nk;
    const std::size_t pairs = std::min({faceFirstCells.size(), faceSecondCells.size(),
                                        static_cast<std::size_t>(std::max(faceCount, 0))});
    faceFirstFlags.assign(pairs, 0);
    faceSecondFlags.assign(pairs, 0);
    if (layer < 1)
        return;
    const auto position = [&](std::int64_t n, std::int64_t& i, std::int64_t& j, std::int64_t& k) {
        const std::int64_t e = (n - 1) / layer;
        k = e < nk ? e : e - nk;
        const std::int64_t r = (n - 1) % layer;
        j = r / ni;
        i = r % ni;
        return e < nk;
    };
    for (std::size_t p = 0; p < pairs; ++p) {
        const std::int64_t a = faceFirstCells[p];
        const std::int64_t b = faceSecondCells[p];
        if (a < 1 || b < 1 || a > 2 * slots || b > 2 * slots)
            continue;
        std::int64_t ia, ja, ka, ib, jb, kb;
        if (position(a, ia, ja, ka) != position(b, ib, jb, kb))
            continue;
        std::int16_t& fa = faceFirstFlags[p];
        std::int16_t& fb = faceSecondFlags[p];
        if (ia == ib && ja == jb) {
            fb = kb < ka ? 32 : 4;
            fa = kb < ka ? 4 : 32;
        } else if (ia == ib) {
            if (ja == jb + 1) {
                fb = 16;
                fa = 2;
            } else if (jb == ja + 1) {
                fb = 2;
                fa = 16;
            }
        } else if (ja == jb) {
            if (ia == ib + 1) {
                fb = 8;
                fa = 1;
            } else if (ib == ia + 1) {
                fb = 1;
                fa = 8;
            }
        }
    }
    // Later pairs that repeat a cell and its face are duplicates.
    std::unordered_set<std::uint64_t> firstSeen;
    std::unordered_set<std::uint64_t> secondSeen;
    const auto key = [](std::int32_t cell, std::int16_t flags) {
        return (std::uint64_t(std::uint32_t(cell)) << 16) | std::uint16_t(flags);
    };
    for (std::size_t p = 0; p < pairs; ++p) {
        if (faceFirstFlags[p] != 0 && !firstSeen.insert(key(faceFirstCells[p], faceFirstFlags[p])).second)
            faceFirstFlags[p] = static_cast<std::int16_t>(faceFirstFlags[p] + 128);
        if (faceSecondFlags[p] != 0 && !secondSeen.insert(key(faceSecondCells[p], faceSecondFlags[p])).second)
            faceSecondFlags[p] = static_cast<std::int16_t>(faceSecondFlags[p] + 128);
    }
}

} // namespace vantrexzq
