// Engine set-up shared by the toolbox tests (and the style property tests):
// a fresh, initialised engine with one page and one frame for every test
// (see vxsdkbase_testsupport).
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>

namespace vxtoolboxtest {

using testsupport::EngineText;
using testsupport::lastStyleError;

class EngineTest : public testsupport::EngineTest {
protected:
    EngineTest() : testsupport::EngineTest({"vxtoolbox_tests"}) {}
    void SetUp() override
    {
        testsupport::EngineTest::SetUp();
        initWithFrame();
    }
};

} // namespace vxtoolboxtest
