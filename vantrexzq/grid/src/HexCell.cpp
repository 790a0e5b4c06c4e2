// Identity, indices, codes and well tags of a cell.
#include <zqgrid/HexCell.h>

#include <cstdlib>

namespace vantrexzq {

std::uint64_t HexCell::getId() const
{
    return m_pool->cellId(m_index);
}

void HexCell::reset()
{
    m_pool->m_corners[m_index].fill(HexCellPool::kNoNode);
    clearAttributes();
}

void HexCell::clearAttributes()
{
    m_pool->m_codes[m_index] = HexCellPool::CellCodes{0, 0, 0};
    m_pool->setIJK(m_index, 0, 0, 0);
    if (!m_pool->m_flagged.empty())
        m_pool->m_flagged[m_index] = 0;
    if (!m_pool->m_wellTag.empty())
        m_pool->m_wellTag[m_index] = 0;
}

std::uint64_t HexCell::packedIJK() const
{
    const CellIJK v = getIJK();
    const auto in16 = [](std::int32_t n) { return n >= 0 && n <= 0xFFFF; };
    if (in16(v.i) && in16(v.j) && in16(v.k))
        return (static_cast<std::uint64_t>(v.i) << 32) | (static_cast<std::uint64_t>(v.j) << 16)
               | static_cast<std::uint64_t>(v.k);
    constexpr std::uint64_t mask = 0x1FFFFF;
    return (std::uint64_t(1) << 63) | ((static_cast<std::uint64_t>(v.i) & mask) << 42)
           | ((static_cast<std::uint64_t>(v.j) & mask) << 21) | (static_cast<std::uint64_t>(v.k) & mask);
}

std::int32_t HexCell::getIndex(int axis) const
{
    const CellIJK v = getIJK();
    switch (axis) {
    case 1:
        return v.i;
    case 2:
        return v.j;
    case 3:
        return v.k;
    default:
        return 0;
    }
}

std::int32_t HexCell::getAttribute(int code) const
{
    return code == 4 ? getWellTag() : (code >= 5 && code <= 7 ? getIndex(code - 4) : 0);
}

bool HexCell::testActivity(int mask) const
{
    const std::int16_t activity = getActivity();
    return activity >= 0 && (mask & activity) != 0;
}

bool HexCell::testActivityMagnitude(int mask) const
{
    return (mask & std::abs(static_cast<int>(getActivity()))) != 0;
}

bool HexCell::isSelected(bool dualPorosity, bool active) const
{
    if (getIJK().i <= 0)
        return false;
    const std::int16_t activity = getActivity();
    if (active)
        return activity != 0;
    return dualPorosity ? activity != 3 : activity == 0;
}

void HexCell::setFlagged()
{
    m_pool->useFlaggedColumn();
    m_pool->m_flagged[m_index] = 1;
}

bool HexCell::isFlagged() const
{
    return !m_pool->m_flagged.empty() && m_pool->m_flagged[m_index] != 0;
}

void HexCell::addWellTag(std::int32_t value, bool toSet)
{
    if (toSet) {
        m_pool->m_wellTags[m_index].insert(value);
        return;
    }
    if (value == 0 && m_pool->m_wellTag.empty())
        return;
    m_pool->useWellTagColumn();
    m_pool->m_wellTag[m_index] = value;
}

std::int32_t HexCell::getWellTag() const
{
    return m_pool->m_wellTag.empty() ? 0 : m_pool->m_wellTag[m_index];
}

std::int32_t HexCell::getPrimaryWellTag() const
{
    const std::int32_t tag = getWellTag();
    if (tag != 0)
        return tag;
    const auto found = m_pool->m_wellTags.find(m_index);
    if (found == m_pool->m_wellTags.end() || found->second.empty())
        return tag;
    return *found->second.begin();
}

void HexCell::clearWellTags()
{
    m_pool->m_wellTags.erase(m_index);
}

std::set<std::int32_t> HexCell::getWellTags() const
{
    const auto found = m_pool->m_wellTags.find(m_index);
    return found == m_pool->m_wellTags.end() ? std::set<std::int32_t>() : found->second;
}

} // namespace vantrexzq
