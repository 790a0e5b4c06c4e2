#pragma once
// Combiners of the integration signals that are emitted from engine
// callbacks and toolkit event handlers: every slot runs, each in its own try
// block, so that an exception of one slot is reported and the others still
// run. The result tells whether every slot returned normally.

#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace detail {

// Report the exception being handled on the standard error stream.
VXSDKINTEGRATIONMANAGER_EXPORT void reportSlotException() noexcept;
VXSDKINTEGRATIONMANAGER_EXPORT void reportThreeDMouseSlotException() noexcept;

template <void (*Report)() noexcept>
struct CallEachSlot {
    using result_type = bool;

    template <typename Iterator>
    bool operator()(Iterator first, Iterator last) const
    {
        bool allReturned = true;
        for (; first != last; ++first) {
            try {
                *first;
            } catch (...) {
                allReturned = false;
                Report();
            }
        }
        return allReturned;
    }
};

using CallEachSlotReporting = CallEachSlot<&reportSlotException>;
using CallEachThreeDMouseSlot = CallEachSlot<&reportThreeDMouseSlotException>;

} // namespace detail
} // namespace integration
} // namespace sdk
} // namespace vantrex
