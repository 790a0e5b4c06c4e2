#pragma once
// The grid factory: the kind of a grid file (GridFileKinds.h) and a new,
// empty grid of each kind that has a grid type. Grid types register a maker
// for their kinds; the program puts one factory together where every grid
// library is linked and hands it to the grid data controller.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/GridFactoryInterface.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vantrexzq {

class ZQGRID_EXPORT GridLoaderFactory : public GridFactoryInterface {
public:
    using GridMaker = std::function<std::unique_ptr<OpGrid>()>;

    GridLoaderFactory();
    ~GridLoaderFactory() override;

    // Replaces the maker of the kind (an empty maker removes it).
    void registerGridType(int kind, GridMaker maker);
    bool hasGridType(int kind) const;

    // getGridFileType of GridFileKinds.h.
    int getGridFileType(const std::string& path, int& eclipseRole) const override;
    // A new grid of the kind, its kind set; null for a kind without a maker.
    std::unique_ptr<OpGrid> createGrid(int kind) const override;
    // The grid for the path's kind, which goes to kind.
    std::unique_ptr<OpGrid> createGridForPath(const std::string& path, int& kind) const;

private:
    std::map<int, GridMaker> m_makers;
};

// Registers the grid types of this library: the generic grid (kind 9) and
// the GRDECL grid (kind 13).
ZQGRID_EXPORT void registerGridLibraryTypes(GridLoaderFactory& factory);

} // namespace vantrexzq
