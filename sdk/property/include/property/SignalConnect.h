#pragma once
// The connect rule shared by every observable of the property library:
// drop any connection whose slot equals the new one, then connect the new
// slot in group 1 behind the slots already there.

#include <boost/bind/bind.hpp>
#include <boost/ref.hpp>
#include <boost/signals2/connection.hpp>

#include <type_traits>
#include <utility>

namespace vantrex {
namespace detail {

// A slot can only be found again by value when its type can be compared:
// bound member functions, references to signals, function pointers and
// function objects with an equality operator. Other slots (lambdas, for
// instance) can never equal an earlier one, so nothing is disconnected for them.
template <typename F, typename = void>
struct HasSlotEquality : std::false_type {};

template <typename F>
struct HasSlotEquality<F, std::void_t<decltype(static_cast<bool>(std::declval<const F&>() == std::declval<const F&>()))>>
    : std::true_type {};

template <typename F>
struct IsBoundSlot : std::false_type {};

template <typename R, typename F, typename L>
struct IsBoundSlot<boost::_bi::bind_t<R, F, L>> : std::true_type {};

template <typename F>
struct IsReferenceSlot : std::false_type {};

template <typename F>
struct IsReferenceSlot<boost::reference_wrapper<F>> : std::true_type {};

template <typename F>
struct IsComparableSlot
    : std::disjunction<IsBoundSlot<F>, IsReferenceSlot<F>, HasSlotEquality<F>> {};

template <typename Signal, typename Slot>
void disconnectEqualSlots(Signal& signal, const Slot& slot)
{
    using Stored = std::decay_t<Slot>;
    if constexpr (IsComparableSlot<Stored>::value) {
        const Stored& stored = slot;
        signal.disconnect(stored);
    }
}

template <typename Signal, typename Slot>
boost::signals2::connection connectUniqueInGroupOne(Signal& signal, const Slot& slot)
{
    disconnectEqualSlots(signal, slot);
    return signal.connect(1, slot);
}

} // namespace detail
} // namespace vantrex
