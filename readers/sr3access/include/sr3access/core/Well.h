#pragma once
// A well of a results file: its identity, its parent group over time, its
// path (the layers it perforates) over time and its status changes.

#include <sr3access/core/WellTables.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SR3Core {

class GridDefinition;
class GridMetaInformation;

struct WellLayer {
    int32_t number = 0;
    bool unperforated = false;
    std::string address; // the block address text of the layer table's "Name"
    int32_t connectTo = -1;
    double entry[3] = {0, 0, 0};
    double exit[3] = {0, 0, 0};
    double perforationLength = 0.0;
    int32_t completeStorageIndex = 0;
    bool hasGeometry = false;
};

struct WellPath {
    std::vector<WellLayer> layers;
    std::shared_ptr<GridDefinition> grid;
    std::shared_ptr<GridMetaInformation> metaInformation;
};

class SR3ACCESS_EXPORT Well {
public:
    Well(int32_t index, std::string name, int32_t operatingMode, double fraction);
    virtual ~Well();

    int32_t index() const { return index_; }
    const std::string& name() const { return name_; }
    int32_t operatingMode() const { return operatingMode_; }
    double fraction() const { return fraction_; }

    // Keeps the first parent group given for a time step.
    void addParent(uint32_t timestep, const std::string& group);
    // Adds one layer-table row to the path of its time step.
    void addLayer(const LayerStruct& row);
    void dropEmptyPaths();
    std::vector<uint32_t> getParentTimesteps() const;
    std::vector<uint32_t> getPathTimesteps() const;
    void setPathGrid(uint32_t timestep, std::shared_ptr<GridDefinition> grid);
    void setPathMetaInformation(uint32_t timestep, const std::shared_ptr<GridDefinition>& grid);

    const std::map<uint32_t, std::string>& parents() const { return parents_; }
    const std::map<uint32_t, WellPath>& paths() const { return paths_; }
    // The status changes (time step << 8 | status), when the file has them.
    void setStatusChanges(std::vector<uint32_t> changes) { status_ = std::move(changes); }
    const std::optional<std::vector<uint32_t>>& statusChanges() const { return status_; }

    friend void mergeParentWell(Well& child, const Well& parent, uint32_t restartIndex);

private:
    int32_t index_;
    std::string name_;
    int32_t operatingMode_;
    double fraction_;
    std::map<uint32_t, std::string> parents_;
    std::map<uint32_t, WellPath> paths_;
    std::optional<std::vector<uint32_t>> status_;
};

// Gives the child the parent run's paths and parent groups before the restart
// where it has none, and the union of both status lists (its own entry kept
// where both have one at a time step).
SR3ACCESS_EXPORT void mergeParentWell(Well& child, const Well& parent, uint32_t restartIndex);

struct FlexWellEntry {
    int32_t wellIndex = -1;
    int32_t kind = 0;
    int32_t connectsTo = -1;
    int32_t first = 0;
    int32_t last = 0;
    std::vector<uint32_t> origins; // sorted, unique
};

struct FlexWellSegment;

// A flexible well: the wells its segments connect, with the time windows of
// the connections and the connections they hang from.
class SR3ACCESS_EXPORT FlexWell {
public:
    FlexWell(std::string name, int32_t lastTimestep);
    void addSegment(const FlexWellSegment& segment, const std::vector<int32_t>& wellIndexes,
                    const std::vector<int64_t>& originIndexes);
    void finish();

    const std::string& name() const { return name_; }
    int32_t lastTimestep() const { return lastTimestep_; }
    const std::vector<FlexWellEntry>& rawEntries() const { return rawEntries_; }
    const std::vector<FlexWellEntry>& entries() const { return entries_; }

private:
    std::string name_;
    std::vector<FlexWellEntry> rawEntries_;
    int32_t lastTimestep_;
    std::vector<FlexWellEntry> entries_;
};

} // namespace SR3Core
