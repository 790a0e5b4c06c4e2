// Engine-wide state of the data area that is not part of a data set.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <vector>

namespace vx {

struct DataState {
    // The face-neighbour assignment opened by VexUtilDataFaceNbrBeginAssignX.
    VexUniqueID_t faceNbrZone = 0;
    std::vector<int32_t> faceNbrPending;
    bool faceNbrOpen = false;
    // VexUtilDataSetSuspendMarking nesting: while above 0, changes do not
    // mark data sets as changed.
    int markingSuspended = 0;
};

} // namespace vx
