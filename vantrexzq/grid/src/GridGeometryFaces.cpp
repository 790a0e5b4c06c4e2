// The fault faces of a geometry: faces chosen by a cell value condition or
// by the connection face lists, marked in a per-slot face mask (1 I-, 2 J-,
// 4 K-, 8 I+, 16 J+, 32 K+) that the face zone writers of GridFaceZones.h
// draw.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>

namespace vantrexzq {

namespace {

constexpr std::int16_t kFaceBits = 63;

int faceBitCount(int faces)
{
    int count = 0;
    for (int b = 0; b < 6; ++b)
        count += (faces >> b) & 1;
    return count;
}

} // namespace

bool compareValues(float a, float b, int op)
{
    switch (op) {
    case 0:
        return a <= b;
    case 1:
        return a >= b;
    case 2:
        return a < b;
    case 3:
        return a > b;
    case 4:
        return a == b;
    case 5:
        return !(a == b);
    default:
        return false;
    }
}

std::int32_t markFacesFromList(const GridGeometry& geometry, const std::vector<FaceListEntry>& list,
                               std::vector<std::int16_t>& masks)
{
    std::int32_t added = 0;
    for (const FaceListEntry& entry : list) {
        const auto slot = static_cast<std::size_t>(entry.slot);
        if (entry.slot < 0 || slot >= masks.size() || (masks[slot] & entry.faces) != 0
            || !geometry.hasCell(entry.slot))
            continue;
        masks[slot] = static_cast<std::int16_t>(masks[slot] | entry.faces);
        ++added;
    }
    return added;
}

std::int32_t GridGeometry::markValueFaces(std::vector<float>& values, int relOp, float value, std::int16_t faceCode,
                                          int porosity, std::vector<std::int16_t>& masks)
{
    std::int32_t marked = 0;
    const bool oneFace = faceCode > 0 && faceCode <= 32 && (faceCode & (faceCode - 1)) == 0;
    if (oneFace) {
        const std::vector<std::int32_t>& numbers = getPorosityNumbering(porosity);
        const std::size_t slots = std::min(masks.size(), numbers.size());
        for (std::size_t slot = 0; slot < slots; ++slot) {
            const std::int32_t at = numbers[slot] - 1;
            if (at < 0 || static_cast<std::size_t>(at) >= values.size() || (masks[slot] & faceCode) != 0)
                continue;
            // The neighbour across the face must hold a cell of the porosity.
            const std::int64_t neighbour = neighbourAcross(static_cast<std::int64_t>(slot), faceCode);
            const HexCell other = neighbour >= 0 ? getCellByNumber(static_cast<std::int32_t>(neighbour + 1)) : HexCell();
            const std::int32_t otherSlot = other ? slotOf(other) : -1;
            if (otherSlot < 0 || static_cast<std::size_t>(otherSlot) >= numbers.size()
                || numbers[static_cast<std::size_t>(otherSlot)] <= 0)
                continue;
            if (!compareValues(values[static_cast<std::size_t>(at)], value, relOp))
                continue;
            masks[slot] = static_cast<std::int16_t>(masks[slot] | faceCode);
            ++marked;
        }
    }
    std::vector<float>().swap(values);
    return marked;
}

std::int32_t GridGeometry::markConnectionFaces(bool firstList, int porosity, std::vector<std::int16_t>& masks)
{
    const std::vector<std::int32_t>& slots = firstList ? faceFirstCells : faceSecondCells;
    const std::vector<std::int16_t>& flags = firstList ? faceFirstFlags : faceSecondFlags;
    const std::int32_t slotCount = getCellSlotCount();
    const bool dual = owner && owner->isDualPorosity();
    const std::vector<std::int32_t>& numbers = getPorosityNumbering(porosity);
    std::int32_t added = 0;
    for (std::size_t p = 0; p < slots.size() && p < flags.size(); ++p) {
        std::int32_t slot = slots[p];
        if (dual && porosity == 2) {
            if (slot <= slotCount)
                continue;
            slot -= slotCount;
        } else if (slot > slotCount) {
            continue;
        }
        const auto at = static_cast<std::size_t>(slot - 1);
        if (slot < 1 || at >= masks.size() || at >= numbers.size() || numbers[at] <= 0)
            continue;
        const auto bits = static_cast<std::int16_t>(flags[p] & kFaceBits);
        if (bits == 0 || (masks[at] & bits) != 0)
            continue;
        masks[at] = static_cast<std::int16_t>(masks[at] | bits);
        added += faceBitCount(bits);
    }
    return added;
}

} // namespace vantrexzq
