#pragma once
// The settings of the grid data controller that the grid model reads, each
// with the controller's default.

#include <array>
#include <string>
#include <vector>

namespace vantrexzq {

// How an existing grid cache is treated; set by the grid loading dialog.
struct PreprocessSettings {
    // 1 use the existing cache and its settings, 2 rebuild it when its
    // settings differ, 3 always rebuild it.
    int mode = 1;
    // VIP grids: cells are inactive where the variable compares with the
    // threshold (1 equal to, 2 less than, 3 greater than).
    std::string inactiveVariable = "KID";
    int inactiveComparison = 2;
    double inactiveThreshold = 0.0;
};

// The transform the controller applies to the next grid it loads; the grid
// state file reads it before the grid is finished. Every load attempt sets
// it back to these values.
struct PendingGridTransform {
    double offsetX = 0.0;
    double offsetY = 0.0;
    double offsetZ = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double scaleZ = 1.0;
    // Degrees.
    double rotation = 0.0;
    // 1 Z is depth, 2 Z is elevation, 3 not set.
    int orientation = 3;
    double thickening = 1.0;
    // The user's vertical exaggeration, applied clamped to 0..100; 0 none.
    double userZScale = 0.0;
    // 2 read from a grid state file; 3 skips the state-file pre-read.
    int source = 2;
};

// Display switches of the grid plots.
struct GridDisplaySettings {
    // Picked cells stay hidden.
    bool cellBlanking = false;
    // Plane changes also move the parent grids.
    bool moveParents = false;
    bool globalRange = false;
    // The three layer displays, the layer sum first.
    std::array<bool, 3> layerDisplay{};
    // 11 with the third layer display on selects the fixed contour range.
    int plotMode = 0;
    // 1 to 8: 1 Y-Z, 2 X-Z, 3 X-Y, 4 to 6 the I, J, K index views, 7 and 8
    // the angle-Z and radius-Z views of radial grids.
    int view = 3;
    // IJK blanking shows the outside of the windows (one flag for all grids).
    bool invertIjkBlanking = false;
    // Bit 7: zones of kinds 5 and 8 join the distribution plots.
    unsigned plotFlags = 0;
};

// Comparisons and deltas.
struct DeltaSettings {
    // Data sets are compared.
    bool compareOn = false;
    bool timeDelta = false;
    bool gridDelta = false;
    // 1 and 2 difference ranges, 3 and 4 relative ranges, 5.
    int deltaKind = 1;
    bool absoluteDelta = false;
    // While set, the engine data set holds a delta copy of the grid
    // variables after the ordinary ones.
    std::array<bool, 2> deltaDisplay{};
};

// The grid frames of the plot.
struct GridFrameLayout {
    int frameCount = 1;
    std::string currentVariable;
    // The plotted variable of grid frames 1 ... frameCount.
    std::vector<std::string> frameVariables;
};

// The probed cell of the cell plots.
struct QuickCellSelection {
    int geometry = 0;
    int i = 0;
    int j = 0;
    int k = 0;
    int porosity = 1;
    bool delta = false;
};

// Column statistics of the plots (K sums and K averages).
struct ColumnStatisticSettings {
    std::array<bool, 2> kSum{};
    bool kAverage = false;
    // 1 arithmetic, 2 geometric, 3 harmonic.
    int averageType = 1;
    bool weighted = false;
    std::string weightVariable;
};

struct ValueBlankingCondition {
    bool on = false;
    // Engine variable numbers.
    int variableA = 0;
    int variableB = 0;
};

struct ValueBlankingSettings {
    bool on = false;
    // The eighth condition is "BLANK" with relative operator 3; the
    // arbitrary slices switch it.
    std::array<ValueBlankingCondition, 8> conditions{};
    // Its three low bits say which other blanking marks are in force.
    unsigned char mode = 0;
    // Handed to the arbitrary-slice builder.
    bool sliceFlag = false;
};

// Drawing arbitrary slices.
struct SliceSettings {
    // 0 "Chain", 1 "Radial", 2 "Pairs".
    int drawingMode = 0;
    bool clip = false;
    bool flood = false;
};

// When the value blanking may use the companion variables: an option for
// comparisons (taken when both comparison flags are set and a comparison
// data set exists) and one for plain plots; 0 allows them.
struct CompanionUseSettings {
    std::array<bool, 2> compareFlags{};
    int compareOption = 1;
    bool plainFlag = false;
    int plainOption = 1;
};

// The state of the controller's derived maps.
struct DerivedMapState {
    bool on = false;
    std::array<bool, 6> active{};
};

} // namespace vantrexzq
