#include "model/Elements.h"

#include "model/DataSet.h"

#include <algorithm>

namespace vx {

int elementCorners(const Zone &zone, LgIndex_t element, LgIndex_t corners[8], LgIndex_t &cellIndex)
{
    if (element < 1 || element > zone.elementCount())
        return 0;
    if (zone.ordered()) {
        const LgIndex_t I = zone.iMax, J = zone.jMax;
        const LgIndex_t ci = std::max<LgIndex_t>(I - 1, 1), cj = std::max<LgIndex_t>(J - 1, 1);
        const LgIndex_t e = element - 1;
        const LgIndex_t i = e % ci, j = (e / ci) % cj, k = e / (ci * cj);
        cellIndex = i + j * I + k * I * J;
        const int di = I > 1 ? 1 : 0, dj = J > 1 ? 1 : 0, dk = zone.kMax > 1 ? 1 : 0;
        int n = 0;
        for (int c = 0; c <= dk; ++c)
            for (int b = 0; b <= dj; ++b)
                for (int a = 0; a <= di; ++a)
                    corners[n++] = (i + a) + (j + b) * I + (k + c) * I * J;
        return n;
    }
    cellIndex = element - 1;
    if (!zone.nodeMap || element > zone.nodeMap->elements)
        return 0;
    const NodeMapStore &m = *zone.nodeMap;
    const int n = std::min<int32_t>(m.nodesPerElement, 8);
    for (int c = 0; c < n; ++c)
        corners[c] = m.node((element - 1) * m.nodesPerElement + c);
    return n;
}

bool hasVolumeCells(const Zone &zone)
{
    if (zone.ordered())
        return zone.iMax > 1 && zone.jMax > 1 && zone.kMax > 1;
    return (zone.type == ZoneType_FEBrick || zone.type == ZoneType_FETetra) && zone.nodeMap != nullptr;
}

int volumeCellCorners(const Zone &zone, LgIndex_t element, LgIndex_t corners[8], LgIndex_t &cellIndex)
{
    if (!hasVolumeCells(zone))
        return 0;
    LgIndex_t c[8];
    const int n = elementCorners(zone, element, c, cellIndex);
    if (zone.type == ZoneType_FETetra) {
        if (n != 4)
            return 0;
        std::copy(c, c + 4, corners);
        return 4;
    }
    if (n != 8)
        return 0;
    if (!zone.ordered()) {
        std::copy(c, c + 8, corners);
        return 8;
    }
    // Lattice order (i fastest) to brick order.
    static const int kBrick[8] = {0, 1, 3, 2, 4, 5, 7, 6};
    for (int k = 0; k < 8; ++k)
        corners[k] = c[kBrick[k]];
    return 8;
}

} // namespace vx
