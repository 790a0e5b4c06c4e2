#include <sr3access/core/SpatialProperty.h>

#include <algorithm>

namespace SR3Core {

SpatialProperty::SpatialProperty(std::string keyword, std::string name)
    : keyword(std::move(keyword))
    , name(std::move(name))
{
}

SpatialProperty::~SpatialProperty() = default;

void SpatialProperty::addTimesteps(const std::vector<uint32_t>& steps)
{
    timesteps.insert(timesteps.end(), steps.begin(), steps.end());
    std::sort(timesteps.begin(), timesteps.end());
    timesteps.erase(std::unique(timesteps.begin(), timesteps.end()), timesteps.end());
}

void SpatialProperty::mergeTimesteps(const std::vector<uint32_t>& steps)
{
    addTimesteps(steps);
}

} // namespace SR3Core
