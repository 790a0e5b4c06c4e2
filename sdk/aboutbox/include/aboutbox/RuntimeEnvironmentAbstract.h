#pragma once
// Partial runtime environment: empty reports and the build's platform text.

#include <aboutbox/RuntimeEnvironmentInterface.h>
#include <aboutbox/aboutbox_export.h>

#include <string>

namespace vantrex {

class ABOUTBOX_EXPORT RuntimeEnvironmentAbstract : public RuntimeEnvironmentInterface {
public:
    RuntimeEnvironmentAbstract();
    RuntimeEnvironmentAbstract(const RuntimeEnvironmentAbstract&);
    RuntimeEnvironmentAbstract& operator=(const RuntimeEnvironmentAbstract&);
    ~RuntimeEnvironmentAbstract() override;

    std::string configInfo() const override;
    std::string deviceInfo() const override;
    // kBuildPlatform, "Linux 64-bit" on this build.
    std::string platform() const override;
};

} // namespace vantrex
