// Saturation names and the computed saturation.
#include <zqgrid/SaturationVarManager.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

SaturationVarManager::~SaturationVarManager() = default;

void SaturationVarManager::setNames(const std::string& oil, const std::string& water, const std::string& gas,
                                    const std::string& fourth)
{
    oilSaturationName = oil;
    waterSaturationName = water;
    gasSaturationName = gas;
    fourthSaturationName = fourth;
}

bool SaturationVarManager::isSaturationName(const std::string& name) const
{
    return name == oilSaturationName || name == waterSaturationName || name == gasSaturationName
        || name == fourthSaturationName;
}

int SaturationVarManager::getSaturationColour(const std::string& name) const
{
    if (name == oilSaturationName)
        return 2;
    if (name == waterSaturationName)
        return 3;
    if (name == gasSaturationName)
        return 1;
    return 8;
}

std::vector<std::string> SaturationVarManager::candidateNames() const
{
    const std::string& oil = oilSaturationName;
    const std::string& water = waterSaturationName;
    const std::string& gas = gasSaturationName;
    switch (saturationMode) {
    case 0:
        return {oil};
    case 1:
        return {water};
    case 2:
        return {gas};
    case 3:
        return {oil, water};
    case 4:
        return {oil, gas};
    case 5:
        return {gas, water};
    case 6:
        return {oil, water, gas};
    case 7:
        return {oil, water, fourthSaturationName};
    default:
        return {};
    }
}

bool SaturationVarManager::prepare(const std::vector<std::string>& dynamicNames)
{
    computedSaturationName.clear();
    saturationIndices.clear();
    std::vector<std::string> candidates = candidateNames();
    for (std::size_t i = 0; i < dynamicNames.size() && !candidates.empty(); ++i) {
        const auto found = std::find(candidates.begin(), candidates.end(), dynamicNames[i]);
        if (found != candidates.end()) {
            saturationIndices.push_back(static_cast<std::int64_t>(i));
            candidates.erase(found);
        }
    }
    if (candidates.size() == 1)
        computedSaturationName = candidates.front();
    return !computedSaturationName.empty();
}

void SaturationVarManager::shiftIndices(std::int64_t position)
{
    for (std::int64_t& index : saturationIndices)
        if (index >= position)
            ++index;
}

int SaturationVarManager::computeValues(OpGrid& grid, int step, int geometry, int porosity,
                                        std::vector<float>& values) const
{
    std::fill(values.begin(), values.end(), 1.0f);
    int result = 0;
    std::vector<float> read;
    for (const std::int64_t index : saturationIndices) {
        read.assign(values.size(), 0.0f);
        result = grid.readDynamicValues(step, geometry, grid.getDynamicVariableSourceIndex(static_cast<int>(index)),
                                        porosity, read);
        if (result > 0) {
            const std::size_t n = std::min(values.size(), read.size());
            for (std::size_t v = 0; v < n; ++v)
                values[v] -= read[v];
        }
    }
    // Saturations that do not add up exactly must not show a negative (or
    // above one) computed phase.
    for (float& value : values)
        value = std::clamp(value, 0.0f, 1.0f);
    return result;
}

float SaturationVarManager::computeCellValue(OpGrid& grid, int step, int geometry, int i, int j, int k,
                                             int porosity) const
{
    float value = 1.0f;
    for (const std::int64_t index : saturationIndices)
        value -= grid.getCellValue(step, geometry, i, j, k,
                                   grid.getDynamicVariableSourceIndex(static_cast<int>(index)), porosity);
    return std::clamp(value, 0.0f, 1.0f);
}

bool SaturationVarManager::findSaturationVariables(int& oil, int& water, int& gas) const
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return false;
    int found = 0;
    const std::pair<const std::string*, int*> lookups[] = {
        {&oilSaturationName, &oil}, {&waterSaturationName, &water}, {&gasSaturationName, &gas}};
    for (const auto& [name, out] : lookups) {
        const VexEntIndex_t variable = VexUtilVarGetNumByName(name->c_str());
        if (variable > 0) {
            *out = static_cast<int>(variable);
            ++found;
        }
    }
    return found == 3;
}

} // namespace vantrexzq
