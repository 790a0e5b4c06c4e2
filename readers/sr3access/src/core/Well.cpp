#include <sr3access/core/Well.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/FlexWellTimeSeries.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/GridMetaInformation.h>

#include "Format.h"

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
    layer.address = parseBlockAddress(row.getName());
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
    addLayer(row.timestep, layer);
}

void Well::addLayer(uint32_t timestep, const WellLayer& layer)
{
    WellPath& path = paths_[timestep];
    path.layers.push_back(layer);
    const BlockTriple first = layer.address.triples.empty() ? BlockTriple{0, 0, 0} : layer.address.triples.front();
    for (size_t a = 0; a < 3; ++a) {
        const uint32_t v = static_cast<uint32_t>(first[a]);
        path.minimum[a] = std::min(path.minimum[a], v);
        path.maximum[a] = std::max(path.maximum[a], v);
    }
}

void Well::orderPaths()
{
    for (auto it = paths_.begin(); it != paths_.end();) {
        std::vector<WellLayer>& layers = it->second.layers;
        // Connect-to plus one (unsigned, so -1 first), then number; repeats dropped.
        std::map<std::pair<uint32_t, int32_t>, WellLayer> ordered;
        for (const WellLayer& layer : layers)
            ordered.emplace(std::make_pair(static_cast<uint32_t>(layer.connectTo) + 1u, layer.number), layer);
        layers.clear();
        for (auto& [key, layer] : ordered)
            layers.push_back(std::move(layer));
        auto head = std::find_if(layers.begin(), layers.end(), [](const WellLayer& l) { return l.connection() == -1; });
        if (head == layers.end()) {
            it = paths_.erase(it);
            continue;
        }
        std::iter_swap(layers.begin(), head);
        for (size_t place = 1; place < layers.size(); ++place) {
            const int32_t previous = layers[place - 1].number;
            if (layers[place].connection() == previous)
                continue;
            auto next = std::find_if(layers.begin(), layers.end(),
                                     [previous](const WellLayer& l) { return l.connection() == previous; });
            if (next != layers.end())
                std::iter_swap(layers.begin() + static_cast<ptrdiff_t>(place), next);
        }
        ++it;
    }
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

void Well::bindPath(uint32_t timestep, const std::shared_ptr<GridDefinition>& grid)
{
    auto it = paths_.find(timestep);
    if (it == paths_.end() || !grid)
        return;
    WellPath& path = it->second;
    path.grid = grid;
    path.metaInformation = grid->metaInformation();
    if (path.metaInformation)
        path.metaInformation->refreshLengthGain();
    for (WellLayer& layer : path.layers) {
        int32_t block = -1;
        const int32_t cs = layer.completeStorageIndex;
        if (cs != 0 && cs != -1 && static_cast<uint32_t>(cs - 1) < grid->completeSize()) {
            const uint32_t spatial = grid->CompleteToSpatialIndex(static_cast<uint32_t>(cs - 1));
            block = spatial == noIndex ? -1 : static_cast<int32_t>(spatial);
        }
        if (block == -1)
            block = grid->SpatialIndexFromUba(layer.address.triples);
        layer.block = block;
        if (layer.hasGeometry && path.metaInformation) {
            path.metaInformation->transform(layer.entry[0], layer.entry[1], layer.entry[2]);
            path.metaInformation->transform(layer.exit[0], layer.exit[1], layer.exit[2]);
        }
    }
}

std::string Well::getParentAtTimestep(uint32_t timestep) const
{
    auto it = parents_.find(timestep);
    if (it == parents_.end())
        throw SR3Exception(format("GetParentAtTimestep: unknown timestep [%d]", static_cast<int>(timestep)));
    return it->second;
}

const WellPath& Well::getPathAtTimestep(uint32_t timestep) const
{
    auto it = paths_.find(timestep);
    if (it == paths_.end())
        throw SR3Exception(format("GetWellPathAtTimestep: unknown timestep [%d]", static_cast<int>(timestep)));
    return it->second;
}

std::vector<uint32_t> Well::getStatusChangeTimesteps() const
{
    std::vector<uint32_t> steps;
    if (status_)
        for (uint32_t entry : *status_)
            steps.push_back(entry >> 8);
    return steps;
}

std::optional<int32_t> Well::getStatusAtTimestep(uint32_t timestep) const
{
    if (!status_ || status_->empty())
        return std::nullopt;
    auto after = std::upper_bound(status_->begin(), status_->end(), timestep,
                                  [](uint32_t t, uint32_t entry) { return t < (entry >> 8); });
    if (after == status_->begin())
        return std::nullopt;
    return static_cast<int32_t>(*std::prev(after) & 0xFF);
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

std::vector<std::array<int32_t, 5>> FlexWell::getPathRecords() const
{
    std::vector<std::array<int32_t, 5>> records;
    for (const FlexWellEntry& e : entries_)
        records.push_back({e.wellIndex, e.kind, e.connectsTo, e.first, e.last});
    return records;
}

std::vector<uint32_t> FlexWell::getOriginIdsAtTimestep(int32_t timestep) const
{
    std::vector<uint32_t> ids;
    for (const FlexWellEntry& e : entries_) {
        if (timestep < e.first || timestep > e.last)
            continue;
        for (uint32_t o : e.origins)
            if (std::find(ids.begin(), ids.end(), o) == ids.end())
                ids.push_back(o);
    }
    return ids;
}

} // namespace SR3Core
