// The geometry list of a grid: the main grid and its refinements, their
// names and bits, and the refinement plane maps.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/LgrDefinition.h>

#include <zqcorebase/StringUtils.h>

#include <stdexcept>

namespace vantrexzq {

namespace {

constexpr const char* kNameBlanks = " \t\r\n";

} // namespace

OpGrid::LgrMap::~LgrMap() = default;

void OpGrid::LgrMap::clearActive()
{
    for (Entry& entry : entries)
        entry.active = false;
}

GridGeometry* OpGrid::getGeometry(int index) const
{
    if (index < 0 || index >= geometryCount)
        return nullptr;
    return geometries[index].get();
}

GridGeometry* OpGrid::getGeometry(int index, bool inactive) const
{
    if (!inactive)
        return getGeometry(index);
    if (index < 0 || index >= geometryCount || !inactiveLoaded
        || static_cast<std::size_t>(index) >= inactiveGeometries.size())
        return nullptr;
    return inactiveGeometries[index].get();
}

GridGeometry* OpGrid::getOrCreateGeometry(int index)
{
    if (index >= 0 && index < geometryCount)
        return geometries[index].get();
    if (index != geometryCount)
        return nullptr;
    return appendNamedGeometry(std::make_unique<GridGeometry>());
}

GridGeometry* OpGrid::getOrCreateGeometry(int index, const LgrDefinition& refinement)
{
    if (index >= 0 && index < geometryCount)
        return geometries[index].get();
    if (index != geometryCount)
        return nullptr;
    return appendNamedGeometry(std::make_unique<GridGeometry>(*this, refinement));
}

GridGeometry* OpGrid::appendNamedGeometry(std::unique_ptr<GridGeometry> geometry)
{
    const int index = geometryCount;
    geometry->setName(index == 0 ? std::string("GLOBAL") : "LGR" + std::to_string(index));
    GridGeometry* made = geometry.get();
    addGeometry(std::move(geometry));
    return made;
}

int OpGrid::addGeometry(std::unique_ptr<GridGeometry> geometry)
{
    const int index = geometryCount;
    ++geometryCount;
    if (geometryCount > geometryCapacity)
        growGeometryCapacity();
    geometry->setOwner(this);
    geometryNames.push_back(geometry->getName());
    geometryAliases.push_back(geometry->getName());
    geometries[index] = std::move(geometry);
    geometryEnabled[index] = true;
    return geometryCount;
}

void OpGrid::growGeometryCapacity()
{
    ++geometryCapacity;
    geometryEnabled.resize(geometryCapacity, false);
    geometrySelected.resize(geometryCapacity, false);
    geometries.resize(geometryCapacity);
    if (inactiveLoaded)
        inactiveGeometries.resize(geometryCapacity);
}

void OpGrid::setGeometryName(int index, const std::string& name)
{
    if (index < 0 || static_cast<std::size_t>(index) >= geometryNames.size()
        || static_cast<std::size_t>(index) >= geometryAliases.size())
        throw std::out_of_range("no geometry name at this index");
    const std::string trimmed = trimmedCopy(name, kNameBlanks);
    geometryNames[index] = trimmed;
    geometryAliases[index] = trimmed;
    if (GridGeometry* geometry = getGeometry(index))
        geometry->setName(trimmed);
}

void OpGrid::setGeometryEnabled(int index, bool on)
{
    if (index >= 0 && index < geometryCapacity)
        geometryEnabled[index] = on;
}

bool OpGrid::isGeometryEnabled(int index) const
{
    if (index < 0 || index >= geometryCapacity)
        throw std::out_of_range("no geometry bit at this index");
    return geometryEnabled[index];
}

void OpGrid::setGeometrySelected(int index, bool on)
{
    if (index >= 0 && index < geometryCapacity)
        geometrySelected[index] = on;
}

bool OpGrid::isGeometrySelected(int index) const
{
    if (index < 0 || index >= geometryCapacity)
        throw std::out_of_range("no geometry bit at this index");
    return geometrySelected[index];
}

void OpGrid::clearGeometrySelection()
{
    for (int index = 0; index < geometryCount; ++index)
        geometrySelected[index] = false;
}

bool OpGrid::isMainGridParent() const
{
    const GridGeometry* main = getGeometry(0);
    return main && main->isParentGrid();
}

int OpGrid::findChildGrid(int n) const
{
    if (!isMainGridParent())
        return 0;
    const GridGeometry* main = getGeometry(0);
    int found = 0;
    for (int index = 1; index < geometryCount; ++index) {
        const GridGeometry* geometry = getGeometry(index);
        if (geometry && geometry->getParent() == main && ++found == n)
            return index;
    }
    return 0;
}

GridGeometry* OpGrid::findGeometryByName(const std::string& name)
{
    const std::string trimmed = trimmedCopy(name, kNameBlanks);
    for (const std::vector<std::string>* names : {&geometryNames, &geometryAliases})
        for (std::size_t index = 0; index < names->size(); ++index)
            if ((*names)[index] == trimmed)
                return getGeometry(static_cast<int>(index));
    return nullptr;
}

const WellStates& OpGrid::getRecordWellStates() const
{
    return dataRecord->getSurveyWells();
}

std::shared_ptr<OpGrid::LgrMap> OpGrid::getPlaneState(int direction) const
{
    return direction >= 0 && direction < 3 ? planeStates[direction] : nullptr;
}

} // namespace vantrexzq
