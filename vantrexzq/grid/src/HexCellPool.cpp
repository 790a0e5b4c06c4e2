#include <zqgrid/HexCellPool.h>

#include <zqgrid/NodeCoordinates.h>

#include <atomic>
#include <limits>
#include <stdexcept>

namespace vantrexzq {

namespace {

// Cells take their ids a block at a time from this counter.
constexpr std::uint32_t kIdBlockBits = 12;
constexpr std::uint32_t kIdBlock = 1u << kIdBlockBits;
std::atomic<std::uint64_t> nextCellId{1};

bool fits16(std::int32_t value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

template <typename T>
std::size_t bytesOf(const std::vector<T>& v)
{
    return v.capacity() * sizeof(T);
}

} // namespace

HexCellPool::HexCellPool() = default;

HexCellPool::~HexCellPool() = default;

void HexCellPool::checkRoom(std::size_t count) const
{
    if (count > kMaxCount)
        throw std::length_error("a grid geometry holds at most 4294967294 cells and nodes");
}

HexNode HexCellPool::addNode()
{
    checkRoom(m_xyz.size() + 1);
    m_xyz.push_back({0.0f, 0.0f, 0.0f});
    if (!m_cylindrical.empty())
        m_cylindrical.push_back(0);
    if (!m_number.empty())
        m_number.push_back(0);
    if (!m_baseZ.empty())
        m_baseZ.push_back(0.0f);
    return HexNode(this, nodeCount() - 1);
}

HexNode HexCellPool::addNode(double x, double y, double z)
{
    HexNode node = addNode();
    m_xyz.back() = {clampCoordinate(x), clampCoordinate(y), clampCoordinate(z)};
    return node;
}

void HexCellPool::appendNodes(const float* xyz, std::size_t count)
{
    const std::size_t first = m_xyz.size();
    checkRoom(first + count);
    m_xyz.resize(first + count);
    for (std::size_t n = 0; n < count; ++n)
        m_xyz[first + n] = {clampCoordinate(xyz[3 * n]), clampCoordinate(xyz[3 * n + 1]),
                            clampCoordinate(xyz[3 * n + 2])};
    if (!m_cylindrical.empty())
        m_cylindrical.resize(first + count, 0);
    if (!m_number.empty())
        m_number.resize(first + count, 0);
    if (!m_baseZ.empty())
        m_baseZ.resize(first + count, 0.0f);
}

void HexCellPool::reserveNodes(std::size_t count)
{
    checkRoom(count);
    m_xyz.reserve(count);
}

HexCell HexCellPool::addCell()
{
    checkRoom(m_corners.size() + 1);
    if (m_corners.size() % kIdBlock == 0)
        appendIds();
    CornerSet none;
    none.fill(kNoNode);
    m_corners.push_back(none);
    if (m_wideIJK)
        m_ijkWide.push_back(CellIJK{});
    else
        m_ijkNarrow.push_back(NarrowIJK{0, 0, 0});
    m_codes.push_back(CellCodes{0, 0, 0});
    if (!m_flagged.empty())
        m_flagged.push_back(0);
    if (!m_wellTag.empty())
        m_wellTag.push_back(0);
    return HexCell(this, cellCount() - 1);
}

HexCell HexCellPool::addCell(std::int32_t i, std::int32_t j, std::int32_t k)
{
    HexCell cell = addCell();
    setIJK(cell.index(), i, j, k);
    return cell;
}

void HexCellPool::reserveCells(std::size_t count)
{
    checkRoom(count);
    m_corners.reserve(count);
    if (m_wideIJK)
        m_ijkWide.reserve(count);
    else
        m_ijkNarrow.reserve(count);
    m_codes.reserve(count);
    m_idBlocks.reserve(count / kIdBlock + 1);
}

void HexCellPool::clear()
{
    m_xyz.clear();
    m_cylindrical.clear();
    m_number.clear();
    m_baseZ.clear();
    m_corners.clear();
    m_ijkNarrow.clear();
    m_ijkWide.clear();
    m_wideIJK = false;
    m_codes.clear();
    m_flagged.clear();
    m_wellTag.clear();
    m_wellTags.clear();
    m_idBlocks.clear();
}

void HexCellPool::shrinkToFit()
{
    m_xyz.shrink_to_fit();
    m_cylindrical.shrink_to_fit();
    m_number.shrink_to_fit();
    m_baseZ.shrink_to_fit();
    m_corners.shrink_to_fit();
    m_ijkNarrow.shrink_to_fit();
    m_ijkWide.shrink_to_fit();
    m_codes.shrink_to_fit();
    m_flagged.shrink_to_fit();
    m_wellTag.shrink_to_fit();
    m_idBlocks.shrink_to_fit();
}

std::size_t HexCellPool::memoryBytes() const
{
    std::size_t bytes = bytesOf(m_xyz) + bytesOf(m_cylindrical) + bytesOf(m_number) + bytesOf(m_baseZ)
                        + bytesOf(m_corners) + bytesOf(m_ijkNarrow) + bytesOf(m_ijkWide) + bytesOf(m_codes)
                        + bytesOf(m_flagged) + bytesOf(m_wellTag) + bytesOf(m_idBlocks);
    // A hash node with its set, and a tree node per tag.
    for (const auto& entry : m_wellTags)
        bytes += 64 + entry.second.size() * 40;
    return bytes;
}

void HexCellPool::useCylindricalColumn()
{
    if (m_cylindrical.empty())
        m_cylindrical.assign(m_xyz.size(), 0);
}

void HexCellPool::useNumberColumn()
{
    if (m_number.empty())
        m_number.assign(m_xyz.size(), 0);
}

void HexCellPool::useBaseZColumn()
{
    if (m_baseZ.empty())
        m_baseZ.assign(m_xyz.size(), 0.0f);
}

void HexCellPool::useFlaggedColumn()
{
    if (m_flagged.empty())
        m_flagged.assign(m_corners.size(), 0);
}

void HexCellPool::useWellTagColumn()
{
    if (m_wellTag.empty())
        m_wellTag.assign(m_corners.size(), 0);
}

void HexCellPool::setIJK(std::uint32_t cell, std::int32_t i, std::int32_t j, std::int32_t k)
{
    if (!m_wideIJK && !(fits16(i) && fits16(j) && fits16(k)))
        widenIJK();
    if (m_wideIJK)
        m_ijkWide[cell] = CellIJK{i, j, k};
    else
        m_ijkNarrow[cell] = NarrowIJK{static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
                                      static_cast<std::int16_t>(k)};
}

void HexCellPool::widenIJK()
{
    std::vector<CellIJK> wide;
    wide.reserve(m_ijkNarrow.capacity());
    for (const NarrowIJK& v : m_ijkNarrow)
        wide.push_back(CellIJK{v[0], v[1], v[2]});
    m_ijkWide = std::move(wide);
    std::vector<NarrowIJK>().swap(m_ijkNarrow);
    m_wideIJK = true;
}

void HexCellPool::appendIds()
{
    m_idBlocks.push_back(nextCellId.fetch_add(kIdBlock));
}

std::uint64_t HexCellPool::cellId(std::uint32_t cell) const
{
    return m_idBlocks[cell >> kIdBlockBits] + (cell & (kIdBlock - 1));
}

} // namespace vantrexzq
