#include "QuickDataSets.h"

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {
namespace quickplot {

bool createDataSet(const std::string& title, const std::vector<std::string>& variables)
{
    StringList_s* names = VexUtilStringListAlloc();
    if (!names)
        return false;
    for (const std::string& name : variables)
        VexUtilStringListAppendString(names, name.c_str());
    const bool created = VexUtilDataSetCreate(title.c_str(), names, TRUE) == TRUE;
    VexUtilStringListDealloc(&names);
    return created;
}

int addOrderedZone(const std::string& name, int points, const std::vector<FieldDataType_e>& types)
{
    if (!VexUtilDataSetAddZone(name.c_str(), points, 1, 1, ZoneType_Ordered, types.data()))
        return 0;
    return static_cast<int>(VexUtilDataSetGetNumZones());
}

template <typename T>
void writeValues(int zone, int variable, const std::vector<T>& values)
{
    FieldData_s* field = VexUtilDataValueGetWritableNativeRef(zone, variable);
    if (!field)
        return;
    for (std::size_t n = 0; n < values.size(); ++n)
        VexUtilDataValueSetByRef(field, static_cast<LgIndex_t>(n + 1), static_cast<double>(values[n]));
}

template void writeValues<float>(int, int, const std::vector<float>&);
template void writeValues<double>(int, int, const std::vector<double>&);

int createLineMap()
{
    if (!VexUtilLineMapCreate())
        return 0;
    return static_cast<int>(VexUtilLineMapGetCount());
}

void setLineMapAssignment(int map, const char* attribute, double dValue, long iValue)
{
    vantrex::toolbox::Set maps(map);
    VexUtilLineMapSetAssignment(attribute, maps.getRef(), dValue, static_cast<VexArbParam_t>(iValue));
}

} // namespace quickplot
} // namespace vantrexzq
