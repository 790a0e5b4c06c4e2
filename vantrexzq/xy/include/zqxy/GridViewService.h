#pragma once
// What the XY side asks of the grid data controller: the current grid's
// shape for matrix/fracture rows, the grid view's time step, well states
// and quick cell, its bubble and stamp plot switches, and the data of the
// well-path plot. The grid controller implements it and registers it with
// Service<XYGridViewInterface>; without one there is no current grid.

#include <zqxy/zqxy_export.h>

#include <vxsdkbase/VexTypes.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vantrexzq {

// One connection of a well, as the well-path plot reads it.
struct WellPathConnection {
    int partFlags = 0; // bit 1 matrix, bit 2 fracture
    VexEntIndex_t matrixZone = 0;
    VexEntIndex_t fractureZone = 0;
    // The cell's point in the zone of each part (0: none).
    LgIndex_t matrixCell = 0;
    LgIndex_t fractureCell = 0;
    double centroidX = 0.0;
    double centroidY = 0.0;
    double centroidZ = 0.0;
};

struct WellPathGridData {
    bool dualPorosity = false;
    // 1 matrix, 2 fracture, 3 both (already resolved from the plot settings).
    int shownPart = 1;
    // The connections of the well's record in order (the first included).
    std::vector<WellPathConnection> connections;
    // The grid's stored value range (state values "Min" and "Max").
    double storedMin = 0.0;
    double storedMax = 1.0;
};

class ZQXY_EXPORT XYGridViewInterface {
public:
    static constexpr const char* serviceName = "The grid data controller";
    virtual ~XYGridViewInterface();

    // The current grid: whether there is one, the count of the first element
    // of its element list and its display flag.
    virtual bool hasCurrentGrid() const = 0;
    virtual int currentGridFirstElementCount() const = 0;
    virtual bool currentGridDisplayFlag() const = 0;
    // Time and date of the grid view's current step (0 and 2415021 when there
    // is no active grid or the step is out of range).
    virtual void currentStepTimeAndDate(double& time, double& date) const = 0;
    // The state type of the named well at the current step (1 producer, 2-4
    // injectors); none when the well is absent or has no state there.
    virtual std::optional<int> wellStateType(const std::string& well) const = 0;
    virtual std::array<int, 5> quickCellId() const = 0;
    virtual void setQuickCellId(const std::array<int, 5>& id) = 0;
    virtual bool showsStampPlots() const = 0;
    virtual void setShowBubbles(bool on, bool redraw) = 0;
    virtual void setShowStamps(bool on, bool redraw) = 0;
    // The active grid's well-path data of the well at its current step;
    // false when the well does not exist there.
    virtual bool wellPathData(const std::string& well, WellPathGridData& data) = 0;
};

// The registered controller, or null.
ZQXY_EXPORT XYGridViewInterface* xyGridView();

} // namespace vantrexzq
