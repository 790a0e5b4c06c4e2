#pragma once
// The 22 dimensionalities and the built-in list of 111 units with the gain and
// offset that bring a value in each unit to the first unit of its
// dimensionality (base value = value x gain + offset).

#include <sr3access/sr3access_export.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace SR3Core {

// One unit of the built-in list; its memory layout (32 bytes) is also the
// record of the file's "UnitConversionTable".
struct BuiltinUnit {
    int8_t dimensionality;
    char name[10];
    double gain;
    double offset;
};
static_assert(sizeof(BuiltinUnit) == 32);

inline constexpr int dimensionalityCount = 22;

SR3ACCESS_EXPORT const BuiltinUnit* builtinUnits();
SR3ACCESS_EXPORT size_t builtinUnitCount();
// "Time" for 1 up to "Diffusion/Dispersion Coeff." for 22; empty for any other code.
SR3ACCESS_EXPORT std::string getDimensionalityName(int code);

} // namespace SR3Core
