// Grid definitions of an SR3 file over the restart chain, with the dynamic
// amalgamations and the sectors that hang off them.

#include <sr3access/core/SR3File.h>

#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/GridMetaInformation.h>
#include <sr3access/core/HistoryTable.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/TimeSeries.h>
#include <sr3access/core/TimeTable.h>

#include "Format.h"

#include <algorithm>
#include <cstdlib>

namespace SR3Core {

namespace {

std::string gridPath(uint32_t timestep)
{
    return format("%s/%06u/GRID", "SpatialProperties", timestep);
}

void sortUnique(std::vector<uint32_t>& steps)
{
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
}

} // namespace

void SR3File::loadGridDefinitions()
{
    if (gridDefinitionsDiscovered_)
        return;
    auto addDefinition = [this](uint32_t t, const std::string& path) {
        if (t == 0)
            gridMetaInformation_ = std::make_shared<GridMetaInformation>(path, *dataFile_, fileId_, unitTable_);
        auto definition = std::make_shared<GridDefinition>(path, dataFile_, fileId_);
        if (gridMetaInformation_)
            definition->setMetaInformation(gridMetaInformation_);
        return definition;
    };
    try {
        const std::shared_ptr<HistoryTable> history = getHistoryTable();
        if (history->rowCount() != 0) {
            for (const HistoryStruct& row : history->rows()) {
                if (row.category != CategoryGrid || row.action != ActionAddGrid)
                    continue;
                const uint32_t t = row.timestep;
                if (std::any_of(gridDefinitions_.begin(), gridDefinitions_.end(),
                                [t](const GridDefinitionEntry& e) { return e.timestep == static_cast<int32_t>(t); }))
                    continue;
                try {
                    gridDefinitions_.push_back({static_cast<int32_t>(t), addDefinition(t, gridPath(t))});
                } catch (const SR3Exception&) {
                }
            }
        } else {
            for (const std::string& name : dataFile_->getGroupContents(fileId_, "SpatialProperties")) {
                try {
                    const std::string path = format("%s/%s/GRID", "SpatialProperties", name.c_str());
                    if (!dataFile_->hasGroup(fileId_, path))
                        continue;
                    const uint32_t t = static_cast<uint32_t>(std::strtoul(name.c_str(), nullptr, 10));
                    auto definition = addDefinition(t, path);
                    if (t >= static_cast<uint32_t>(getRestartIndex()))
                        gridDefinitions_.push_back({static_cast<int32_t>(t), definition});
                } catch (const SR3Exception&) {
                }
            }
        }
    } catch (const SR3Exception&) {
    }
    if (parentRun_) {
        parentRun_->loadGridDefinitions();
        if (!gridDefinitions_.empty() && !parentRun_->gridDefinitions_.empty()) {
            GridDefinition& own = *gridDefinitions_.front().definition;
            GridDefinition& parent = *parentRun_->gridDefinitions_.front().definition;
            if (own.storageChecksum() != parent.storageChecksum() || own.topologyChecksum() != parent.topologyChecksum()
                || own.GetGeometryChecksum() != parent.GetGeometryChecksum())
                gridDefinitions_.front().timestep = getMasterTimeTable()->getFirstTimestep().index;
        }
    }
    gridDefinitionsDiscovered_ = true;
}

std::vector<uint32_t> SR3File::getTimestepsForGridDefinitions()
{
    loadGridDefinitions();
    std::vector<uint32_t> steps;
    for (const GridDefinitionEntry& e : gridDefinitions_)
        steps.push_back(static_cast<uint32_t>(e.timestep));
    std::sort(steps.begin(), steps.end());
    if (parentRun_) {
        const uint32_t restart = static_cast<uint32_t>(getRestartIndex());
        for (uint32_t s : parentRun_->getTimestepsForGridDefinitions())
            if (s < restart)
                steps.push_back(s);
    }
    sortUnique(steps);
    return steps;
}

bool SR3File::findGridDefinitionAtTimestep(uint32_t timestep, std::shared_ptr<GridDefinition>& out)
{
    for (SR3File* file = this; file; file = file->parentRun_.get()) {
        file->loadGridDefinitions();
        for (const GridDefinitionEntry& e : file->gridDefinitions_) {
            if (static_cast<uint32_t>(e.timestep) == timestep) {
                out = e.definition;
                return true;
            }
        }
    }
    return false;
}

std::shared_ptr<GridDefinition> SR3File::getGridDefinitionAtTimestep(uint32_t timestep)
{
    std::shared_ptr<GridDefinition> definition;
    if (!findGridDefinitionAtTimestep(timestep, definition))
        throw SR3Exception(format("No grid definition at timestep %d", static_cast<int>(timestep)));
    return definition;
}

std::shared_ptr<GridDefinition> SR3File::getGridDefinitionForTimestep(uint32_t timestep)
{
    loadGridDefinitions();
    std::shared_ptr<GridDefinition> result;
    int64_t remembered = -1;
    for (const GridDefinitionEntry& e : gridDefinitions_) {
        if (static_cast<uint32_t>(e.timestep) <= timestep) {
            result = e.definition;
            remembered = static_cast<uint32_t>(e.timestep);
        }
    }
    if (remembered != static_cast<int64_t>(timestep) && parentRun_)
        result = parentRun_->getGridDefinitionForTimestep(timestep);
    return result;
}

uint32_t SR3File::getMaxNumberOfDynamicAmalgamations()
{
    discoverSpatialProperties();
    uint32_t count = 0;
    auto it = spatialProperties_.find("DYNAMALG");
    if (it != spatialProperties_.end() && it->second.maximum != SpatialProperty::emptyMaximum)
        count = static_cast<uint32_t>(static_cast<int64_t>(it->second.gain * it->second.maximum + it->second.offset));
    if (parentRun_)
        count = std::max(count, parentRun_->getMaxNumberOfDynamicAmalgamations());
    return count;
}

std::vector<uint32_t> SR3File::getTimestepsForDynamicAmalgamations()
{
    discoverSpatialProperties();
    auto property = spatialProperties_.find("DYNAMALG");
    if (property == spatialProperties_.end())
        return {};
    if (dynamicAmalgamations_.empty()) {
        const std::vector<uint32_t> steps = property->second.timesteps;
        uint32_t previous = 0;
        for (uint32_t s : steps) {
            const uint32_t crc = dataFile_->readDataSetCrc(fileId_, getDataSetPath(s, "DYNAMALG"));
            if (crc == previous && crc != 0) {
                std::vector<uint32_t>& own = property->second.timesteps;
                own.erase(std::remove(own.begin(), own.end(), s), own.end());
            } else {
                dynamicAmalgamations_[s];
            }
            previous = crc;
        }
        if (parentRun_) {
            const uint32_t restart = static_cast<uint32_t>(getRestartIndex());
            for (uint32_t s : parentRun_->getTimestepsForDynamicAmalgamations())
                if (s < restart)
                    dynamicAmalgamations_[s];
        }
    }
    std::vector<uint32_t> keys;
    for (const auto& [step, lists] : dynamicAmalgamations_)
        keys.push_back(step);
    return keys;
}

std::vector<std::vector<int32_t>> SR3File::getDynamicAmalgamationsAtTimestep(uint32_t timestep)
{
    const uint32_t n = getMaxNumberOfDynamicAmalgamations();
    if (n == 0)
        return {};
    if (dynamicAmalgamations_.empty())
        getTimestepsForDynamicAmalgamations();
    auto key = dynamicAmalgamations_.upper_bound(timestep);
    if (key == dynamicAmalgamations_.begin())
        return {};
    --key;
    std::vector<std::vector<int32_t>>& lists = key->second;
    if (lists.empty()) {
        lists.assign(n, {});
        try {
            const std::shared_ptr<GridDefinition> grid = getGridDefinitionForTimestep(timestep);
            const std::vector<int32_t> values =
                dataFile_->readOneDimDataSet<int32_t>(fileId_, getDataSetPath(timestep, "DYNAMALG"));
            for (size_t i = 0; i < values.size(); ++i) {
                const int32_t h = values[i];
                int32_t amalgamation = h;
                if (h < 0) {
                    // A cell of a refined grid joins the amalgamation of its host block.
                    amalgamation = 0;
                    if (grid) {
                        const std::vector<GridInfo>& grids = grid->grids();
                        size_t g = 0;
                        for (size_t k = 0; k < grids.size(); ++k)
                            if (grids[k].firstSpatialIndex <= i)
                                g = k;
                        for (size_t guard = 0; guard < grids.size() && g < grids.size() && grids[g].parent > 0; ++guard)
                            g = static_cast<size_t>(grids[g].parent);
                        const uint32_t host = g == 0 || g >= grids.size() ? noIndex : grids[g].parentSpatialIndex;
                        if (host != noIndex && host < values.size())
                            amalgamation = values[host];
                    }
                }
                if (amalgamation >= 1 && static_cast<uint32_t>(amalgamation) <= n)
                    lists[static_cast<size_t>(amalgamation - 1)].push_back(static_cast<int32_t>(i));
            }
        } catch (const SR3Exception&) {
            if (parentRun_)
                lists = parentRun_->getDynamicAmalgamationsAtTimestep(timestep);
        }
    }
    return lists;
}

std::vector<std::string> SR3File::getSectorNames()
{
    if (sectorNames_.empty()) {
        if (std::shared_ptr<TimeSeries> sectors = getTimeSeries(OriginSectors))
            sectorNames_ = sectors->getOrigins();
    }
    return sectorNames_;
}

std::vector<uint32_t> SR3File::getTimestepsForSectors()
{
    loadGridDefinitions();
    std::vector<uint32_t> steps;
    for (const GridDefinitionEntry& e : gridDefinitions_)
        if (dataFile_->hasDataSet(fileId_, e.definition->groupPath() + "ISECTGEOM"))
            steps.push_back(static_cast<uint32_t>(e.timestep));
    std::sort(steps.begin(), steps.end());
    if (parentRun_) {
        const uint32_t restart = static_cast<uint32_t>(getRestartIndex());
        for (uint32_t s : parentRun_->getTimestepsForSectors())
            if (s < restart)
                steps.push_back(s);
        sortUnique(steps);
    }
    return steps;
}

std::vector<int32_t> SR3File::getSectorDefinitionAtTimestep(int32_t sector, uint32_t timestep)
{
    std::shared_ptr<GridDefinition> definition;
    if (!findGridDefinitionAtTimestep(timestep, definition))
        throw SR3Exception(format("No sector definition at timestep %d", static_cast<int>(timestep)));
    return definition->GetSector(sector);
}

} // namespace SR3Core
