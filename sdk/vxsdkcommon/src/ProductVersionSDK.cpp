#include <vxsdkcommon/ProductVersionSDK.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

namespace vantrex {
namespace common {

namespace {

std::string engineReport(VexBoolean_t (*query)(char**))
{
    std::string result;
    char* text = nullptr;
    if (query(&text) == TRUE) {
        if (text)
            result = text;
        VexUtilStringDealloc(&text);
    }
    return result;
}

} // namespace

ProductVersionSDK::ProductVersionSDK() = default;
ProductVersionSDK::ProductVersionSDK(const ProductVersionSDK& other) = default;
ProductVersionSDK& ProductVersionSDK::operator=(const ProductVersionSDK& other) = default;
ProductVersionSDK::~ProductVersionSDK() = default;

std::string ProductVersionSDK::productName() const
{
    return "Vantrex ZQ";
}

std::string ProductVersionSDK::productEdition() const
{
    return "2022";
}

std::string ProductVersionSDK::productRelease() const
{
    return "R1";
}

std::string ProductVersionSDK::productVersionNumber() const
{
    return "2022.1.0.18384";
}

boost::shared_ptr<ProductVersionInterface> ProductVersionSDK::create()
{
    return boost::make_shared<ProductVersionSDK>();
}

RuntimeEnvironmentSDK::RuntimeEnvironmentSDK() = default;
RuntimeEnvironmentSDK::~RuntimeEnvironmentSDK() = default;

std::string RuntimeEnvironmentSDK::configInfo() const
{
    return engineReport(&VexAppGetConfigInfo);
}

std::string RuntimeEnvironmentSDK::deviceInfo() const
{
    return engineReport(&VexAppGetDeviceInfo);
}

boost::shared_ptr<RuntimeEnvironmentInterface> RuntimeEnvironmentSDK::create()
{
    return boost::make_shared<RuntimeEnvironmentSDK>();
}

} // namespace common
} // namespace vantrex
