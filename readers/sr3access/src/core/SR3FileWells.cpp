// Wells and flex wells of an SR3 file, built from the well and layer tables
// and the flex-well segments.

#include <sr3access/core/SR3File.h>

#include <sr3access/core/CompoundTimeSeries.h>
#include <sr3access/core/FlexWellTimeSeries.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/TimeTable.h>

#include "Format.h"

#include <algorithm>
#include <limits>

namespace SR3Core {

void SR3File::loadWells()
{
    if (wellsLoaded_)
        return;
    auto wellSeries = std::dynamic_pointer_cast<WellTimeSeries>(getTimeSeries(OriginWells));
    if (!wellSeries) {
        wellsLoaded_ = true;
        return;
    }
    wellSeries->load();
    const bool veldo = getLoadedRunInfo(RunInfoSimulatorName) == "VELDO";
    const std::vector<WellStruct> wellRows = wellSeries->table().rows();
    for (const WellStruct& row : wellRows) {
        if (row.number == 0xFFFFFFFFu)
            continue;
        const uint32_t timestep = veldo && row.timestep == 1 ? 0 : row.timestep;
        const std::string name = row.getName();
        auto it = wellsByName_.find(name);
        if (it == wellsByName_.end()) {
            auto well = std::make_shared<Well>(static_cast<int32_t>(row.number) - 1, name, row.operatingMode,
                                               row.fraction);
            well->addParent(timestep, row.getParent());
            wells_.push_back(well);
            wellsByName_.emplace(name, well);
        } else {
            it->second->addParent(timestep, row.getParent());
        }
    }
    if (auto layerSeries = std::dynamic_pointer_cast<LayerTimeSeries>(getTimeSeries(OriginLayers))) {
        layerSeries->load();
        for (LayerStruct row : layerSeries->table().rows()) {
            if (row.number == 0)
                continue;
            if (veldo && row.timestep == 1)
                row.timestep = 0;
            auto it = wellsByName_.find(row.getParent());
            if (it != wellsByName_.end())
                it->second->addLayer(row);
        }
    }
    for (const std::shared_ptr<Well>& well : wells_) {
        well->orderPaths();
        well->dropEmptyPaths();
        for (uint32_t t : well->getPathTimesteps())
            if (std::shared_ptr<GridDefinition> grid = getGridDefinitionForTimestep(t))
                well->bindPath(t, grid);
    }
    // Status lists first, so that a restart merges them with the parent's.
    wellStatusAttached_ = attachStatusLists();
    if (parentRun_) {
        parentRun_->loadWells();
        const uint32_t r = static_cast<uint32_t>(getRestartIndex());
        for (const std::shared_ptr<Well>& p : parentRun_->wells_) {
            auto own = std::find_if(wells_.begin(), wells_.end(),
                                    [&p](const std::shared_ptr<Well>& w) { return w->name() == p->name(); });
            if (own != wells_.end()) {
                mergeParentWell(**own, *p, r);
                continue;
            }
            const std::vector<uint32_t> paths = p->getPathTimesteps();
            if (paths.empty() || paths.front() >= r)
                continue;
            auto at = std::find_if(wells_.begin(), wells_.end(),
                                   [&p](const std::shared_ptr<Well>& w) { return w->index() > p->index(); });
            wells_.insert(at, p);
        }
    }
    wellsLoaded_ = true;
}

int32_t SR3File::getWellNumber(const std::string& name) const
{
    auto it = wellsByName_.find(name);
    return it == wellsByName_.end() || !it->second ? -1 : it->second->index();
}

int32_t SR3File::getNumberOfDefinedWells(uint32_t timestep)
{
    loadWells();
    int32_t count = 0;
    for (const std::shared_ptr<Well>& well : wells_) {
        const std::vector<uint32_t> steps = well->getParentTimesteps();
        if (!steps.empty() && steps.front() <= timestep)
            ++count;
    }
    return count;
}

size_t SR3File::getNumberOfWells()
{
    loadWells();
    return wells_.size();
}

std::shared_ptr<Well> SR3File::getWellByIndex(int32_t index)
{
    loadWells();
    if (index < 0 || static_cast<size_t>(index) >= wells_.size())
        throw SR3Exception(format("Invalid well number (%d) requested", index));
    return wells_[static_cast<size_t>(index)];
}

std::shared_ptr<Well> SR3File::getWellByName(const std::string& name)
{
    loadWells();
    for (const std::shared_ptr<Well>& well : wells_)
        if (well->name() == name)
            return well;
    throw SR3Exception(format("Invalid well name (%s) requested", name.c_str()));
}

bool SR3File::attachWellStatus()
{
    loadWells();
    return wellStatusAttached_;
}

bool SR3File::attachStatusLists()
{
    auto wellSeries = std::dynamic_pointer_cast<WellTimeSeries>(getTimeSeries(OriginWells));
    if (!wellSeries || !wellSeries->ensureStatusHistory())
        return false;
    for (const std::shared_ptr<Well>& well : wells_)
        if (const std::vector<uint32_t>* changes =
                wellSeries->statusHistory().changesOf(static_cast<size_t>(well->index())))
            well->setStatusChanges(*changes);
    return true;
}

std::vector<uint32_t> SR3File::getLayerStatusAtTimestep(uint32_t timestep)
{
    auto layerSeries = std::dynamic_pointer_cast<LayerTimeSeries>(getTimeSeries(OriginLayers));
    return layerSeries ? layerSeries->getLayerStatusAtTimestep(timestep) : std::vector<uint32_t>();
}

void SR3File::loadFlexWells()
{
    if (flexWellsLoaded_)
        return;
    flexWellsLoaded_ = true;
    if (!hasTimeSeries(OriginFlexWells))
        return;
    loadWells();
    auto series = std::dynamic_pointer_cast<FlexWellTimeSeries>(getTimeSeries(OriginFlexWells));
    if (!series)
        return;
    series->load();
    const std::vector<FlexWellSegment> segments = series->getSegments();
    flexWellNames_ = series->getFlexWellNames();
    if (!flexWellNames_.empty()) {
        const int32_t lastTimestep = getMasterTimeTable()->getLastTimestep().index;
        const std::vector<std::string>& origins = series->getOrigins();
        for (const FlexWellSegment& segment : segments) {
            if (segment.nameIndex == -1 || static_cast<size_t>(segment.nameIndex) >= flexWellNames_.size())
                continue;
            const std::string& name = flexWellNames_[static_cast<size_t>(segment.nameIndex)];
            std::shared_ptr<FlexWell>& flexWell = flexWellsByName_[name];
            if (!flexWell)
                flexWell = std::make_shared<FlexWell>(name, lastTimestep);
            std::vector<int32_t> wellIndexes;
            std::vector<int64_t> originIndexes;
            for (const FlexWellConnection& c : segment.connections) {
                wellIndexes.push_back(getWellNumber(c.wellName));
                auto it = std::find(origins.begin(), origins.end(), c.originName);
                originIndexes.push_back(it == origins.end() ? -1 : it - origins.begin());
            }
            flexWell->addSegment(segment, wellIndexes, originIndexes);
        }
        for (const std::string& name : flexWellNames_) {
            std::shared_ptr<FlexWell>& flexWell = flexWellsByName_[name];
            if (!flexWell)
                flexWell = std::make_shared<FlexWell>(name, lastTimestep);
        }
    }
    for (auto& [name, flexWell] : flexWellsByName_)
        flexWell->finish();
}

std::shared_ptr<FlexWell> SR3File::getFlexWellByName(const std::string& name)
{
    loadFlexWells();
    auto it = flexWellsByName_.find(name);
    return it == flexWellsByName_.end() ? nullptr : it->second;
}

std::shared_ptr<FlexWell> SR3File::getFlexWellByIndex(int32_t index)
{
    loadFlexWells();
    if (index < 0 || static_cast<size_t>(index) >= flexWellNames_.size())
        return nullptr;
    return getFlexWellByName(flexWellNames_[static_cast<size_t>(index)]);
}

size_t SR3File::getNumberOfFlexWells()
{
    loadFlexWells();
    return flexWellsByName_.size();
}

std::vector<std::pair<double, double>> SR3File::getFlexWellLengthsElevations(const std::vector<int64_t>& originIds)
{
    loadFlexWells();
    std::vector<std::pair<double, double>> result;
    auto series = std::dynamic_pointer_cast<FlexWellTimeSeries>(getTimeSeries(OriginFlexWells));
    if (!series)
        return result;
    for (int64_t id : originIds)
        result.push_back(series->getLengthAndElevation(id));
    return result;
}

} // namespace SR3Core
