#pragma once
// The well-path plot that follows the grid view: the grid's contour variable
// in every cell a well is connected to, against the cell's depth (plot type
// 1) or the distance travelled along the connections (other types). The
// grid data come through the grid view service (XYGridViewInterface).

#include <zqxy/zqxy_export.h>

#include <zqxy/GridViewService.h>

#include <string>
#include <vector>

namespace vantrexzq {

struct WellPathPoint {
    double value = 0.0;
    double position = 0.0;
};

// The entry: messages go to the quick-plot frame ("Well \"<name>\" does not
// exist at this timestep", "Internal error: Unable to create this plot").
ZQXY_EXPORT void plotWellPath(const std::string& well, int plotType);
// The contour variable's value and the depth or distance of each used
// connection (part 3: flags exactly 3; else flags holding the part's bit);
// false when the contour variable cannot be read or nothing was used.
ZQXY_EXPORT bool collectWellPathValues(const std::vector<WellPathConnection>& connections, int part, int plotType,
                                       std::vector<WellPathPoint>& points, std::string& variableName);
// The data set "Well Path", its zone and line map and the frame layout;
// true without points (nothing drawn).
ZQXY_EXPORT bool createWellPathPlot(const std::string& title, int plotType, const std::string& variableName,
                                    const std::vector<WellPathPoint>& points, bool fractureGrid, double storedMin,
                                    double storedMax);

// The grid part whose cell values a value array holds.
struct CellValueLayout {
    int ni = 0;
    int nj = 0;
    int cells = 0;              // N, the cells of the part
    bool dualPorosity = false;
    int activeCells = 0;        // values of the active cells
    int fractureActiveStart = 0; // where the fracture part's active values begin
};
// The 1-based position of cell (i, j, k) of a part (2: fracture) in an array
// of valueCount cell values: i + (j-1) NI + (k-1) NI NJ (plus N for the
// fracture part) for one value per cell, the active number (plus the
// fracture start) for one value per active cell, 0 otherwise.
ZQXY_EXPORT int cellValueIndex(const CellValueLayout& layout, int valueCount, int i, int j, int k, int part,
                               int activeNumber);

} // namespace vantrexzq
