#pragma once
// Engine set-up of the engine-bound tests: the engine stand-in is started
// once per process (the library's state-change notifier subscribes to it once
// and for good), and every test gets a page with one frame of its own, so
// that frame styles start from the engine's defaults.

#include <vxtoolbox/StringList.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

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

using testsupport::lastStyleError;

inline void startEngineOnce()
{
    static bool started = false;
    if (started)
        return;
    ASSERT_NO_FATAL_FAILURE(testsupport::initEngine("vxsdkpropertymanager_tests", {}, testsupport::programHome()));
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

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startEngineOnce();
        testsupport::addPageAndFrame();
    }

    void TearDown() override
    {
        while (VexUtilPageGetCount() > 0)
            if (VexUtilPageDelete() != TRUE)
                break;
    }
};

} // namespace pmtest
