// Reading and writing the values of engine zone variables whatever their
// field data type: writes convert to the type (integers truncated, a NaN
// integer 0, a bit set for 1 or more); reads give floats. Value positions
// count from 1. The caller holds the engine lock.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <vector>

namespace vantrexzq {
namespace zonevalues {

// count values from the position first; false without a reference.
bool write(FieldData_s* ref, const float* values, LgIndex_t count, LgIndex_t first = 1);
bool write(FieldData_s* ref, const double* values, LgIndex_t count, LgIndex_t first = 1);
bool write(FieldData_s* ref, const std::int32_t* values, LgIndex_t count, LgIndex_t first = 1);
// The variable's values of the zone (writable reference); false when the
// engine gives none.
bool writeZone(VexEntIndex_t zone, VexEntIndex_t variable, const std::vector<float>& values);
bool writeZone(VexEntIndex_t zone, VexEntIndex_t variable, const std::vector<double>& values);
bool writeZone(VexEntIndex_t zone, VexEntIndex_t variable, const std::vector<std::int32_t>& values);
// All values of the reference as floats; empty without one.
std::vector<float> read(const FieldData_s* ref);
std::vector<float> readZone(VexEntIndex_t zone, VexEntIndex_t variable);
// The set of one zone and the notice that the zone's node map changed (4)
// or that zones were added (3).
void announce(StateChange_e change, const std::vector<int>& zones);

} // namespace zonevalues
} // namespace vantrexzq
