#pragma once
// The product name and version of the SDK layer, and the engine's
// configuration and device reports.

#include <vxsdkcommon/vxsdkcommon_export.h>

#include <aboutbox/ProductVersionAbstract.h>
#include <aboutbox/RuntimeEnvironmentAbstract.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace vantrex {
namespace common {

class VXSDKCOMMON_EXPORT ProductVersionSDK : public vantrex::ProductVersionAbstract {
public:
    ProductVersionSDK();
    ProductVersionSDK(const ProductVersionSDK& other);
    ProductVersionSDK& operator=(const ProductVersionSDK& other);
    ~ProductVersionSDK() override;

    std::string productName() const override;
    std::string productEdition() const override;
    std::string productRelease() const override;
    std::string productVersionNumber() const override;

    static boost::shared_ptr<ProductVersionInterface> create();
};

class VXSDKCOMMON_EXPORT RuntimeEnvironmentSDK : public vantrex::RuntimeEnvironmentAbstract {
public:
    RuntimeEnvironmentSDK();
    ~RuntimeEnvironmentSDK() override;

    // The engine's reports; empty when the engine has none.
    std::string configInfo() const override;
    std::string deviceInfo() const override;

    static boost::shared_ptr<RuntimeEnvironmentInterface> create();
};

} // namespace common
} // namespace vantrex
