#include <zqgrid/NamedRangeList.h>

#include <algorithm>
#include <stdexcept>

namespace vantrexzq {

NamedRangeList::NamedRangeList() = default;

NamedRangeList::~NamedRangeList() = default;

int NamedRangeList::indexOf(const std::string& name) const
{
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    return found == m_names.end() ? -1 : static_cast<int>(found - m_names.begin());
}

bool NamedRangeList::contains(const std::string& name) const
{
    return !name.empty() && indexOf(name) >= 0;
}

int NamedRangeList::numberOf(const std::string& name) const
{
    return indexOf(name) + m_base;
}

void NamedRangeList::clear()
{
    m_names.clear();
    m_ranges.clear();
}

std::string NamedRangeList::nameAt(int index) const
{
    return index >= 0 && index < count() ? m_names[static_cast<std::size_t>(index)] : std::string();
}

std::string NamedRangeList::currentName() const
{
    if (!m_current.empty())
        return m_current;
    if (m_names.empty())
        throw std::out_of_range("invalid vector subscript");
    return m_names.front();
}

int NamedRangeList::currentIndex() const
{
    return m_current.empty() ? 0 : indexOf(m_current);
}

void NamedRangeList::select(int index)
{
    if (index < 0 || index >= count())
        throw std::out_of_range("invalid vector subscript");
    m_current = m_names[static_cast<std::size_t>(index)];
}

void NamedRangeList::widenRange(const std::string& name, double minimum, double maximum)
{
    const auto found = m_ranges.find(name);
    if (found == m_ranges.end()) {
        m_ranges.emplace(name, std::make_pair(minimum, maximum));
        return;
    }
    found->second.first = std::min(found->second.first, minimum);
    found->second.second = std::max(found->second.second, maximum);
}

void NamedRangeList::getRange(const std::string& name, double& minimum, double& maximum) const
{
    const auto found = m_ranges.find(name);
    if (found == m_ranges.end())
        throw std::out_of_range("invalid map<K, T> key");
    minimum = found->second.first;
    maximum = found->second.second;
}

} // namespace vantrexzq
