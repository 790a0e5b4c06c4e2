#include <zqgrid/GridLoaderFactory.h>

#include <zqgrid/GenericGrid.h>
#include <zqgrid/GrdeclGrid.h>
#include <zqgrid/GridFileKinds.h>
#include <zqgrid/OpGrid.h>

namespace vantrexzq {

GridLoaderFactory::GridLoaderFactory() = default;

GridLoaderFactory::~GridLoaderFactory() = default;

void GridLoaderFactory::registerGridType(int kind, GridMaker maker)
{
    if (maker)
        m_makers[kind] = std::move(maker);
    else
        m_makers.erase(kind);
}

bool GridLoaderFactory::hasGridType(int kind) const
{
    return m_makers.count(kind) != 0;
}

int GridLoaderFactory::getGridFileType(const std::string& path, int& eclipseRole) const
{
    return vantrexzq::getGridFileType(path, eclipseRole);
}

std::unique_ptr<OpGrid> GridLoaderFactory::createGrid(int kind) const
{
    const auto found = m_makers.find(kind);
    if (found == m_makers.end())
        return nullptr;
    std::unique_ptr<OpGrid> grid = found->second();
    if (grid)
        grid->setGridKind(kind);
    return grid;
}

std::unique_ptr<OpGrid> GridLoaderFactory::createGridForPath(const std::string& path, int& kind) const
{
    int role = EclipseRoleNone;
    kind = getGridFileType(path, role);
    return createGrid(kind);
}

void registerGridLibraryTypes(GridLoaderFactory& factory)
{
    factory.registerGridType(GridFileGeneric, [] { return std::make_unique<GenericGrid>(); });
    factory.registerGridType(GridFileGrdecl, [] { return std::make_unique<GrdeclGrid>(); });
}

} // namespace vantrexzq
