// Engine set-up shared by the toolbox tests: a fresh, initialised engine
// with one page and one frame for every test.
#pragma once

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vxtoolboxtest {

inline bool engineFunctionIsReal(const std::string& name)
{
    for (const auto& f : vxsdkbase::testing::functionTable()) {
        if (f.name == name)
            return f.real;
    }
    return false;
}

// Engine home folder of the test process, removed at exit.
class TempHome {
public:
    TempHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxtoolbox-home-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()))
            path = buffer.data();
    }
    ~TempHome()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

inline void startEngineWithFrame()
{
    static TempHome home;
    ASSERT_FALSE(home.path.empty());
    vxsdkbase::testing::resetEngine();
    const char* argv[] = {"vxtoolbox_tests", "-h", home.path.c_str()};
    ASSERT_EQ(VexEngInit(3, argv, StateModernizationLevel_Latest), VexEngInitReturnCode_Ok);
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { startEngineWithFrame(); }
    void TearDown() override { vxsdkbase::testing::resetEngine(); }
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

inline std::string lastStyleError()
{
    EngineText text;
    *text.out() = VexUtilStyleGetLastErrorString();
    return text.str();
}

} // namespace vxtoolboxtest

#define VXT_SKIP_UNLESS_REAL(name)                                                                   \
    do {                                                                                             \
        if (!vxtoolboxtest::engineFunctionIsReal(name))                                              \
            GTEST_SKIP() << name << " is still on its default in the engine (would abort in strict mode)"; \
    } while (0)
