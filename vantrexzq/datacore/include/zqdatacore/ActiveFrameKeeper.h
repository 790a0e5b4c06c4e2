#pragma once
// Makes the engine frame that is active when the keeper is made active
// again when it goes, also when its scope is left by an exception. Make it
// while holding the engine lock; it takes the lock itself when it goes.
// Main thread.

#include <zqdatacore/zqdatacore_export.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrexzq {

class ZQDATACORE_EXPORT ActiveFrameKeeper {
public:
    ActiveFrameKeeper();
    ~ActiveFrameKeeper();

    ActiveFrameKeeper(const ActiveFrameKeeper&) = delete;
    ActiveFrameKeeper& operator=(const ActiveFrameKeeper&) = delete;

private:
    VexUniqueID_t m_frame;
};

} // namespace vantrexzq
