#pragma once
// Engine set-up of the engine-bound tests: the engine stand-in is started
// once per process (the library's state-change notifier subscribes to it once
// and for good), and every test gets a page with one frame of its own, so
// that frame styles start from the engine's defaults.

#include <vxtoolbox/StringList.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Tests that need an engine function still on its default skip: in strict
// mode the call would abort.
#define PM_SKIP_IF_ENGINE_DEFAULT(function)                                                                   \
    do {                                                                                                     \
        if (vxsdkbase::testing::isDefaultStub(reinterpret_cast<const void*>(&function)))                     \
            GTEST_SKIP() << #function " is still on its default in the engine stand-in";                     \
    } while (0)

namespace pmtest {

class TempHome {
public:
    TempHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkpropertymanager-home-XXXXXX").string();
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

inline void startEngineOnce()
{
    static TempHome home;
    static bool started = false;
    if (started)
        return;
    ASSERT_FALSE(home.path.empty());
    const char* argv[] = {"vxsdkpropertymanager_tests", "-h", home.path.c_str()};
    ASSERT_EQ(VexEngInit(3, argv, StateModernizationLevel_Latest), VexEngInitReturnCode_Ok);
    started = true;
}

// Counts the engine's style changes (state change 7), that is the writes
// the engine took.
class StyleChangeCounter {
public:
    StyleChangeCounter() { VexUtilStateChangeAddListener(&StyleChangeCounter::listen, reinterpret_cast<VexArbParam_t>(this)); }
    ~StyleChangeCounter()
    {
        VexUtilStateChangeRemoveListener(&StyleChangeCounter::listen, reinterpret_cast<VexArbParam_t>(this));
    }
    StyleChangeCounter(const StyleChangeCounter&) = delete;
    StyleChangeCounter& operator=(const StyleChangeCounter&) = delete;

    // The changed paths in order, and the last name of each.
    std::vector<std::vector<std::string>> paths;
    std::vector<std::string> names;
    int count() const { return static_cast<int>(names.size()); }

private:
    static void listen(const VexStateChangeEvent_s* event, VexArbParam_t client)
    {
        if (event->stateChange != StateChange_Style || event->numStyleParameters < 1)
            return;
        auto* self = reinterpret_cast<StyleChangeCounter*>(client);
        self->paths.emplace_back(event->styleParameters, event->styleParameters + event->numStyleParameters);
        self->names.push_back(self->paths.back().back());
    }
};

inline vantrex::toolbox::StringList pathOf(const std::vector<std::string>& names)
{
    return vantrex::toolbox::StringList::fromStdList(names);
}

// Reads a style value of the current frame straight from the engine;
// failures give fallback.
template <typename T>
T engineValue(const std::vector<std::string>& path, long long offset = -1, T fallback = T())
{
    T value = fallback;
    vantrex::toolbox::StyleValue(pathOf(path)).getValue(value, offset, -1);
    return value;
}

// Writes a style value behind the properties' back (the engine announces it).
template <typename T>
SetValueReturnCode_e setEngineValue(const std::vector<std::string>& path, const T& value, long long offset = -1)
{
    return vantrex::toolbox::StyleValue(pathOf(path)).setValue(value, offset, -1);
}

inline std::string lastStyleError()
{
    char* text = VexUtilStyleGetLastErrorString();
    std::string message = text ? text : "";
    VexUtilStringDealloc(&text);
    return message;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startEngineOnce();
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    }

    void TearDown() override
    {
        while (VexUtilPageGetCount() > 0)
            if (VexUtilPageDelete() != TRUE)
                break;
    }
};

} // namespace pmtest
