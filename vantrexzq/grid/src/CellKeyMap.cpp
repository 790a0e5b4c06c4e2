#include <zqgrid/CellKeyMap.h>

namespace vantrexzq {

bool CellKeyMap::keyAt(std::int64_t position, std::int64_t& key) const
{
    const auto& index = entries.get<ByPosition>();
    const auto found = index.find(position);
    if (found == index.end())
        return false;
    key = found->key;
    return true;
}

bool CellKeyMap::positionOf(std::int64_t key, std::int64_t& position) const
{
    const auto& index = entries.get<ByKey>();
    const auto found = index.find(key);
    if (found == index.end())
        return false;
    position = found->position;
    return true;
}

} // namespace vantrexzq
