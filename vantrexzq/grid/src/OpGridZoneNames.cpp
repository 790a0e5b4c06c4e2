// Geometries found from zone and grid names ("MATRX:" / "FRACT:" prefixes,
// "_INACT" suffix), and the inactive-cell display switch.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>

#include <zqcorebase/StringUtils.h>

namespace vantrexzq {

namespace {

constexpr const char* kInactiveSuffix = "_INACT";
constexpr const char* kMatrixPrefix = "MATRX:";
constexpr const char* kFracturePrefix = "FRACT:";

// Cuts an "_INACT" that starts at or before the sixth character from the
// end; true when there was one.
bool cutInactiveSuffix(std::string& name)
{
    if (name.size() < 6)
        return false;
    const std::size_t at = name.rfind(kInactiveSuffix, name.size() - 6);
    if (at == std::string::npos)
        return false;
    name.erase(at);
    return true;
}

} // namespace

GridGeometry* OpGrid::findGeometryByName(const std::string& name, int& index, bool inactive)
{
    index = -1;
    const std::string trimmed = trimmedCopy(name, " \t\r\n");
    for (const std::vector<std::string>* names : {&geometryNames, &geometryAliases})
        for (std::size_t k = 0; k < names->size(); ++k)
            if ((*names)[k] == trimmed) {
                index = static_cast<int>(k);
                return getGeometry(index, inactive);
            }
    return nullptr;
}

GridGeometry* OpGrid::findInactiveZone(const std::string& zoneName, int mode, int& index, int& porosityKind,
                                       bool& isInactive)
{
    porosityKind = 1;
    std::string name = zoneName;
    isInactive = cutInactiveSuffix(name);
    index = -1;
    if ((isInactive && mode <= 1) || (!isInactive && mode == 2))
        return nullptr;
    if (startsWith(name, kMatrixPrefix)) {
        porosityKind = 1;
        name.erase(0, 6);
    } else if (startsWith(name, kFracturePrefix)) {
        porosityKind = 2;
        name.erase(0, 6);
    }
    return findGeometryByName(name, index, isInactive);
}

GridGeometry* OpGrid::findZoneGeometry(const std::string& zoneName, int& index)
{
    int porosityKind = 1;
    bool isInactive = false;
    return findInactiveZone(zoneName, 1, index, porosityKind, isInactive);
}

GridGeometry* OpGrid::findMatrixZone(const std::string& zoneName, int& index)
{
    std::string name = zoneName;
    const bool isInactive = cutInactiveSuffix(name);
    index = -1;
    if (name.size() < 6 || !startsWith(name, kMatrixPrefix))
        return nullptr;
    return findGeometryByName(name.substr(6), index, isInactive);
}

bool OpGrid::setShowInactive(bool show)
{
    const std::uint8_t value = inactiveLoaded && show ? 1 : 0;
    const bool changed = value != showInactive;
    showInactive = value;
    return changed;
}

bool OpGrid::hasInactiveCells() const
{
    if (gridKind == 3)
        return false;
    for (int g = 0; g < geometryCount; ++g) {
        // A cache may hold the active cells only: slots of the geometry
        // without an active (matrix) cell are inactive cells too.
        const GridGeometry* geometry = getGeometry(g);
        if (geometry
            && (geometry->getCellCount() != geometry->getActiveCellCount()
                || geometry->getMatrixCellCount() < geometry->getCellSlotCount()))
            return true;
    }
    return false;
}

} // namespace vantrexzq
