#pragma once
// A well of a results file: its identity, its parent group over time, its
// path (the layers it perforates) over time and its status changes.

#include <sr3access/core/BlockAddress.h>
#include <sr3access/core/WellTables.h>

#include <array>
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
    BlockAddress address; // the layer table's "Name"
    // Takes the place of `connectTo` in the path order when set.
    std::optional<int32_t> connectionOverride;
    int32_t connectTo = -1; // the number of the layer before this one; -1 for the first
    double entry[3] = {0, 0, 0};
    double exit[3] = {0, 0, 0};
    double perforationLength = 0.0;
    int32_t block = -1;                // spatial index once bound to a grid
    int32_t completeStorageIndex = 0; // 1-based; 0 when not given
    bool hasGeometry = false;

    int32_t connection() const { return connectionOverride ? *connectionOverride : connectTo; }
};

struct WellPath {
    std::vector<WellLayer> layers;
    // Bounding box of the layers' first address triples (compared unsigned).
    uint32_t minimum[3] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    uint32_t maximum[3] = {0, 0, 0};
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
    void addLayer(uint32_t timestep, const WellLayer& layer);
    // Puts every path in chain order from the layer that connects to nothing;
    // a path without such a layer is dropped.
    void orderPaths();
    void dropEmptyPaths();
    std::vector<uint32_t> getParentTimesteps() const;
    std::vector<uint32_t> getPathTimesteps() const;
    // Binds the path of `timestep` to its grid: each layer's block, and its
    // entry and exit points in the grid's output coordinates.
    void bindPath(uint32_t timestep, const std::shared_ptr<GridDefinition>& grid);

    // "GetParentAtTimestep: unknown timestep [%d]" without an exact entry.
    std::string getParentAtTimestep(uint32_t timestep) const;
    // "GetWellPathAtTimestep: unknown timestep [%d]" without an exact entry.
    const WellPath& getPathAtTimestep(uint32_t timestep) const;
    std::vector<uint32_t> getStatusChangeTimesteps() const;
    // The status of the last change at or before `timestep`.
    std::optional<int32_t> getStatusAtTimestep(uint32_t timestep) const;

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
    // One record per resolved entry: well index, segment kind, the well it
    // connects to, first and last time step.
    std::vector<std::array<int32_t, 5>> getPathRecords() const;
    // The origins of the entries whose window holds `timestep`, each once, in
    // entry order.
    std::vector<uint32_t> getOriginIdsAtTimestep(int32_t timestep) const;

private:
    std::string name_;
    std::vector<FlexWellEntry> rawEntries_;
    int32_t lastTimestep_;
    std::vector<FlexWellEntry> entries_;
};

} // namespace SR3Core
