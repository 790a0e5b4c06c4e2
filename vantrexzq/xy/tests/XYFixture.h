// The engine fixture of the XY tests: a fresh engine with a page and a
// frame, the tests' own reader registered, the XY neighbours' stand-ins
// registered, state files kept in a temporary ZQ_USER folder, and helpers
// that write small data files (zqxy_testsupport/XYTestFiles.h).
#pragma once

#include <zqxy_testsupport/TestLoader.h>
#include <zqxy_testsupport/TestServices.h>
#include <zqxy_testsupport/XYTestFiles.h>

#include <zqxy/XYData.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <memory>
#include <string>

namespace xytest {

class XYFixture : public zqcoretest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file in the temporary folder; its path.
    std::string writeData(const std::string& name, const std::string& text) const;
    static vantrexzq::Field* loadFile(vantrexzq::XYData& manager, const std::string& path)
    {
        return loadTestFile(manager, path);
    }
    // The same for a text written to the temporary folder, into `data`.
    vantrexzq::Field* loadText(const std::string& name, const std::string& text)
    {
        return loadFile(*data, writeData(name, text));
    }
    static std::string wellsText(double scale = 1.0) { return xytest::wellsText(scale); }
    std::string folder() const { return m_dir->path(); }

    std::unique_ptr<testsupport::TempDir> m_dir;
    std::unique_ptr<ScopedUserFolder> m_user;
    TestLoaders loaders;
    TestPlotStyle style;
    zqcoretest::FakePlotOptions coreOptions;
    TestLayout layout;
    TestProject project;
    TestGridView grid;
    std::unique_ptr<Registered<vantrexzq::XYPlotStyleInterface>> styleRegistration;
    std::unique_ptr<Registered<vantrexzq::PlotOptionsInterface>> coreRegistration;
    std::unique_ptr<Registered<vantrexzq::XYLayoutInterface>> layoutRegistration;
    std::unique_ptr<Registered<vantrexzq::XYProjectInterface>> projectRegistration;
    std::unique_ptr<Registered<vantrexzq::XYGridViewInterface>> gridRegistration;
    std::unique_ptr<vantrexzq::XYData> data;
};

} // namespace xytest
