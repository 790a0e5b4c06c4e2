#pragma once
// The connect rule of the integration interfaces: drop every connected slot
// equal to the new one, then connect it (in group 1 behind the slots already
// there, or ungrouped), so that one target is never connected twice. Slots
// that cannot be compared (plain lambdas) are simply connected.

#include <vxtoolbox/detail/SlotConnect.h>

#include <boost/signals2/connection.hpp>

#include <type_traits>

namespace vantrex {
namespace sdk {
namespace integration {
namespace detail {

template <typename Signal, typename Slot>
boost::signals2::connection connectOnceInGroupOne(Signal& signal, const Slot& slot)
{
    return toolbox::detail::connectOnceInGroupOne(signal, slot);
}

template <typename Signal, typename Slot>
boost::signals2::connection connectOnce(Signal& signal, const Slot& slot)
{
    using Stored = std::decay_t<Slot>;
    if constexpr (toolbox::detail::SlotIsComparable<Stored>::value) {
        const Stored& stored = slot;
        signal.disconnect(stored);
    }
    return signal.connect(slot);
}

} // namespace detail
} // namespace integration
} // namespace sdk
} // namespace vantrex
