#pragma once
// The cells and corner nodes of one grid geometry, held in pooled arrays
// rather than one heap object each. HexCell and HexNode are handles into a
// pool; they stay valid while the pool lives (the pool never moves), also
// across growth. Cells and nodes are numbered from 0 in the order they were
// added.
//
// Per cell the pool keeps the eight corner node numbers (32 bytes), I, J, K
// (6 bytes while every index fits 16 bits, 12 bytes once one does not), the
// activity code with link and slice flags (4 bytes); per node x, y, z (12
// bytes). Columns used by few grids (cylindrical flags, node numbers, saved
// depths, flagged cells, well tags) are allocated on first use. Main
// thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/HexCell.h>
#include <zqgrid/HexNode.h>

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace vantrexzq {

class ZQGRID_EXPORT HexCellPool {
public:
    static constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;
    // Cells and nodes a pool can hold (indices are 32-bit).
    static constexpr std::uint32_t kMaxCount = 0xFFFFFFFEu;

    HexCellPool();
    ~HexCellPool();

    HexCellPool(const HexCellPool&) = delete;
    HexCellPool& operator=(const HexCellPool&) = delete;

    // --- nodes ----------------------------------------------------------------

    std::uint32_t nodeCount() const { return static_cast<std::uint32_t>(m_xyz.size()); }
    // A node at the origin, Cartesian, not numbered.
    HexNode addNode();
    // A Cartesian node with the clamp rule.
    HexNode addNode(double x, double y, double z);
    HexNode node(std::uint32_t index)
    {
        assert(index < nodeCount());
        return HexNode(this, index);
    }
    void reserveNodes(std::size_t count);
    // Cartesian nodes from count x, y, z triples, with the clamp rule.
    void appendNodes(const float* xyz, std::size_t count);
    bool hasCylindricalNodes() const { return !m_cylindrical.empty(); }

    // --- cells ----------------------------------------------------------------

    std::uint32_t cellCount() const { return static_cast<std::uint32_t>(m_corners.size()); }
    // A cell with every attribute 0 and no corners.
    HexCell addCell();
    HexCell addCell(std::int32_t i, std::int32_t j, std::int32_t k);
    HexCell cell(std::uint32_t index)
    {
        assert(index < cellCount());
        return HexCell(this, index);
    }
    void reserveCells(std::size_t count);
    // I, J, K are held in 32 bits (some index did not fit 16 bits).
    bool hasWideIndices() const { return m_wideIJK; }

    // Removes every cell and node.
    void clear();
    // Gives back spare capacity.
    void shrinkToFit();
    // Bytes held by the pool's arrays (their capacity), the tag sets
    // estimated.
    std::size_t memoryBytes() const;

private:
    friend class HexCell;
    friend class HexNode;

    struct NodeXYZ {
        float x, y, z;
    };
    struct CellCodes {
        std::int16_t activity;
        std::uint8_t linkFlags;
        std::uint8_t sliceFlags;
    };
    using CornerSet = std::array<std::uint32_t, 8>;
    using NarrowIJK = std::array<std::int16_t, 3>;

    void checkRoom(std::size_t count) const;
    void useCylindricalColumn();
    void useNumberColumn();
    void useBaseZColumn();
    void useFlaggedColumn();
    void useWellTagColumn();
    void widenIJK();
    void appendIds();
    std::uint64_t cellId(std::uint32_t cell) const;

    CellIJK ijk(std::uint32_t cell) const
    {
        if (m_wideIJK) {
            const CellIJK& v = m_ijkWide[cell];
            return v;
        }
        const NarrowIJK& v = m_ijkNarrow[cell];
        return CellIJK{v[0], v[1], v[2]};
    }
    void setIJK(std::uint32_t cell, std::int32_t i, std::int32_t j, std::int32_t k);

    // Nodes.
    std::vector<NodeXYZ> m_xyz;
    std::vector<std::uint8_t> m_cylindrical; // empty: every node Cartesian
    std::vector<std::int32_t> m_number;      // empty: none numbered
    std::vector<float> m_baseZ;              // empty: all 0

    // Cells.
    std::vector<CornerSet> m_corners;
    std::vector<NarrowIJK> m_ijkNarrow;
    std::vector<CellIJK> m_ijkWide;
    bool m_wideIJK = false;
    std::vector<CellCodes> m_codes;
    std::vector<std::uint8_t> m_flagged;  // empty: none flagged
    std::vector<std::int32_t> m_wellTag;  // empty: no tags
    std::unordered_map<std::uint32_t, std::set<std::int32_t>> m_wellTags;
    // The first id of each block of cells (ids are taken a block at a time).
    std::vector<std::uint64_t> m_idBlocks;
};

// --- inline accessors of the handles -------------------------------------------

inline float HexNode::x() const
{
    return m_pool->m_xyz[m_index].x;
}

inline float HexNode::y() const
{
    return m_pool->m_xyz[m_index].y;
}

inline float HexNode::z() const
{
    return m_pool->m_xyz[m_index].z;
}

inline bool HexNode::isCylindrical() const
{
    return !m_pool->m_cylindrical.empty() && m_pool->m_cylindrical[m_index] != 0;
}

inline void HexNode::setStored(float x, float y, float z)
{
    m_pool->m_xyz[m_index] = {x, y, z};
}

inline void HexCell::setCorner(int n, HexNode node)
{
    assert(node.isNull() || node.pool() == m_pool);
    m_pool->m_corners[m_index][n] = node.isNull() ? HexCellPool::kNoNode : node.index();
}

inline HexNode HexCell::getCorner(int n) const
{
    const std::uint32_t node = m_pool->m_corners[m_index][n];
    return node == HexCellPool::kNoNode ? HexNode() : HexNode(m_pool, node);
}

inline std::uint32_t HexCell::getCornerIndex(int n) const
{
    return m_pool->m_corners[m_index][n];
}

inline bool HexCell::hasAllCorners() const
{
    for (std::uint32_t node : m_pool->m_corners[m_index])
        if (node == HexCellPool::kNoNode)
            return false;
    return true;
}

inline void HexCell::setIJK(std::int32_t i, std::int32_t j, std::int32_t k)
{
    m_pool->setIJK(m_index, i, j, k);
}

inline void HexCell::getIJK(std::int32_t& i, std::int32_t& j, std::int32_t& k) const
{
    const CellIJK v = m_pool->ijk(m_index);
    i = v.i;
    j = v.j;
    k = v.k;
}

inline CellIJK HexCell::getIJK() const
{
    return m_pool->ijk(m_index);
}

inline void HexCell::setActivity(std::int16_t activity)
{
    m_pool->m_codes[m_index].activity = activity;
}

inline std::int16_t HexCell::getActivity() const
{
    return m_pool->m_codes[m_index].activity;
}

inline void HexCell::orLinkFlags(std::uint8_t bits)
{
    m_pool->m_codes[m_index].linkFlags |= bits;
}

inline void HexCell::andLinkFlags(std::uint8_t bits)
{
    m_pool->m_codes[m_index].linkFlags &= bits;
}

inline void HexCell::setLinkFlags(std::uint8_t bits)
{
    m_pool->m_codes[m_index].linkFlags = bits;
}

inline std::uint8_t HexCell::getLinkFlags() const
{
    return m_pool->m_codes[m_index].linkFlags;
}

inline void HexCell::setSliceFlags(std::uint8_t bits)
{
    m_pool->m_codes[m_index].sliceFlags = bits;
}

inline std::uint8_t HexCell::getSliceFlags() const
{
    const HexCellPool::CellCodes& codes = m_pool->m_codes[m_index];
    return codes.activity > 0 ? codes.sliceFlags : 0;
}

} // namespace vantrexzq
