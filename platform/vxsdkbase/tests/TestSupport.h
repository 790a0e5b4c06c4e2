// Fixtures shared by the engine tests: a fresh engine per test, a recorder
// of state changes and a fake host that answers the page protocol.
#pragma once

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vxtest {

// A string the engine allocated, freed when the holder goes.
class EngineString {
public:
    EngineString() = default;
    ~EngineString() { VexUtilStringDealloc(&p_); }
    EngineString(const EngineString &) = delete;
    EngineString &operator=(const EngineString &) = delete;
    char **out() { return &p_; }
    std::string str() const { return p_ ? p_ : ""; }
    const char *get() const { return p_; }

private:
    char *p_ = nullptr;
};

struct RecordedEvent {
    int kind = 0;
    bool hasInteger = false;
    long long integer = 0;
    std::vector<std::string> styleParameters;
    VexUniqueID_t uniqueID = 0;
};

// Listens through the engine's listener registration.
class EventLog {
public:
    EventLog() { VexUtilStateChangeAddListener(&EventLog::listen, reinterpret_cast<VexArbParam_t>(this)); }
    ~EventLog() { VexUtilStateChangeRemoveListener(&EventLog::listen, reinterpret_cast<VexArbParam_t>(this)); }
    EventLog(const EventLog &) = delete;
    EventLog &operator=(const EventLog &) = delete;

    std::vector<int> kinds() const
    {
        std::vector<int> k;
        for (const auto &e : events)
            k.push_back(e.kind);
        return k;
    }
    void clear() { events.clear(); }

    std::vector<RecordedEvent> events;

private:
    static void listen(const VexStateChangeEvent_s *e, VexArbParam_t client)
    {
        auto *self = reinterpret_cast<EventLog *>(client);
        RecordedEvent r;
        r.kind = e->stateChange;
        r.hasInteger = e->hasIntegerArgument == TRUE;
        r.integer = e->integerArgument;
        for (int k = 0; k < e->numStyleParameters; ++k)
            r.styleParameters.push_back(e->styleParameters[k]);
        r.uniqueID = e->uniqueID;
        self->events.push_back(r);
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxsdkbase::testing::resetEngine();
        vxsdkbase::testing::clearDefaultsReported();
        VexUtilLastErrorMessageClear();
        std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkbase-home-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        home_ = buffer.data();
    }

    void TearDown() override
    {
        vxsdkbase::testing::resetEngine();
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }

    // Initialises the engine with the given options and the home pair the
    // integration manager appends.
    void init(std::vector<std::string> options = {})
    {
        std::vector<std::string> args = {"vantrexzq"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("-h");
        args.push_back(home_);
        std::vector<const char *> argv;
        for (const auto &a : args)
            argv.push_back(a.c_str());
        ASSERT_EQ(VexEngInit(static_cast<int32_t>(argv.size()), argv.data(), StateModernizationLevel_Latest),
                  VexEngInitReturnCode_Ok);
    }

    // One page with one frame, as the program's start-up makes them.
    void initWithFrame()
    {
        init();
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    }

    std::string home_;
};

} // namespace vxtest
