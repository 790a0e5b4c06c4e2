#include <zqdatacore/DataSetCompareManager.h>

#include <algorithm>
#include <utility>

namespace vantrexzq {

void DataSetCompareManager::addRow()
{
    m_displayOrder.push_back(getRowCount());
    m_rows.emplace_back();
}

void DataSetCompareManager::removeRow(int row)
{
    if (!isRow(row))
        return;
    if (m_base == row)
        m_base = -1;
    else if (m_base > row)
        --m_base;
    m_rows.erase(m_rows.begin() + row);
    m_displayOrder.erase(std::remove(m_displayOrder.begin(), m_displayOrder.end(), row), m_displayOrder.end());
    for (int& id : m_displayOrder)
        if (id > row)
            --id;
}

void DataSetCompareManager::clear()
{
    m_rows.clear();
    m_displayOrder.clear();
    m_base = -1;
}

void DataSetCompareManager::setBase(int row)
{
    if (row == -1) {
        m_base = -1;
        return;
    }
    if (!isRow(row) || row == m_base)
        return;
    const auto place = std::find(m_displayOrder.begin(), m_displayOrder.end(), row);
    if (m_base == -1) {
        if (place != m_displayOrder.end())
            m_displayOrder.erase(place);
    } else if (place != m_displayOrder.end()) {
        *place = m_base;
    } else {
        m_displayOrder.push_back(m_base);
    }
    m_base = row;
}

bool DataSetCompareManager::isIncluded(int row) const
{
    return isRow(row) && m_rows[row].included;
}

bool DataSetCompareManager::setIncluded(int row, bool on)
{
    if (!isRow(row) || m_rows[row].included == on)
        return false;
    m_rows[row].included = on;
    return true;
}

int DataSetCompareManager::getCompatibility(int row) const
{
    return isRow(row) ? m_rows[row].compatibility : 0;
}

void DataSetCompareManager::setCompatibility(int row, int flags)
{
    if (isRow(row))
        m_rows[row].compatibility = flags;
}

int DataSetCompareManager::getIncludedCount() const
{
    return static_cast<int>(
        std::count_if(m_displayOrder.begin(), m_displayOrder.end(), [this](int id) { return m_rows[id].included; }));
}

std::vector<int> DataSetCompareManager::getDataSetIds() const
{
    return m_displayOrder;
}

int DataSetCompareManager::getDataSetIdForFrame(int frame) const
{
    int seen = 0;
    for (int id : m_displayOrder)
        if (m_rows[id].included && ++seen == frame - 1)
            return id;
    return -1;
}

std::vector<int> DataSetCompareManager::getCompareRanks() const
{
    std::vector<int> ranks(m_rows.size(), 0);
    int rank = 0;
    for (int id : m_displayOrder)
        if (m_rows[id].included)
            ranks[id] = ++rank;
    return ranks;
}

bool DataSetCompareManager::setCompareRanks(const std::vector<int>& ranks)
{
    if (ranks.size() != m_rows.size())
        return false;
    std::vector<int> ranked;
    for (int id = 0; id < getRowCount(); ++id) {
        m_rows[id].included = ranks[id] != 0;
        if (ranks[id] != 0 && id != m_base)
            ranked.push_back(id);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [&ranks](int a, int b) { return ranks[a] < ranks[b]; });
    fillDisplayOrder(std::move(ranked));
    return true;
}

bool DataSetCompareManager::setDisplayOrder(const std::vector<int>& ids)
{
    for (int id : ids)
        if (!isRow(id) || id == m_base)
            return false;
    std::vector<int> first;
    for (int id : ids)
        if (std::find(first.begin(), first.end(), id) == first.end())
            first.push_back(id);
    fillDisplayOrder(std::move(first));
    return true;
}

void DataSetCompareManager::fillDisplayOrder(std::vector<int> first)
{
    std::vector<bool> listed(m_rows.size(), false);
    for (int id : first)
        listed[id] = true;
    for (int id = 0; id < getRowCount(); ++id)
        if (!listed[id] && id != m_base)
            first.push_back(id);
    m_displayOrder = std::move(first);
}

} // namespace vantrexzq
