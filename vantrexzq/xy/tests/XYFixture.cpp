#include "XYFixture.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <zqcore/RuntimeValues.h>

namespace xytest {

void XYFixture::SetUp()
{
    EngineTest::SetUp();
    initEngine();
    addPageAndFrame();
    m_dir = std::make_unique<testsupport::TempDir>("xydata");
    m_user = std::make_unique<ScopedUserFolder>();
    styleRegistration = std::make_unique<Registered<vantrexzq::XYPlotStyleInterface>>(&style);
    coreRegistration = std::make_unique<Registered<vantrexzq::PlotOptionsInterface>>(&coreOptions);
    layoutRegistration = std::make_unique<Registered<vantrexzq::XYLayoutInterface>>(&layout);
    projectRegistration = std::make_unique<Registered<vantrexzq::XYProjectInterface>>(&project);
    gridRegistration = std::make_unique<Registered<vantrexzq::XYGridViewInterface>>(&grid);
    vantrexzq::setCurrentPlotKind(0);
    data = std::make_unique<vantrexzq::XYData>();
}

void XYFixture::TearDown()
{
    data.reset();
    gridRegistration.reset();
    projectRegistration.reset();
    layoutRegistration.reset();
    coreRegistration.reset();
    styleRegistration.reset();
    vantrexzq::setCurrentPlotKind(0);
    m_user.reset();
    m_dir.reset();
    EngineTest::TearDown();
}

std::string XYFixture::writeData(const std::string& name, const std::string& text) const
{
    const std::string path = m_dir->file(name);
    testsupport::writeFile(path, text);
    return path;
}

} // namespace xytest
