#include <zqgrid/FaultData.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <algorithm>

namespace vantrexzq {

std::uint16_t faceCodeOfIndex(int faceIndex)
{
    static const std::uint16_t codes[7] = {8, 16, 32, 1, 2, 4, 64};
    return faceIndex >= 0 && faceIndex < 7 ? codes[faceIndex] : 0;
}

Fault::~Fault() = default;

void Fault::addFace(std::int32_t cellIndex, int faceIndex)
{
    faces.push_back(FaultFace{cellIndex, faceCodeOfIndex(faceIndex)});
}

bool Fault::getFace(int n, std::int32_t& cellIndex, std::int16_t& faceCode) const
{
    if (n < 0 || n >= getFaceCount())
        return false;
    cellIndex = faces[static_cast<std::size_t>(n)].cellIndex;
    faceCode = static_cast<std::int16_t>(faces[static_cast<std::size_t>(n)].faceCode);
    return true;
}

Faults::~Faults() = default;

std::shared_ptr<Fault> Faults::findOrCreate(std::int32_t id)
{
    for (std::size_t n = 0; n < faultIds.size(); ++n)
        if (faultIds[n] == id && faults[n])
            return faults[n];
    faults.push_back(std::make_shared<Fault>(id));
    faultIds.push_back(id);
    return faults.back();
}

std::shared_ptr<Fault> Faults::find(std::int32_t id) const
{
    for (std::size_t n = 0; n < faultIds.size(); ++n)
        if (faultIds[n] == id)
            return faults[n];
    return nullptr;
}

bool Faults::addFace(std::int32_t id, std::int32_t i, std::int32_t j, std::int32_t k, int faceIndex)
{
    if (!geometry)
        return false;
    const std::int32_t ni = geometry->getDimension(1);
    const std::int32_t nj = geometry->getDimension(2);
    const std::int32_t nk = geometry->getDimension(3);
    if (i < 1 || i > ni || j < 1 || j > nj || k < 1 || k > nk)
        return false;
    const std::int64_t cell = (i - 1) + static_cast<std::int64_t>(ni) * (j - 1)
                              + static_cast<std::int64_t>(ni) * nj * (k - 1);
    findOrCreate(id)->addFace(static_cast<std::int32_t>(cell), faceIndex);
    return true;
}

FaultData::FaultData(OpGrid& owner) : grid(owner)
{
    for (int g = 0; g < grid.getGeometryCount(); ++g)
        faultsByGeometry.push_back(std::make_unique<Faults>(grid.getGeometry(g)));
}

FaultData::~FaultData() = default;

int FaultData::findFault(const std::string& name)
{
    if (name == lastName)
        return lastIndex;
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end())
        return -1;
    lastName = name;
    lastIndex = static_cast<int>(it - names.begin());
    return lastIndex;
}

int FaultData::addFault(const std::string& name)
{
    const int found = findFault(name);
    if (found >= 0)
        return found;
    names.push_back(name);
    active.push_back(true);
    lastName = name;
    lastIndex = static_cast<int>(names.size()) - 1;
    return lastIndex;
}

bool FaultData::isFaultActive(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < active.size() && active[static_cast<std::size_t>(index)];
}

int FaultData::getActiveFaultIds(std::vector<int>& ids) const
{
    ids.clear();
    for (std::size_t n = 0; n < active.size(); ++n)
        if (active[n])
            ids.push_back(static_cast<int>(n) + 1);
    return static_cast<int>(ids.size());
}

int FaultData::getActiveFaultNames(std::vector<std::string>& out) const
{
    out.clear();
    for (std::size_t n = 0; n < active.size() && n < names.size(); ++n)
        if (active[n])
            out.push_back(names[n]);
    return static_cast<int>(out.size());
}

int FaultData::activateFaults(const std::vector<std::string>& faultNames)
{
    std::fill(active.begin(), active.end(), false);
    int found = 0;
    for (const std::string& name : faultNames) {
        const int index = findFault(name);
        if (index >= 0 && static_cast<std::size_t>(index) < active.size()) {
            active[static_cast<std::size_t>(index)] = true;
            ++found;
        }
    }
    return found;
}

bool FaultData::addFaultFace(int faultIndex, std::int32_t i, std::int32_t j, std::int32_t k, int faceIndex,
                             int geometryIndex)
{
    Faults* faults = getFaults(geometryIndex);
    return faults && faults->addFace(faultIndex, i, j, k, faceIndex);
}

Faults* FaultData::getFaults(int geometryIndex) const
{
    return geometryIndex >= 0 && static_cast<std::size_t>(geometryIndex) < faultsByGeometry.size()
               ? faultsByGeometry[static_cast<std::size_t>(geometryIndex)].get()
               : nullptr;
}

} // namespace vantrexzq
