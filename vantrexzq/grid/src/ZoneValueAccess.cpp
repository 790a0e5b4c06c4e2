#include "ZoneValueAccess.h"

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace vantrexzq {
namespace zonevalues {

namespace {

template <typename T, typename S>
T toInteger(S value)
{
    const double v = static_cast<double>(value);
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(std::min(std::max(t, lo), hi));
}

template <typename T, typename S>
void writeAs(FieldData_s* ref, const S* values, LgIndex_t count, LgIndex_t first)
{
    std::vector<T> buffer(static_cast<std::size_t>(count));
    for (LgIndex_t n = 0; n < count; ++n) {
        if constexpr (std::is_floating_point_v<T>)
            buffer[static_cast<std::size_t>(n)] = static_cast<T>(values[n]);
        else
            buffer[static_cast<std::size_t>(n)] = toInteger<T>(values[n]);
    }
    VexUtilDataValueArraySetByRef(ref, first, count, buffer.data());
}

template <typename S>
bool writeValues(FieldData_s* ref, const S* values, LgIndex_t count, LgIndex_t first)
{
    if (!ref)
        return false;
    if (count <= 0)
        return true;
    switch (VexUtilDataValueGetRefType(ref)) {
    case FieldDataType_Float:
        if constexpr (std::is_same_v<S, float>)
            VexUtilDataValueArraySetByRef(ref, first, count, values);
        else
            writeAs<float>(ref, values, count, first);
        break;
    case FieldDataType_Double:
        writeAs<double>(ref, values, count, first);
        break;
    case FieldDataType_Int32:
        writeAs<std::int32_t>(ref, values, count, first);
        break;
    case FieldDataType_Int16:
        writeAs<std::int16_t>(ref, values, count, first);
        break;
    case FieldDataType_Byte:
        writeAs<std::uint8_t>(ref, values, count, first);
        break;
    case FieldDataType_Bit:
        for (LgIndex_t n = 0; n < count; ++n)
            VexUtilDataValueSetByRef(ref, first + n, static_cast<double>(values[n]) >= 1.0 ? 1.0 : 0.0);
        break;
    default:
        return false;
    }
    return true;
}

template <typename S>
bool writeZoneValues(VexEntIndex_t zone, VexEntIndex_t variable, const std::vector<S>& values)
{
    FieldData_s* ref = VexUtilDataValueGetWritableNativeRef(zone, variable);
    if (!ref)
        return false;
    const LgIndex_t count = std::min<LgIndex_t>(VexUtilDataValueGetCountByRef(ref), static_cast<LgIndex_t>(values.size()));
    return writeValues(ref, values.data(), count, 1);
}

} // namespace

bool write(FieldData_s* ref, const float* values, LgIndex_t count, LgIndex_t first)
{
    return writeValues(ref, values, count, first);
}

bool write(FieldData_s* ref, const double* values, LgIndex_t count, LgIndex_t first)
{
    return writeValues(ref, values, count, first);
}

bool write(FieldData_s* ref, const std::int32_t* values, LgIndex_t count, LgIndex_t first)
{
    return writeValues(ref, values, count, first);
}

bool writeZone(VexEntIndex_t zone, VexEntIndex_t variable, const std::vector<float>& values)
{
    return writeZoneValues(zone, variable, values);
}

bool writeZone(VexEntIndex_t zone, VexEntIndex_t variable, const std::vector<double>& values)
{
    return writeZoneValues(zone, variable, values);
}

bool writeZone(VexEntIndex_t zone, VexEntIndex_t variable, const std::vector<std::int32_t>& values)
{
    return writeZoneValues(zone, variable, values);
}

std::vector<float> read(const FieldData_s* ref)
{
    std::vector<float> values;
    if (!ref)
        return values;
    const LgIndex_t count = std::max<LgIndex_t>(VexUtilDataValueGetCountByRef(ref), 0);
    values.resize(static_cast<std::size_t>(count));
    if (count == 0)
        return values;
    if (VexUtilDataValueGetRefType(ref) == FieldDataType_Float) {
        VexUtilDataValueArrayGetByRef(ref, 1, count, values.data());
        return values;
    }
    if (VexUtilDataValueGetRefType(ref) == FieldDataType_Double) {
        std::vector<double> doubles(static_cast<std::size_t>(count));
        VexUtilDataValueArrayGetByRef(ref, 1, count, doubles.data());
        std::copy(doubles.begin(), doubles.end(), values.begin());
        return values;
    }
    for (LgIndex_t n = 0; n < count; ++n)
        values[static_cast<std::size_t>(n)] = static_cast<float>(VexUtilDataValueGetByRef(ref, n + 1));
    return values;
}

std::vector<float> readZone(VexEntIndex_t zone, VexEntIndex_t variable)
{
    return read(VexUtilDataValueGetReadableNativeRef(zone, variable));
}

void announce(StateChange_e change, const std::vector<int>& zones)
{
    vantrex::toolbox::Set set;
    for (const int zone : zones)
        set.add(zone);
    VexUtilStateChanged(change, reinterpret_cast<VexArbParam_t>(set.getRef()));
}

} // namespace zonevalues
} // namespace vantrexzq
