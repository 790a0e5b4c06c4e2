#include <zqcore/VariableLayout.h>

namespace vantrexzq {

OpGridVariableLayout::OpGridVariableLayout(int base, int count1, int count2, int count3, int count4)
    : m_base(base), m_count1(count1), m_count2(count2), m_count3(count3), m_count4(count4)
{
    m_first1 = base + 1;
    m_first2 = base + count1 + 1;
    m_first3 = base + count1 + count2 + 1;
    m_first5 = base + count1 + count2 + count3 + count4 + 1;
    m_first6 = m_first5 + count1;
    for (int i = 0; i < count1; ++i) {
        const int v = m_first1 + i;
        const int p = m_first5 + i;
        m_paired.insert(v);
        m_firstKind.insert(v);
        m_counterparts.insert(p);
        m_partner[v] = p;
        m_index[v] = i;
        m_kind[v] = Kind_FirstGroup;
        m_kind[p] = Kind_Partner;
    }
    for (int j = 0; j < count2; ++j) {
        const int v = m_first2 + j;
        m_secondGroup.insert(v);
        m_index[v] = j;
        m_kind[v] = Kind_SecondGroup;
    }
    for (int j = 0; j < count3; ++j) {
        const int v = m_first3 + j;
        m_paired.insert(v);
        m_counterparts.insert(v);
        m_partner[v] = m_first6 + j;
        m_index[v] = j;
    }
}

int OpGridVariableLayout::getPartner(int variable) const
{
    const auto found = m_partner.find(variable);
    return found == m_partner.end() ? 0 : found->second;
}

int OpGridVariableLayout::getIndexInGroup(int variable) const
{
    const auto found = m_index.find(variable);
    return found == m_index.end() ? -1 : found->second;
}

int OpGridVariableLayout::getVariableKind(int variable) const
{
    const auto found = m_kind.find(variable);
    return found == m_kind.end() ? Kind_None : found->second;
}

std::unique_ptr<OpGridVariableLayout> makeOpGridVariableLayout(int base, int count1, int count2, int count3,
                                                               int count4)
{
    return std::make_unique<OpGridVariableLayout>(base, count1, count2, count3, count4);
}

} // namespace vantrexzq
