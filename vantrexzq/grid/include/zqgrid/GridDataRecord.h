#pragma once
// The per-grid bookkeeping record every grid owns: its creation number and
// the flags other grid operations keep in it. The survey wells and the
// non-neighbour-connection properties join it with the code that uses them.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class OpGrid;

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

class ZQGRID_EXPORT GridDataRecord {
public:
    // Takes the next creation number of the process.
    explicit GridDataRecord(OpGrid& grid);

    GridDataRecord(const GridDataRecord&) = delete;
    GridDataRecord& operator=(const GridDataRecord&) = delete;

    OpGrid& getGrid() const { return grid; }
    std::int64_t getSerial() const { return serial; }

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
    // Set while the grid holds no geometry.
    int geometryReleased = 1;
    // The porosity view shows matrix minus fracture.
    bool porosityCombined = false;

    // --- non-neighbour connection values -----------------------------------
    NncPropertyRecord nncProperties;

private:
    OpGrid& grid;
    std::int64_t serial;
};

} // namespace vantrexzq
