#include <zqcore/VexUtilSDK.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

VexUtilInterface::~VexUtilInterface() = default;

VexUtilSDK::~VexUtilSDK() = default;

int VexUtilSDK::variableNumber(const std::string& name) const
{
    return VexUtilVarGetNumByName(name.c_str());
}

bool VexUtilSDK::addVariable(const std::string& name, const std::vector<FieldDataType_e>& dataTypes,
                             const std::vector<ValueLocation_e>& locations, bool deferCreation) const
{
    return vantrexzq::addVariable(name, dataTypes, locations, deferCreation);
}

} // namespace vantrexzq
