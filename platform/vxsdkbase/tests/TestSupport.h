// Fixtures shared by the engine tests: a fresh engine per test, a recorder
// of state changes and a fake host that answers the page protocol.
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>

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

using testsupport::EngineText;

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

// A fresh engine per test with a home folder of its own (see
// vxsdkbase_testsupport).
using testsupport::EngineTest;

} // namespace vxtest
