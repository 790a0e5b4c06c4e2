// A fresh engine for each test (see vxsdkbase_testsupport): initialised
// with a temporary home folder, message boxes recorded and answered with a
// scripted reply.
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>

namespace sdkcommontest {

using testsupport::EngineText;
using testsupport::ShownMessage;

class EngineTest : public testsupport::EngineTest {
protected:
    EngineTest() : testsupport::EngineTest({"vxsdkcommon_tests", true}) {}
};

} // namespace sdkcommontest
