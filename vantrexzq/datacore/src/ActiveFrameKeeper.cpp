#include <zqdatacore/ActiveFrameKeeper.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

ActiveFrameKeeper::ActiveFrameKeeper() : m_frame(VexUtilFrameGetUniqueID()) {}

ActiveFrameKeeper::~ActiveFrameKeeper()
{
    ZQAppLock lock;
    // Nothing to report from a destructor: a frame that went meanwhile
    // leaves the active frame as it is.
    VexUtilFrameMoveToTopByUniqueID(m_frame);
    VexUtilFrameActivateTop();
}

} // namespace vantrexzq
