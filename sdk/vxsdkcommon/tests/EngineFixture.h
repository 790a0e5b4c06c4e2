// A fresh engine for each test: initialised with a temporary home folder,
// one page and one frame, and a message-box callback that records what the
// engine shows and answers with a scripted reply.
#pragma once

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdkcommontest {

bool engineFunctionIsReal(const std::string& name);
// Engine home folder of the test process, removed at exit.
const std::string& tempHome();

struct ShownMessage {
    std::string text;
    MessageBoxType_e type;
    bool operator==(const ShownMessage& o) const { return text == o.text && type == o.type; }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Initialises the engine (batch mode with "-b") without page or frame.
    void initEngine(bool batch = false);
    void addPageAndFrame();

public:
    // The message boxes shown since SetUp, and the reply the next ones get.
    static std::vector<ShownMessage>& shown();
    static MessageBoxReply_e& reply();
};

// An engine text freed when the holder goes.
class EngineText {
public:
    EngineText() = default;
    ~EngineText() { VexUtilStringDealloc(&m_text); }
    EngineText(const EngineText&) = delete;
    EngineText& operator=(const EngineText&) = delete;
    char** out() { return &m_text; }
    std::string str() const { return m_text ? m_text : ""; }

private:
    char* m_text = nullptr;
};

} // namespace sdkcommontest

#define SDKC_SKIP_UNLESS_REAL(name)                                                                         \
    do {                                                                                                    \
        if (!sdkcommontest::engineFunctionIsReal(name))                                                     \
            GTEST_SKIP() << name << " is still on its default in the engine (would abort in strict mode)"; \
    } while (0)
