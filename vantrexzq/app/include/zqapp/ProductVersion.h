#pragma once
// The product's identity and the texts about the environment it runs in,
// handed to usage statistics, the about dialog, diagnostic logging and file
// headers. Stateless; every user makes its own (usually shared) instance.

#include <aboutbox/ProductVersionAbstract.h>
#include <aboutbox/RuntimeEnvironmentAbstract.h>

#include <boost/shared_ptr.hpp>

#include <string>

class ProductVersion : public vantrex::ProductVersionAbstract {
public:
    static boost::shared_ptr<ProductVersion> create();

    ~ProductVersion() override;
    std::string productName() const override;          // "Vantrex ZQ"
    std::string productEdition() const override;       // "2022"
    std::string productRelease() const override;       // "R1"
    std::string productVersionNumber() const override; // "2022.1.0.18384"
    // Title, ", Version ", version number, " (" build date ")", then
    // "\nSDK Version: " and the SDK's version number.
    std::string productNameAndVersion() const override;
    // The program's own notices, an empty line, the base's notices.
    std::string copyrightThirdPartyLibs() const override;
};

class RuntimeEnvironment : public vantrex::RuntimeEnvironmentAbstract {
public:
    static boost::shared_ptr<RuntimeEnvironment> create();

    ~RuntimeEnvironment() override;
    // "ZQ_USER path: " and the variable's value (or "Not set"),
    // "\nVariable list: " and the plot options' variable list (or "Using
    // system defaults"), "\n\n" and the engine's configuration text.
    std::string configInfo() const override;
    // The engine's device description.
    std::string deviceInfo() const override;
};

// The compiler's date of this build, as "Nov 23 2022".
std::string programBuildDate();
