// A fresh engine for each test: initialised with a temporary home folder
// (batch mode on request), one page and one frame, and a message-box
// callback that records what the engine shows and answers with a scripted
// reply. Data sets are built through the engine's own functions.
#pragma once

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zqcoretest {

bool engineFunctionIsReal(const std::string& name);
const std::string& tempHome();

struct ShownMessage {
    std::string text;
    MessageBoxType_e type;
};

struct ZoneSpec {
    const char* name;
    LgIndex_t i, j, k;
    ZoneType_e type;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void initEngine(bool batch = false);
    void addPageAndFrame();
    // A data set of these variables and zones in the current frame, shown
    // with the plot type.
    void buildDataSet(const std::vector<std::string>& variables, const std::vector<ZoneSpec>& zones,
                      PlotType_e plotType = PlotType_Cartesian3D);
    void setValues(VexEntIndex_t zone, VexEntIndex_t var, const std::vector<double>& values);
    void setPlotType(PlotType_e plotType);
    // Every stored style value of the current frame or the engine that
    // starts with the text, as "<path> = <value>".
    static std::vector<std::string> styleEntries(const std::string& start);

public:
    static std::vector<ShownMessage>& shown();
    static MessageBoxReply_e& reply();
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

#define ZQ_SKIP_UNLESS_REAL(name)                                                                           \
    do {                                                                                                    \
        if (!zqcoretest::engineFunctionIsReal(name))                                                        \
            GTEST_SKIP() << name << " is still on its default in the engine (would abort in strict mode)"; \
    } while (0)
