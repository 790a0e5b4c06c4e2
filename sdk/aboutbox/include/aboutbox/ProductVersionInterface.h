#pragma once
// Which product this is: name, edition, release, version number and the texts
// built from them. Texts are UTF-8; the two notices are wide strings holding
// one character per wchar_t.

#include <aboutbox/aboutbox_export.h>

#include <string>

class ABOUTBOX_EXPORT ProductVersionInterface {
public:
    ProductVersionInterface();
    ProductVersionInterface(const ProductVersionInterface&);
    ProductVersionInterface& operator=(const ProductVersionInterface&);
    virtual ~ProductVersionInterface();

    virtual std::string productName() const = 0;
    virtual std::string productEdition() const = 0;
    virtual std::string productRelease() const = 0;
    virtual std::string productVersionNumber() const = 0;
    virtual std::string productTitle() const = 0;
    virtual std::string productNameAndVersion() const = 0;
    virtual std::wstring productCopyright() const = 0;
    virtual std::wstring productTrademark() const = 0;
    virtual std::string copyrightThirdPartyLibs() const = 0;
    virtual bool isBeta() const = 0;
};
