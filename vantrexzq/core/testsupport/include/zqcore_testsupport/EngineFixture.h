// A fresh engine for each test (see vxsdkbase_testsupport): initialised
// with a temporary home folder (batch mode on request), message boxes
// recorded and answered with a scripted reply, data sets built through the
// engine's own functions.
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <string>
#include <vector>

namespace zqcoretest {

using testsupport::ShownMessage;
using testsupport::ZoneSpec;

class EngineTest : public testsupport::EngineTest, protected testsupport::DataSetBuilder {
protected:
    EngineTest() : testsupport::EngineTest({"zqcore_tests", true}) {}

    // The page and its frame, made under the parent lock as the program
    // makes them.
    static void addPageAndFrame()
    {
        testsupport::EngineLock lock;
        testsupport::EngineTest::addPageAndFrame();
    }
    // Every stored style value of the current frame or the engine that
    // starts with the text, as "<path> = <value>".
    static std::vector<std::string> styleEntries(const std::string& start);
};

// The style paths (with "#offset" when one was given) written to the
// engine, in order, while the log lives; a write of the value already there
// counts too.
class StyleWriteLog {
public:
    StyleWriteLog();
    ~StyleWriteLog();
    StyleWriteLog(const StyleWriteLog&) = delete;
    StyleWriteLog& operator=(const StyleWriteLog&) = delete;
    std::vector<std::string> writes() const;
};

} // namespace zqcoretest
