#include <zqgrid/CellSearchIndex.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrexzq {

namespace {

constexpr double kClampedCoordinate = 9.99e10;

} // namespace

int CellSearchIndex::bucketCountFor(std::int32_t cells)
{
    const int root = cells > 0 ? static_cast<int>(std::sqrt(static_cast<double>(cells))) : 0;
    return std::clamp(root, 2, 16);
}

void CellSearchIndex::build(HexCellPool& pool, std::int32_t ni, std::int32_t nj, std::int32_t nk)
{
    m_counts = {bucketCountFor(ni), bucketCountFor(nj), bucketCountFor(nk)};
    m_minimum.fill(9.99e99);
    m_maximum.fill(-9.99e99);
    const std::uint32_t cellCount = pool.cellCount();
    // Each cell's box (rounded outwards to single precision) and the
    // extents over every usable corner.
    std::vector<Box> boxes(cellCount);
    for (std::uint32_t n = 0; n < cellCount; ++n) {
        const HexCell cell = pool.cell(n);
        double low[3] = {9.99e99, 9.99e99, 9.99e99};
        double high[3] = {-9.99e99, -9.99e99, -9.99e99};
        for (int corner = 0; corner < 8; ++corner) {
            const HexNode node = cell.getCorner(corner);
            if (node.isNull())
                continue;
            double xyz[3];
            float z = 0.0f;
            node.getCartesian(xyz[0], xyz[1], z);
            xyz[2] = z;
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], xyz[axis]);
                high[axis] = std::max(high[axis], xyz[axis]);
                if (std::fabs(xyz[axis]) >= kClampedCoordinate)
                    continue;
                m_minimum[axis] = std::min(m_minimum[axis], xyz[axis]);
                m_maximum[axis] = std::max(m_maximum[axis], xyz[axis]);
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            float l = static_cast<float>(low[axis]);
            float h = static_cast<float>(high[axis]);
            if (l > low[axis])
                l = std::nextafter(l, -std::numeric_limits<float>::infinity());
            if (h < high[axis])
                h = std::nextafter(h, std::numeric_limits<float>::infinity());
            boxes[n].low[axis] = l;
            boxes[n].high[axis] = h;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        m_origin[axis] = m_minimum[axis] - 0.5;
        m_size[axis] = (m_maximum[axis] - m_minimum[axis] + 1.0) / m_counts[axis];
    }
    const std::size_t bucketTotal = static_cast<std::size_t>(m_counts[0]) * m_counts[1] * m_counts[2];
    m_starts.assign(bucketTotal + 1, 0);
    m_cells.clear();
    m_boxes.clear();
    if (!hasExtents())
        return;
    // Bucket of each cell (-1: none), counted, then placed in chain order:
    // a chain lists the later cells first.
    std::vector<std::int32_t> bucketOfCell(cellCount, -1);
    for (std::uint32_t n = 0; n < cellCount; ++n) {
        const Point3d centre = pool.cell(n).centroid();
        int bx = 0, by = 0, bz = 0;
        if (!bucketOf(centre.x, centre.y, centre.z, bx, by, bz))
            continue;
        const int bucket = bucketNumber(bx, by, bz);
        bucketOfCell[n] = bucket;
        ++m_starts[static_cast<std::size_t>(bucket) + 1];
    }
    for (std::size_t b = 0; b < bucketTotal; ++b)
        m_starts[b + 1] += m_starts[b];
    m_cells.resize(static_cast<std::size_t>(m_starts[bucketTotal]));
    m_boxes.resize(m_cells.size());
    std::vector<std::int32_t> next(m_starts.begin(), m_starts.end() - 1);
    for (std::uint32_t n = cellCount; n-- > 0;) {
        if (bucketOfCell[n] < 0)
            continue;
        const std::size_t at = static_cast<std::size_t>(next[static_cast<std::size_t>(bucketOfCell[n])]++);
        m_cells[at] = static_cast<std::int32_t>(n);
        m_boxes[at] = boxes[n];
    }
}

void CellSearchIndex::releaseLinks()
{
    m_starts.clear();
    m_starts.shrink_to_fit();
    m_cells.clear();
    m_cells.shrink_to_fit();
    m_boxes.clear();
    m_boxes.shrink_to_fit();
}

bool CellSearchIndex::bucketOf(double x, double y, double z, int& bx, int& by, int& bz) const
{
    const double xyz[3] = {x, y, z};
    int b[3];
    for (int axis = 0; axis < 3; ++axis) {
        const double t = (xyz[axis] - m_origin[axis]) / m_size[axis];
        if (!(t > -1.0 && t < m_counts[axis]))
            return false;
        b[axis] = static_cast<int>(t); // toward zero
        if (b[axis] < 0 || b[axis] >= m_counts[axis])
            return false;
    }
    bx = b[0];
    by = b[1];
    bz = b[2];
    return true;
}

HexCell CellSearchIndex::scanBucket(HexCellPool& pool, int bucket, double x, double y, double z) const
{
    const std::size_t end = static_cast<std::size_t>(m_starts[static_cast<std::size_t>(bucket) + 1]);
    for (std::size_t at = static_cast<std::size_t>(m_starts[static_cast<std::size_t>(bucket)]); at < end; ++at) {
        const Box& box = m_boxes[at];
        if (x < box.low[0] || x > box.high[0] || y < box.low[1] || y > box.high[1] || z < box.low[2]
            || z > box.high[2])
            continue;
        const HexCell cell = pool.cell(static_cast<std::uint32_t>(m_cells[at]));
        if (cell.isPointInside(x, y, z))
            return cell;
    }
    return HexCell();
}

HexCell CellSearchIndex::findCell(HexCellPool& pool, double x, double y, double z) const
{
    if (m_starts.empty() || x < m_minimum[0] || x > m_maximum[0] || y < m_minimum[1] || y > m_maximum[1]
        || z < m_minimum[2] || z > m_maximum[2])
        return HexCell();
    int bx = 0, by = 0, bz = 0;
    if (!bucketOf(x, y, z, bx, by, bz))
        return HexCell();
    if (const HexCell cell = scanBucket(pool, bucketNumber(bx, by, bz), x, y, z))
        return cell;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                const int nx = bx + dx, ny = by + dy, nz = bz + dz;
                if ((dx == 0 && dy == 0 && dz == 0) || nx < 0 || ny < 0 || nz < 0 || nx >= m_counts[0]
                    || ny >= m_counts[1] || nz >= m_counts[2])
                    continue;
                if (const HexCell cell = scanBucket(pool, bucketNumber(nx, ny, nz), x, y, z))
                    return cell;
            }
    return HexCell();
}

void CellSearchIndex::getExtents(double minimum[3], double maximum[3]) const
{
    for (int axis = 0; axis < 3; ++axis) {
        minimum[axis] = m_minimum[axis];
        maximum[axis] = m_maximum[axis];
    }
}

std::size_t CellSearchIndex::memoryBytes() const
{
    return (m_starts.capacity() + m_cells.capacity()) * sizeof(std::int32_t) + m_boxes.capacity() * sizeof(Box);
}

} // namespace vantrexzq
