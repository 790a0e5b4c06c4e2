#pragma once
// A product version and a runtime environment whose texts the tests choose.

#include <aboutbox/ProductVersionAbstract.h>
#include <aboutbox/RuntimeEnvironmentAbstract.h>

#include <string>

class TestProduct : public vantrex::ProductVersionAbstract {
public:
    TestProduct(std::string name = "Vantrex ZQ", std::string edition = "2022", std::string release = "R1",
                std::string number = "2022.1.0.18384")
        : m_name(std::move(name)), m_edition(std::move(edition)), m_release(std::move(release)),
          m_number(std::move(number))
    {
    }
    std::string productName() const override { return m_name; }
    std::string productEdition() const override { return m_edition; }
    std::string productRelease() const override { return m_release; }
    std::string productVersionNumber() const override { return m_number; }

private:
    std::string m_name, m_edition, m_release, m_number;
};

class TestEnvironment : public vantrex::RuntimeEnvironmentAbstract {
public:
    TestEnvironment(std::string config, std::string device)
        : m_config(std::move(config)), m_device(std::move(device))
    {
    }
    std::string configInfo() const override { return m_config; }
    std::string deviceInfo() const override { return m_device; }

private:
    std::string m_config, m_device;
};
