#pragma once
// Eclipse runs opened as grids in the tests: through a factory with the
// Eclipse grid type registered, as the program opens them.

#include "EclipseRunFixture.h"

#include <zqgridreaders/EclipseGrid.h>

#include <zqgrid/GridLoaderFactory.h>

#include <memory>
#include <string>
#include <vector>

namespace zqgridreaderstest {

// The grid of the file named in the folder, loaded with the further files
// (names in the folder); result gets the load's code. Never null.
inline std::unique_ptr<vantrexzq::OpGrid> openRun(const TempFolder& folder, const std::string& name,
                                                  const std::vector<std::string>& files, int& result,
                                                  int mergeMode = 1)
{
    vantrexzq::GridLoaderFactory factory;
    vantrexzq::registerEclipseGridTypes(factory);
    int kind = -1;
    std::unique_ptr<vantrexzq::OpGrid> grid = factory.createGridForPath(folder.file(name), kind);
    if (!grid)
        grid = factory.createGrid(1);
    std::vector<std::string> paths;
    for (const std::string& file : files)
        paths.push_back(folder.file(file));
    vantrexzq::GridLoadOptions options(folder.file(name), paths);
    options.cornerPointMode = mergeMode;
    result = grid->loadGrid(options);
    return grid;
}

inline vantrexzq::EclipseGrid& eclipseOf(vantrexzq::OpGrid& grid)
{
    return dynamic_cast<vantrexzq::EclipseGrid&>(grid);
}

} // namespace zqgridreaderstest
