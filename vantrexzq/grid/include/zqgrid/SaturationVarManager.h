#pragma once
// The phase saturation names of a grid and the one saturation it computes
// when the case lacks it: 1 minus the saturations that are present. The grid
// type sets the names and the mode while it reads a case; the end of the load
// prepares the manager, and the value loads ask it for the computed values.
// Main thread.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class OpGrid;

class ZQGRID_EXPORT SaturationVarManager {
public:
    SaturationVarManager() = default;
    virtual ~SaturationVarManager();

    void setNames(const std::string& oil, const std::string& water, const std::string& gas,
                  const std::string& fourth);
    // 0 oil, 1 water, 2 gas, 3 oil and water, 4 oil and gas, 5 gas and
    // water, 6 oil, water and gas, 7 oil, water and the fourth; any other
    // mode has no candidates.
    void setMode(int mode) { saturationMode = mode; }
    int getMode() const { return saturationMode; }

    const std::string& getOilName() const { return oilSaturationName; }
    const std::string& getWaterName() const { return waterSaturationName; }
    const std::string& getGasName() const { return gasSaturationName; }
    const std::string& getFourthName() const { return fourthSaturationName; }
    const std::string& getComputedName() const { return computedSaturationName; }
    const std::vector<std::int64_t>& getIndices() const { return saturationIndices; }

    // Exactly one of the four names (an empty name counts while one is empty).
    bool isSaturationName(const std::string& name) const;
    // 2 oil, 3 water, 1 gas, 8 any other name.
    int getSaturationColour(const std::string& name) const;
    // The candidate names of the mode, in the mode's order.
    std::vector<std::string> candidateNames() const;

    // Finds the saturations among the grid's dynamic variable names; true
    // when exactly one candidate is missing, which becomes the computed one.
    bool prepare(const std::vector<std::string>& dynamicNames);
    // Every index at or above the position moves up by one.
    void shiftIndices(std::int64_t position);

    // The computed saturation of every cell of a geometry at a 0-based step:
    // 1 minus the saturations the grid type can read, kept within 0 and 1.
    // values is sized by the caller; returns the result of the last read (0
    // without saturations to subtract).
    int computeValues(OpGrid& grid, int step, int geometry, int porosity, std::vector<float>& values) const;
    // The same for one cell, read through the grid type's single-cell reader.
    float computeCellValue(OpGrid& grid, int step, int geometry, int i, int j, int k, int porosity) const;

    // The engine numbers of the oil, water and gas names (each written when
    // found); true when all three were found. Takes the engine lock.
    bool findSaturationVariables(int& oil, int& water, int& gas) const;

private:
    std::string oilSaturationName;
    std::string waterSaturationName;
    std::string gasSaturationName;
    std::string fourthSaturationName;
    std::string computedSaturationName;
    std::vector<std::int64_t> saturationIndices;
    std::int32_t saturationMode = 6;
};

} // namespace vantrexzq
