#pragma once
// How a grid's engine variable numbers are laid out in groups, and which
// variable is paired with which partner (the grid names a partner after the
// variable with "(Original_Non_Delta_Value)" appended and loads its data on
// demand). Numbers start at 1:
//   base variables, then group 1 (count1), group 2 (count2), group 3
//   (count3), group 4 (count4), group 5 (partners of group 1), group 6
//   (partners of group 3).

#include <zqcore/zqcore_export.h>

#include <map>
#include <memory>
#include <set>

namespace vantrexzq {

class ZQCORE_EXPORT OpGridVariableLayout {
public:
    // Kinds of the kind map.
    enum Kind { Kind_FirstGroup = 0, Kind_SecondGroup = 1, Kind_Partner = 2, Kind_None = 255 };

    OpGridVariableLayout(int base, int count1, int count2, int count3, int count4);

    // Groups 1 and 3.
    const std::set<int>& getPairedVariables() const { return m_paired; }
    // Group 1.
    const std::set<int>& getFirstKindVariables() const { return m_firstKind; }
    // The partners of group 1 and the variables of group 3.
    const std::set<int>& getCounterpartVariables() const { return m_counterparts; }
    // Group 2.
    const std::set<int>& getSecondGroupVariables() const { return m_secondGroup; }
    // Filled by the grid.
    std::set<int>& extraSet(int which) { return m_extra[which & 1]; }

    // The first partner number (group 5).
    int getFirstPartnerNumber() const { return m_first5; }
    // 0 for a variable without a partner.
    int getPartner(int variable) const;
    // The 0-based position in its group; -1 when unknown.
    int getIndexInGroup(int variable) const;
    // Kind_None (255) when unknown.
    int getVariableKind(int variable) const;

private:
    int m_base, m_count1, m_count2, m_count3, m_count4;
    int m_first1, m_first2, m_first3, m_first5, m_first6;
    std::set<int> m_paired, m_firstKind, m_counterparts, m_secondGroup;
    std::set<int> m_extra[2];
    std::map<int, int> m_partner;
    std::map<int, int> m_index;
    std::map<int, int> m_kind;
};

ZQCORE_EXPORT std::unique_ptr<OpGridVariableLayout> makeOpGridVariableLayout(int base, int count1, int count2,
                                                                             int count3, int count4);

} // namespace vantrexzq
