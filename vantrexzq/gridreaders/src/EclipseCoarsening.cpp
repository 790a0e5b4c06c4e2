#include <zqgridreaders/EclipseCoarsening.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace vantrexzq {

CoarseningMap::CoarseningMap(const std::vector<float>& poreVolume, const std::vector<float>& corsnum)
{
    const std::size_t cells = std::min(poreVolume.size(), corsnum.size());
    m_cellToListed.assign(cells, -1);
    std::vector<std::pair<std::size_t, std::int32_t>> pending;
    std::int32_t active = 0;
    for (std::size_t i = 0; i < cells; ++i) {
        const float pore = poreVolume[i];
        const auto group = static_cast<std::int32_t>(corsnum[i]);
        if (!(pore > 0.0f) && group <= 0)
            continue;
        m_cellToListed[i] = static_cast<std::int32_t>(m_expandedToActive.size());
        if (pore > 0.0f) {
            if (group > 0) {
                m_groups = true;
                m_groupToActive.emplace(group, active);
            }
            m_expandedToActive.push_back(active++);
        } else {
            pending.emplace_back(m_expandedToActive.size(), group);
            m_expandedToActive.push_back(-1);
        }
    }
    for (const auto& [position, group] : pending)
        m_expandedToActive[position] = m_groupToActive.emplace(group, 0).first->second;
    m_activeCount = active;
}

std::int64_t CoarseningMap::listedPosition(std::int64_t cell) const
{
    if (cell < 0 || cell >= static_cast<std::int64_t>(m_cellToListed.size()))
        return -1;
    return m_cellToListed[static_cast<std::size_t>(cell)];
}

std::int64_t CoarseningMap::expand(std::vector<float>& values, std::int64_t read) const
{
    const std::int64_t available = std::clamp<std::int64_t>(read, 0, static_cast<std::int64_t>(values.size()));
    std::vector<float> expanded(m_expandedToActive.size());
    for (std::size_t k = 0; k < expanded.size(); ++k) {
        const std::int32_t from = m_expandedToActive[k];
        expanded[k] = from < available ? values[static_cast<std::size_t>(from)]
                                       : std::numeric_limits<float>::quiet_NaN();
    }
    values = std::move(expanded);
    return static_cast<std::int64_t>(values.size());
}

} // namespace vantrexzq
