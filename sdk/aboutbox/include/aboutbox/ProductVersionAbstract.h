#pragma once
// Partial product version: a concrete product supplies name, edition, release
// and version number; every other text is built from those through virtual
// calls, so overriding one of them changes every text built on it.

#include <aboutbox/ProductVersionInterface.h>
#include <aboutbox/aboutbox_export.h>

#include <string>

namespace vantrex {

class ABOUTBOX_EXPORT ProductVersionAbstract : public ProductVersionInterface {
public:
    ProductVersionAbstract();
    ProductVersionAbstract(const ProductVersionAbstract&);
    ProductVersionAbstract& operator=(const ProductVersionAbstract&);
    ~ProductVersionAbstract() override;

    // Name, then " " and the edition when there is one, then " " and the release.
    std::string productTitle() const override;
    // Title, ", Version ", version number, " (" build date ")".
    std::string productNameAndVersion() const override;
    std::wstring productCopyright() const override;
    std::wstring productTrademark() const override;
    // copyrightQt(), an empty line, copyrightSDKThirdPartyLibs().
    std::string copyrightThirdPartyLibs() const override;
    // True only for the release "Beta", exactly.
    bool isBeta() const override;
};

// "Using Qt <run-time version>, " followed by the Qt copyright line.
ABOUTBOX_EXPORT std::string copyrightQt();
// One paragraph per component used by the engine and the SDK libraries,
// separated by empty lines.
ABOUTBOX_EXPORT std::string copyrightSDKThirdPartyLibs();

} // namespace vantrex
