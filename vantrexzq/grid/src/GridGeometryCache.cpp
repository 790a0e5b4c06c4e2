// One grid's section of the grid cache file: reading it into the geometry's
// pool and layer map, reading only the cell positions, and writing a
// loaded geometry back as a section.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridOwnerInterface.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace vantrexzq {

namespace {

constexpr int kCellWords = 13;
// Records read per block.
constexpr std::int64_t kBlockRecords = 1 << 14;
// Layer maps are allocated for at most this many slots per cell of the
// section (and at least this many slots in all), so that damaged
// dimensions never ask for a huge map.
constexpr std::int64_t kSlotsPerCell = 4096;
constexpr std::int64_t kSlotsAlways = std::int64_t(1) << 20;

} // namespace

void GridGeometry::clear()
{
    name.clear();
    parentName.clear();
    parent = nullptr;
    ni = nj = nk = 0;
    pool.clear();
    layerMap.clear();
    matrixNumbering.clear();
    fractureNumbering.clear();
    countsValid = false;
    std::fill(parentBox, parentBox + 6, 0);
    planeNodeMap.clear();
    planeNodeCount = 0;
    planeAxis = planeIndex = 0;
    faceCount = 0;
    faceFirstCells.clear();
    faceSecondCells.clear();
    faceFirstFlags.clear();
    faceSecondFlags.clear();
    cellFlags.clear();
    layerTable.clear();
    totalThickness = 0.0;
    layerTableReady = false;
    boundsValid = false;
    parentCells.clear();
    layersCollapsed = false;
}

void GridGeometry::setTolerances(double xy, double z)
{
    xyTolerance = xy;
    zTolerance = z;
}

void GridGeometry::getTolerances(double& xy, double& z) const
{
    xy = xyTolerance;
    z = zTolerance;
}

bool GridGeometry::readSectionHead(FileAbstract& file, int index, bool lengthPrefixed, GridOwnerInterface* grid,
                                   std::int32_t counts[12])
{
    clear();
    std::string sectionName;
    std::string sectionParent;
    if (!readGridNamePair(file, lengthPrefixed, sectionName, sectionParent))
        return false;
    setName(sectionName);
    setParentName(sectionParent);
    owner = grid;
    if (grid) {
        grid->getNodeTolerances(xyTolerance, zTolerance);
        if (index > 0)
            parent = grid->findGeometryByName(sectionParent);
    }
    if (!file.readInt32Array(counts, 12))
        return false;
    if (counts[0] < 1 || counts[1] < 1 || counts[2] < 1 || counts[3] < 0 || counts[4] < 0 || counts[11] < 0)
        return false;
    for (int n = 5; n < 11; ++n)
        if (counts[n] < 0)
            return false;
    // Each product of two positive 32-bit counts fits 64 bits; the first is
    // bounded before the third count multiplies it.
    std::int64_t slots = std::int64_t(counts[0]) * counts[1];
    if (slots > std::numeric_limits<std::int32_t>::max())
        return false;
    slots *= counts[2];
    if (slots > std::numeric_limits<std::int32_t>::max()
        || slots > std::max(kSlotsAlways, kSlotsPerCell * (std::int64_t(counts[4]) + 1)))
        return false;
    setDimensions(counts[0], counts[1], counts[2]);
    setParentBox(counts[5], counts[6], counts[7], counts[8], counts[9], counts[10]);
    return true;
}

int GridGeometry::read(FileAbstract& file, int index, bool lengthPrefixed, GridOwnerInterface* owner)
{
    std::int32_t counts[12];
    if (!readSectionHead(file, index, lengthPrefixed, owner, counts))
        return 2;
    const std::int64_t nodeCount = counts[11];
    const std::int64_t cellCount = counts[4];
    if (!file.fitsInRemaining(nodeCount * 12 + cellCount * 4 * kCellWords, 1))
        return 2;
    initializeLayerMap();
    pool.reserveNodes(static_cast<std::size_t>(nodeCount));
    pool.reserveCells(static_cast<std::size_t>(cellCount));

    std::vector<float> xyz;
    for (std::int64_t done = 0; done < nodeCount;) {
        const std::int64_t n = std::min(kBlockRecords, nodeCount - done);
        xyz.resize(static_cast<std::size_t>(3 * n));
        if (!file.readFloatArray(xyz.data(), xyz.size()))
            return 2;
        pool.appendNodes(xyz.data(), static_cast<std::size_t>(n));
        done += n;
        if (isLoadCancelled())
            return 13;
    }

    std::vector<std::int32_t> records;
    const std::uint32_t nodes = static_cast<std::uint32_t>(nodeCount);
    for (std::int64_t done = 0; done < cellCount;) {
        const std::int64_t n = std::min(kBlockRecords, cellCount - done);
        records.resize(static_cast<std::size_t>(kCellWords * n));
        if (!file.readInt32Array(records.data(), records.size()))
            return 2;
        for (std::int64_t m = 0; m < n; ++m) {
            const std::int32_t* r = &records[static_cast<std::size_t>(kCellWords * m)];
            if (r[0] < 1 || r[0] > ni || r[1] < 1 || r[1] > nj || r[2] < 1 || r[2] > nk)
                return 2;
            for (int c = 0; c < 8; ++c)
                if (r[3 + c] < 1 || static_cast<std::uint32_t>(r[3 + c]) > nodes)
                    return 2;
            HexCell cell = addCell(r[0], r[1], r[2]);
            for (int c = 0; c < 8; ++c)
                cell.setCorner(c, pool.node(static_cast<std::uint32_t>(r[3 + c] - 1)));
            cell.setActivity(static_cast<std::int16_t>(r[11]));
            cell.orLinkFlags(static_cast<std::uint8_t>(r[12]));
        }
        done += n;
        if (isLoadCancelled())
            return 13;
    }
    countCells();
    return 0;
}

int GridGeometry::readCellPositions(FileAbstract& file, int index, bool lengthPrefixed, GridOwnerInterface* owner)
{
    std::int32_t counts[12];
    if (!readSectionHead(file, index, lengthPrefixed, owner, counts))
        return 2;
    const std::int64_t nodeCount = counts[11];
    const std::int64_t cellCount = counts[4];
    if (!file.fitsInRemaining(nodeCount * 12 + cellCount * 4 * kCellWords, 1))
        return 2;
    initializeLayerMap();
    file.seek(12 * nodeCount, FileAbstract::FromPosition);
    std::vector<std::int32_t> records;
    for (std::int64_t done = 0; done < cellCount;) {
        const std::int64_t n = std::min(kBlockRecords, cellCount - done);
        records.resize(static_cast<std::size_t>(kCellWords * n));
        if (!file.readInt32Array(records.data(), records.size()))
            return 2;
        for (std::int64_t m = 0; m < n; ++m) {
            const std::int32_t* r = &records[static_cast<std::size_t>(kCellWords * m)];
            if (r[0] < 1 || r[0] > ni || r[1] < 1 || r[1] > nj || r[2] < 1 || r[2] > nk)
                return 2;
            const std::size_t slot =
                std::size_t(r[0] - 1) + std::size_t(r[1] - 1) * std::size_t(ni) + std::size_t(r[2] - 1) * ni * nj;
            layerMap[slot] = static_cast<std::int32_t>(done + m);
        }
        done += n;
        if (isLoadCancelled())
            return 13;
    }
    return 0;
}

bool GridGeometry::write(FileAbstract& file) const
{
    const std::uint32_t cells = pool.cellCount();
    const std::uint32_t nodes = pool.nodeCount();
    HexCellPool& cellPool = const_cast<HexCellPool&>(pool);
    std::int32_t written = 0;
    for (std::uint32_t c = 0; c < cells; ++c)
        written += cellPool.cell(c).getActivity() != 0 ? 1 : 0;
    const std::int32_t counts[12] = {ni,           nj,           nk,           written,      written,
                                     parentBox[0], parentBox[1], parentBox[2], parentBox[3], parentBox[4],
                                     parentBox[5], static_cast<std::int32_t>(nodes)};
    bool ok = writeGridNamePair(file, name, parentName);
    ok = file.writeInt32Array(counts, 12) && ok;
    std::vector<float> xyz;
    xyz.reserve(3 * std::size_t(std::min<std::int64_t>(nodes, kBlockRecords)));
    for (std::uint32_t n = 0; n < nodes && ok; ++n) {
        const HexNode node = cellPool.node(n);
        xyz.insert(xyz.end(), {node.x(), node.y(), node.z()});
        if (xyz.size() >= 3 * std::size_t(kBlockRecords) || n + 1 == nodes) {
            ok = file.writeFloatArray(xyz.data(), xyz.size());
            xyz.clear();
        }
    }
    std::vector<std::int32_t> records;
    for (std::uint32_t c = 0; c < cells && ok; ++c) {
        const HexCell cell = cellPool.cell(c);
        if (cell.getActivity() != 0) {
            const CellIJK ijk = cell.getIJK();
            records.insert(records.end(), {ijk.i, ijk.j, ijk.k});
            for (int corner = 0; corner < 8; ++corner) {
                const std::uint32_t node = cell.getCornerIndex(corner);
                records.push_back(node == HexCellPool::kNoNode ? 0 : static_cast<std::int32_t>(node + 1));
            }
            records.insert(records.end(), {cell.getActivity(), cell.getLinkFlags()});
        }
        if (records.size() >= kCellWords * std::size_t(kBlockRecords) || c + 1 == cells) {
            ok = file.writeInt32Array(records.data(), records.size());
            records.clear();
        }
    }
    return ok;
}

} // namespace vantrexzq
