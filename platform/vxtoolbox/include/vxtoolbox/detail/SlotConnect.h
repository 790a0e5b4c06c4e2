#pragma once
// The connect rule of the toolbox signals: drop every connection whose slot
// equals the new one, then connect the new slot in group 1 behind the slots
// already there. Only slots whose type can be compared (bound member
// functions, references to signals, function pointers, function objects with
// ==) can equal an earlier one; other slots are simply connected.

#include <boost/bind/bind.hpp>
#include <boost/ref.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <type_traits>
#include <utility>

namespace vantrex {
namespace toolbox {
namespace detail {

template <typename F, typename = void>
struct SlotHasEquality : std::false_type {};

template <typename F>
struct SlotHasEquality<F, std::void_t<decltype(static_cast<bool>(std::declval<const F&>() == std::declval<const F&>()))>>
    : std::true_type {};

template <typename F>
struct SlotIsBind : std::false_type {};

template <typename R, typename F, typename L>
struct SlotIsBind<boost::_bi::bind_t<R, F, L>> : std::true_type {};

template <typename F>
struct SlotIsRef : std::false_type {};

template <typename F>
struct SlotIsRef<boost::reference_wrapper<F>> : std::true_type {};

template <typename F>
struct SlotIsComparable : std::disjunction<SlotIsBind<F>, SlotIsRef<F>, SlotHasEquality<F>> {};

template <typename Signal, typename Slot>
boost::signals2::connection connectOnceInGroupOne(Signal& signal, const Slot& slot)
{
    using Stored = std::decay_t<Slot>;
    if constexpr (SlotIsComparable<Stored>::value) {
        const Stored& stored = slot;
        signal.disconnect(stored);
    }
    return signal.connect(1, slot, boost::signals2::at_back);
}

} // namespace detail
} // namespace toolbox
} // namespace vantrex
