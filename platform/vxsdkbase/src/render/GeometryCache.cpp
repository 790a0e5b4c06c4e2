#include "render/GeometryCache.h"

#include "model/ModelState.h"

namespace vx {

void GeometryCache::beginFrame(VexUniqueID_t frameID)
{
    for (auto it = entries_.begin(); it != entries_.end();)
        it = model().findFrame(it->first.first) ? std::next(it) : entries_.erase(it);
    for (auto it = entries_.lower_bound({frameID, std::string()}); it != entries_.end() && it->first.first == frameID;
         ++it)
        it->second.used = false;
}

void GeometryCache::endFrame(VexUniqueID_t frameID)
{
    for (auto it = entries_.lower_bound({frameID, std::string()}); it != entries_.end() && it->first.first == frameID;)
        it = it->second.used ? std::next(it) : entries_.erase(it);
}

} // namespace vx
