#pragma once
// The record of one spatial property: its names, unit, dimensionality,
// storage, value range, conversion to output units and time steps.

#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace SR3Core {

enum class SpatialPropertyType : int32_t { Stored = 0, Grid = 1, Formula = 2 };

struct SR3ACCESS_EXPORT SpatialProperty {
    static constexpr double emptyMinimum = 3.4028234663852886e+38;
    static constexpr double emptyMaximum = -3.4028234663852886e+38;

    SpatialProperty() = default;
    SpatialProperty(std::string keyword, std::string name);
    virtual ~SpatialProperty();
    SpatialProperty(const SpatialProperty&) = default;
    SpatialProperty& operator=(const SpatialProperty&) = default;

    // Appends, sorts ascending and removes repeats.
    void addTimesteps(const std::vector<uint32_t>& steps);
    // The sorted union with a sorted list.
    void mergeTimesteps(const std::vector<uint32_t>& steps);

    std::string keyword;
    std::string name;
    std::string unitString;
    std::vector<int8_t> dimensionalities;
    SpatialPropertyType type = SpatialPropertyType::Stored;
    int32_t dataType = 0; // 0 real values on file, 1 integer values
    int32_t packing = 0;  // 1 spatial, 2 packed, 3 complete, 0 none
    double minimum = emptyMinimum;
    double maximum = emptyMaximum;
    double secondMinimum = emptyMinimum;
    double secondMaximum = emptyMaximum;
    double gain = 1.0;
    double offset = 0.0;
    std::vector<uint32_t> timesteps;
    uint8_t colorScale[2] = {0, 0};
    bool stored = true;
    std::vector<std::string> formulaParameters;
    int32_t formulaNumber = 0;
};

} // namespace SR3Core
