#include "LineMaps.h"

#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {
namespace plotmaps {

using vantrex::toolbox::Set;

VexEntIndex_t createLineMap(VexEntIndex_t zone, VexEntIndex_t xVar, VexEntIndex_t yVar)
{
    if (!VexUtilLineMapCreate())
        return 0;
    const VexEntIndex_t map = VexUtilLineMapGetCount();
    Set maps(map);
    setAssignment(map, "Zone", zone);
    VexUtilLineMapSetActive(maps.getRef(), AssignOp_PlusEquals);
    setAssignment(map, "XAxisVar", xVar);
    setAssignment(map, "YAxisVar", yVar);
    setAssignment(map, "Sort", 1);
    VexUtilStyleSetLowLevel(nullptr, 0.0, 0, reinterpret_cast<VexArbParam_t>(maps.getRef()), AssignOp_Equals,
                            "LineMap", "BarCharts", "Show", nullptr, nullptr, nullptr, FALSE);
    return map;
}

void setAssignment(VexEntIndex_t map, const char* attribute, double value)
{
    Set maps(map);
    VexUtilLineMapSetAssignment(attribute, maps.getRef(), value, static_cast<VexArbParam_t>(value));
}

void setName(VexEntIndex_t map, const std::string& name)
{
    Set maps(map);
    VexUtilLineMapSetName(maps.getRef(), name.c_str());
}

bool createDataSet(const std::string& title, const std::vector<std::string>& names)
{
    vantrex::toolbox::StringList list;
    for (const std::string& name : names)
        list.append(name.c_str());
    return VexUtilDataSetCreate(title.c_str(), list.getRef(), TRUE) == TRUE;
}

VexEntIndex_t addOrderedZone(const std::string& name, LgIndex_t iMax, FieldDataType_e type)
{
    const VexEntIndex_t variables = VexUtilDataSetGetNumVars();
    std::vector<FieldDataType_e> types(static_cast<std::size_t>(variables > 0 ? variables : 1), type);
    if (VexUtilDataSetAddZone(name.c_str(), iMax, 1, 1, ZoneType_Ordered, types.data()) != TRUE)
        return 0;
    return VexUtilDataSetGetNumZones();
}

void addFrameText(const std::string& text)
{
    VexUtilTextCreate(CoordSys_Frame, 5.0, 50.0, Units_Frame, 5.0, text.c_str());
}

} // namespace plotmaps
} // namespace vantrexzq
