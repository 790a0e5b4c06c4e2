#pragma once
// The per-grid bookkeeping record every grid owns: its creation number and
// the flags other grid operations keep in it. The survey wells and the
// non-neighbour-connection properties join it with the code that uses them.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/WellStates.h>

#include <zqcore/Zones.h>

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class OpGrid;

// One point of a well definition: a cell (I, J, K and the 0-based geometry)
// or, with I, J, K at -1, a position.
struct WellNodeDefinition {
    std::int32_t i = -1;
    std::int32_t j = -1;
    std::int32_t k = -1;
    std::int32_t geometry = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A well to add to a grid: its name and points in order.
struct WellDefinition {
    std::string name;
    std::vector<WellNodeDefinition> nodes;
};

// The values the non-neighbour connections can show: their names with the
// range kept for each, the one shown, and the engine number of the first
// connection variable made for them (0 before).
struct NncPropertyRecord {
    std::vector<std::string> names;
    std::vector<double> minima;
    std::vector<double> maxima;
    std::string currentName;
    int firstVariable = 0;
};

// The link between a grid and the records of the kinds of its engine zones
// (one ZoneTag per zone, in zone order).
class ZQGRID_EXPORT GridZoneLink {
public:
    explicit GridZoneLink(OpGrid& owner) : grid(owner) {}

    OpGrid& getGrid() const { return grid; }
    const std::vector<ZoneTag>& getZoneKinds() const;
    // Rebuilds the records from the tags of the engine's zones when their
    // number differs from the engine's zone count; true when it did.
    bool checkZoneCount(int engineZoneCount);

private:
    OpGrid& grid;
};

class ZQGRID_EXPORT GridDataRecord {
public:
    // Takes the next creation number of the process.
    explicit GridDataRecord(OpGrid& grid);

    GridDataRecord(const GridDataRecord&) = delete;
    GridDataRecord& operator=(const GridDataRecord&) = delete;

    OpGrid& getGrid() const { return grid; }
    std::int64_t getSerial() const { return serial; }

    GridZoneLink& getZoneLink() { return zoneLink; }
    // zoneLink.checkZoneCount.
    bool checkZoneCount(int engineZoneCount) { return zoneLink.checkZoneCount(engineZoneCount); }

    // --- survey wells ---------------------------------------------------------
    // The survey wells of the grid (numbered after its simulator wells) and
    // the last copy of each survey well located by coordinates, by name.

    const WellStates& getSurveyWells() const { return *surveyWells; }
    const std::map<std::string, std::shared_ptr<WellNodes>>& getSavedWells() const { return savedWells; }
    // Adds wells located by their positions (byCells false: points outside
    // the grid are dropped with one warning per addition, a well without a
    // point in the grid is not kept) or by their cells (names made unique
    // against the grid's wells); flags their cells. True when a well was
    // added.
    bool addWells(const std::vector<WellDefinition>& definitions, bool byCells);
    // The edited list becomes the survey wells: wells located by coordinates
    // come back from their saved copies, display bits follow the names, the
    // cells are flagged again.
    void replaceSurveyWells(const WellStates& edited);
    // Renames the survey well at the 0-based index in the list and in the
    // grid's survey-well names.
    void renameSurveyWell(int index, const std::string& name);
    // Emitted when the names of the survey wells changed (the well dialogs
    // and the 3D sidebar refill their lists).
    boost::signals2::signal<void()> surveyWellNamesChanged;

    // Bits or-ed into the flags of every node the record creates.
    int nodeOrigin = 3;
    // Cleared when the grid is too large for K sums, K averages and
    // comparison blanking.
    bool largeGridFeatures = true;
    // The message about an excessive number of subgrids was shown.
    bool subgridWarningShown = false;
    // The outside-points warning may still be shown during an addition of
    // survey wells.
    bool surveyWarningPending = true;
    // Non-neighbour connections were read.
    int hasNncData = 0;
    // The grid can be drawn in the 3D grid plot (every grid type so far).
    bool threeD = true;
    // Set while the grid holds no geometry.
    int geometryReleased = 1;
    // The porosity view shows matrix minus fracture.
    bool porosityCombined = false;

    // --- non-neighbour connection values -----------------------------------
    NncPropertyRecord nncProperties;

private:
    std::shared_ptr<WellNodes> createWellByCoordinates(const WellDefinition& definition);
    std::shared_ptr<WellNodes> createWellByCells(const WellDefinition& definition);

    OpGrid& grid;
    std::int64_t serial;
    GridZoneLink zoneLink;
    std::shared_ptr<WellStates> surveyWells = WellStates::create();
    std::map<std::string, std::shared_ptr<WellNodes>> savedWells;
};

} // namespace vantrexzq
