#include <sr3access/core/Well.h>

#include <sr3access/core/FlexWellTimeSeries.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/GridMetaInformation.h>

#include <algorithm>
#include <cmath>

namespace SR3Core {

Well::Well(int32_t index, std::string name, int32_t operatingMode, double fraction)
    : index_(index)
    , name_(std::move(name))
    , operatingMode_(operatingMode)
    , fraction_(fraction)
{
}

Well::~Well() = default;

void Well::addParent(uint32_t timestep, const std::string& group)
{
    parents_.emplace(timestep, group);
}

void Well::addLayer(const LayerStruct& row)
{
    WellLayer layer;
    layer.number = static_cast<int32_t>(row.number);
    layer.unperforated = row.type != 0;
    layer.address = row.getName();
    layer.connectTo = static_cast<int32_t>(row.connectTo);
    layer.completeStorageIndex = static_cast<int32_t>(row.csIndex);
    layer.hasGeometry = !std::isnan(row.xEntry) && !std::isnan(row.xExit) && !std::isnan(row.perfLength);
    if (layer.hasGeometry) {
        layer.entry[0] = row.xEntry;
        layer.entry[1] = row.yEntry;
        layer.entry[2] = row.zEntry;
        layer.exit[0] = row.xExit;
        layer.exit[1] = row.yExit;
        layer.exit[2] = row.zExit;
        layer.perforationLength = row.perfLength;
    }
    paths_[row.timestep].layers.push_back(layer);
}

void Well::dropEmptyPaths()
{
    for (auto it = paths_.begin(); it != paths_.end();)
        it = it->second.layers.empty() ? paths_.erase(it) : std::next(it);
}

std::vector<uint32_t> Well::getParentTimesteps() const
{
    std::vector<uint32_t> steps;
    for (const auto& [t, group] : parents_)
        steps.push_back(t);
    return steps;
}

std::vector<uint32_t> Well::getPathTimesteps() const
{
    std::vector<uint32_t> steps;
    for (const auto& [t, path] : paths_)
        steps.push_back(t);
    return steps;
}

void Well::setPathGrid(uint32_t timestep, std::shared_ptr<GridDefinition> grid)
{
    auto it = paths_.find(timestep);
    if (it != paths_.end())
        it->second.grid = std::move(grid);
}

void Well::setPathMetaInformation(uint32_t timestep, const std::shared_ptr<GridDefinition>& grid)
{
    auto it = paths_.find(timestep);
    if (it == paths_.end() || !grid)
        return;
    if (const std::shared_ptr<GridMetaInformation>& meta = grid->metaInformation())
        meta->refreshLengthGain();
    it->second.metaInformation = grid->metaInformation();
}

void mergeParentWell(Well& child, const Well& parent, uint32_t restartIndex)
{
    for (const auto& [t, path] : parent.paths_)
        if (t < restartIndex)
            child.paths_.emplace(t, path);
    for (const auto& [t, group] : parent.parents_)
        if (t < restartIndex)
            child.parents_.emplace(t, group);
    if (child.status_ && parent.status_) {
        std::map<uint32_t, uint32_t> byTimestep;
        for (uint32_t e : *parent.status_)
            byTimestep[e >> 8] = e;
        for (uint32_t e : *child.status_)
            byTimestep[e >> 8] = e;
        std::vector<uint32_t> merged;
        for (const auto& [t, e] : byTimestep)
            merged.push_back(e);
        child.status_ = std::move(merged);
    }
}

FlexWell::FlexWell(std::string name, int32_t lastTimestep)
    : name_(std::move(name))
    , lastTimestep_(lastTimestep)
{
}

void FlexWell::addSegment(const FlexWellSegment& segment, const std::vector<int32_t>& wellIndexes,
                          const std::vector<int64_t>& originIndexes)
{
    for (size_t i = 0; i < wellIndexes.size() && i < segment.connections.size() && i < originIndexes.size(); ++i) {
        const int32_t w = wellIndexes[i];
        const FlexWellConnection& c = segment.connections[i];
        const uint32_t o = static_cast<uint32_t>(originIndexes[i]);
        auto entry = std::find_if(rawEntries_.begin(), rawEntries_.end(),
                                  [w](const FlexWellEntry& e) { return e.wellIndex == w; });
        if (entry == rawEntries_.end()) {
            rawEntries_.push_back({w, segment.kind, -1, c.first, c.last, {o}});
            continue;
        }
        entry->first = std::min(entry->first, c.first);
        entry->last = std::max(entry->last, c.last);
        auto at = std::lower_bound(entry->origins.begin(), entry->origins.end(), o);
        if (at == entry->origins.end() || *at != o)
            entry->origins.insert(at, o);
    }
}

void FlexWell::finish()
{
    entries_.clear();
    std::vector<const FlexWellEntry*> annulus;
    std::vector<const FlexWellEntry*> outer;
    std::vector<const FlexWellEntry*> others;
    for (const FlexWellEntry& e : rawEntries_) {
        if (e.kind == 0) {
            annulus.push_back(&e);
            FlexWellEntry copy = e;
            copy.connectsTo = -1;
            entries_.push_back(copy);
        } else if (e.kind == 2) {
            outer.push_back(&e);
        } else {
            others.push_back(&e);
        }
    }
    auto overlaps = [](const FlexWellEntry& a, const FlexWellEntry& b) {
        return static_cast<uint32_t>(b.last) >= static_cast<uint32_t>(a.first)
               && static_cast<uint32_t>(a.last) >= static_cast<uint32_t>(b.first);
    };
    auto connect = [&](const FlexWellEntry& e, const std::vector<const FlexWellEntry*>& partners) {
        for (const FlexWellEntry* p : partners) {
            if (overlaps(e, *p)) {
                FlexWellEntry copy = e;
                copy.connectsTo = p->wellIndex;
                entries_.push_back(copy);
            }
        }
    };
    for (const FlexWellEntry* e : outer)
        connect(*e, annulus);
    for (const FlexWellEntry* e : others)
        connect(*e, e->kind == 1 ? outer : annulus);
}

} // namespace SR3Core
