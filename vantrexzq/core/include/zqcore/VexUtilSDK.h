#pragma once
// The engine lookups that equation rewriting needs, behind a small
// interface so that the rewriting runs against any provider; VexUtilSDK is
// the one that asks the engine. The caller holds the engine lock.

#include <zqcore/zqcore_export.h>

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace vantrexzq {

class ZQCORE_EXPORT VexUtilInterface {
public:
    VexUtilInterface() = default;
    VexUtilInterface(const VexUtilInterface&) = default;
    VexUtilInterface& operator=(const VexUtilInterface&) = default;

    // The engine number of the variable with the name; 0 when none has it.
    virtual int variableNumber(const std::string& name) const = 0;
    // Adds a data-set variable with a data type and value location per zone;
    // true when the engine made it.
    virtual bool addVariable(const std::string& name, const std::vector<FieldDataType_e>& dataTypes,
                             const std::vector<ValueLocation_e>& locations, bool deferCreation) const = 0;
    virtual ~VexUtilInterface();
};

class ZQCORE_EXPORT VexUtilSDK : public VexUtilInterface {
public:
    VexUtilSDK() = default;
    ~VexUtilSDK() override;

    int variableNumber(const std::string& name) const override;
    bool addVariable(const std::string& name, const std::vector<FieldDataType_e>& dataTypes,
                     const std::vector<ValueLocation_e>& locations, bool deferCreation) const override;
};

} // namespace vantrexzq
