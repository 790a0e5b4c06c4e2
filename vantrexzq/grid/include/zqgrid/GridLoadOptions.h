#pragma once
// The request the grid data controller (or the preprocessor) hands to a
// grid type's load.

#include <string>
#include <utility>
#include <vector>

namespace vantrexzq {

struct GridLoadOptions {
    GridLoadOptions(std::string gridPath, std::vector<std::string> furtherFiles)
        : path(std::move(gridPath)), files(std::move(furtherFiles))
    {
    }

    // The grid file.
    std::string path;
    // Further files of the data set: solution files, companions, the VDB
    // case, the RESQML parts.
    std::vector<std::string> files;
    // The grid already holds its geometry: only the further files are
    // attached.
    bool reload = false;
    // The second pass of a grid delta build.
    bool deltaPass = false;
    // The node merge mode of the grid cache (1, 2 or 3).
    int cornerPointMode = 1;
    // Node coincidence tolerances of the geometry writer.
    double xyTolerance = 0.05;
    double zTolerance = 0.05;
    // VIP grids: cells are inactive where the variable compares with the
    // value (1 equal to, 2 less than, 3 greater than).
    int inactiveCellCondition = 2;
    double inactiveCellValue = 0.0;
    std::string inactiveCellVariable = "KID";
    // Unit handling of the readers; the controller passes the user's
    // choice, the preprocessor 1.
    int unitsOption = 1;
};

} // namespace vantrexzq
