#include <zqapp/ProductVersion.h>

#include <zqapp/AppServices.h>

#include <vxsdkcommon/ProductVersionSDK.h>

#include <boost/make_shared.hpp>

#include <cstdlib>

namespace {

const char kProgramNotices[] =
    "The VIP and Nexus database readers use the VDB access library of this product.\n"
    "\n"
    "The ZRM results readers use the SR2 and SR3 access libraries of this product.";

} // namespace

std::string programBuildDate()
{
    // __DATE__ pads a one-digit day with a blank ("Nov  3 2022").
    std::string date = __DATE__;
    if (date.size() > 4 && date[4] == ' ')
        date.erase(4, 1);
    return date;
}

boost::shared_ptr<ProductVersion> ProductVersion::create()
{
    return boost::make_shared<ProductVersion>();
}

ProductVersion::~ProductVersion() = default;

std::string ProductVersion::productName() const
{
    return "Vantrex ZQ";
}

std::string ProductVersion::productEdition() const
{
    return "2022";
}

std::string ProductVersion::productRelease() const
{
    return "R1";
}

std::string ProductVersion::productVersionNumber() const
{
    return "2022.1.0.18384";
}

std::string ProductVersion::productNameAndVersion() const
{
    return productTitle() + ", Version " + productVersionNumber() + " (" + programBuildDate() + ")"
           + "\nSDK Version: " + vantrex::common::ProductVersionSDK().productVersionNumber();
}

std::string ProductVersion::copyrightThirdPartyLibs() const
{
    return std::string(kProgramNotices) + "\n\n" + vantrex::ProductVersionAbstract::copyrightThirdPartyLibs();
}

boost::shared_ptr<RuntimeEnvironment> RuntimeEnvironment::create()
{
    return boost::make_shared<RuntimeEnvironment>();
}

RuntimeEnvironment::~RuntimeEnvironment() = default;

std::string RuntimeEnvironment::configInfo() const
{
    std::string text = "ZQ_USER path: ";
    const char* user = std::getenv("ZQ_USER");
    text += user ? user : "Not set";
    text += "\nVariable list: ";
    const vantrexzq::PlotStyleOptionsInterface& options = vantrexzq::plotStyleOptions();
    if (options.usesSystemVariableList())
        text += "Using system defaults";
    else
        text += options.variableListFile();
    text += "\n\n";
    text += vantrex::common::RuntimeEnvironmentSDK().configInfo();
    return text;
}

std::string RuntimeEnvironment::deviceInfo() const
{
    return vantrex::common::RuntimeEnvironmentSDK().deviceInfo();
}
