// One initialised engine for the whole test program: this library's
// state-change observable subscribes to the engine once, for the life of the
// library, so the engine is never reset between tests.
#pragma once

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

namespace uicommontest {

// The engine announces a state change of this kind.
inline void announce(int kind)
{
    VexUtilStateChanged(static_cast<StateChange_e>(kind), 0);
}

// The engine reaches an idle moment.
inline void idle()
{
    VexEngProcessTasksOnIdle();
}

inline size_t idleEntries()
{
    return vxsdkbase::testing::idleQueueSize();
}

} // namespace uicommontest
