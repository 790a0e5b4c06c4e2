#pragma once
// What the product runs on: a configuration report, a device report and the
// platform text (UTF-8).

#include <aboutbox/aboutbox_export.h>

#include <string>

class ABOUTBOX_EXPORT RuntimeEnvironmentInterface {
public:
    RuntimeEnvironmentInterface();
    RuntimeEnvironmentInterface(const RuntimeEnvironmentInterface&);
    RuntimeEnvironmentInterface& operator=(const RuntimeEnvironmentInterface&);
    virtual ~RuntimeEnvironmentInterface();

    virtual std::string configInfo() const = 0;
    virtual std::string deviceInfo() const = 0;
    virtual std::string platform() const = 0;
};
