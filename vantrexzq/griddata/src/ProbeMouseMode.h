#pragma once
// Ending a probe tool's clicks: the engine goes from the probe mouse mode to
// the select mode; another mouse mode stays.
#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

inline void leaveProbeMouseMode()
{
    ZQAppLock lock;
    if (VexUtilMouseGetCurrentMode() == MouseMode_Probe)
        VexUtilMouseSetMode(MouseMode_Select);
}

} // namespace vantrexzq
