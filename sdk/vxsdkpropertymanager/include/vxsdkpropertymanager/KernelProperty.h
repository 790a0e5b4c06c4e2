#pragma once
// Properties whose value lives in one engine style value, addressed by a
// style path and up to two collection offsets (-1 for none).
//
// KernelProperty<T> is the immediate kind: a read asks the engine, a write
// goes to the engine at once, and once observed it re-reads the engine after
// every engine state change and announces new values. KernelPropertyDeferred
// <T> keeps a pending value that submit() writes through an inner immediate
// property; modal property sets use it.
//
// The engine judges every write by its set code: 0 takes the value; 15 is no
// error but the value is not taken (the write returns quietly, and the next
// setValue writes again even an unchanged value); any other code the style
// value does not accept raises InvalidPropertyValueException with the
// engine's last style error text, or "Unknown error".
//
// Header-only, so that libraries below vxsdkpropertymanager can build their
// own instances (CMake target vxsdkpropertymanager_kernel). A library that
// builds an instance defines kernelPropertyStateChangeNotifier() once: the
// notifier its immediate properties follow. The function is not exported, so
// every library keeps its own notifier.

#include <signals/SignalConnectionCollection.h>

#include <styleprops/CheckedStyleValue.h>

#include <property/InvalidPropertyValueException.h>
#include <property/PropertyAbstract.h>
#include <property/SameValue.h>

#include <vxtoolbox/StateChangeEventInterface.h>
#include <vxtoolbox/StateChangeNotifier.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

#include <string>
#include <type_traits>

namespace vantrex {
namespace sdk {
namespace styleprops {

// The state-change notifier of the library that builds the instance.
vantrex::toolbox::StateChangeNotifier& kernelPropertyStateChangeNotifier();

template <typename T>
class KernelPropertyAbstract : public virtual vantrex::PropertyAbstract<T> {
public:
    using vantrex::PropertyAbstract<T>::operator=;

    KernelPropertyAbstract();
    // Copies nothing: the new property has its own signals.
    KernelPropertyAbstract(const KernelPropertyAbstract& other);
    // Takes over the other property's value through setValue.
    KernelPropertyAbstract& operator=(const KernelPropertyAbstract& other);
    ~KernelPropertyAbstract() override;

    virtual void setOffsets(long long firstOffset, long long secondOffset) = 0;
};

template <typename T>
class KernelProperty : public KernelPropertyAbstract<T> {
public:
    using vantrex::PropertyAbstract<T>::operator=;

    // Reads the engine once.
    explicit KernelProperty(const vantrex::toolbox::StyleValue& styleValue, long long firstOffset = -1,
                            long long secondOffset = -1);
    KernelProperty(const KernelProperty&) = delete;
    KernelProperty& operator=(const KernelProperty&) = delete;
    ~KernelProperty() override;

    // Stores both offsets, then re-reads the engine (announcing a change).
    void setOffsets(long long firstOffset, long long secondOffset) override;

private:
    // Refreshes the cache silently for the first observer and follows the
    // library's state-change notifier (one subscription at most).
    void signalValueChangedConnected() const override;
    void storeValue(const T& value) override;
    // False after a write answered by code 15; otherwise compares with a
    // fresh engine read.
    bool isEqual(const T& candidate) const override;
    T retrieveValue() const override;

    // Reads the engine; a new value is cached and, while notifyOnRead is
    // set, announced. A failed read keeps the cache.
    T read() const;
    void onStateChanged(const vantrex::toolbox::StateChangeEventInterface& event) const;

    mutable T m_cached;
    vantrex::toolbox::CheckedStyleValue m_styleValue;
    long long m_firstOffset;
    long long m_secondOffset;
    bool m_writeRefused;
    mutable bool m_notifyOnRead;
    mutable SignalConnectionCollection m_connections;
};

namespace detail {

// A pending enumeration is kept as its underlying integer: the engine judges
// it only at submit, and until then it may lie beyond the enumerators.
template <typename T, bool = std::is_enum_v<T>>
struct Pending {
    using Type = T;
    static Type from(const T& value) { return value; }
    static T to(const Type& value) { return value; }
};

template <typename T>
struct Pending<T, true> {
    using Type = std::underlying_type_t<T>;
    static Type from(const T& value) { return vantrex::underlyingValue(value); }
    static T to(Type value) { return static_cast<T>(value); }
};

} // namespace detail

template <typename T>
class KernelPropertyDeferred : public KernelPropertyAbstract<T> {
public:
    using vantrex::PropertyAbstract<T>::operator=;

    // The pending value starts as the engine value.
    explicit KernelPropertyDeferred(const vantrex::toolbox::StyleValue& styleValue, long long firstOffset = -1,
                                    long long secondOffset = -1);
    KernelPropertyDeferred(const KernelPropertyDeferred&) = delete;
    KernelPropertyDeferred& operator=(const KernelPropertyDeferred&) = delete;
    ~KernelPropertyDeferred() override;

    // Re-addresses the engine value; an engine value that differs from the
    // pending one replaces it and is announced (unsubmitted edits are lost).
    void setOffsets(long long firstOffset, long long secondOffset) override;
    // Writes the pending value to the engine unless the engine holds it
    // already. A refusal passes on and the value stays pending. Announces
    // nothing.
    virtual void submit();

private:
    void storeValue(const T& value) override;
    T retrieveValue() const override;

    typename detail::Pending<T>::Type m_pending;
    KernelProperty<T> m_inner;
};

namespace detail {

// Unequal, or not a number on either side.
template <typename T>
bool differs(const T& a, const T& b)
{
    return !vantrex::sameValue(a, b);
}

inline std::string lastStyleErrorText()
{
    std::string message = "Unknown error";
    char* text = VexUtilStyleGetLastErrorString();
    if (text) {
        if (*text)
            message = text;
        VexUtilStringDealloc(&text);
    }
    return message;
}

} // namespace detail

// ---- KernelPropertyAbstract ----

template <typename T>
KernelPropertyAbstract<T>::KernelPropertyAbstract() = default;

template <typename T>
KernelPropertyAbstract<T>::KernelPropertyAbstract(const KernelPropertyAbstract&) : vantrex::PropertyAbstract<T>()
{
}

template <typename T>
KernelPropertyAbstract<T>& KernelPropertyAbstract<T>::operator=(const KernelPropertyAbstract& other)
{
    this->setValue(other.value());
    return *this;
}

template <typename T>
KernelPropertyAbstract<T>::~KernelPropertyAbstract() = default;

// ---- KernelProperty ----

template <typename T>
KernelProperty<T>::KernelProperty(const vantrex::toolbox::StyleValue& styleValue, long long firstOffset,
                                  long long secondOffset)
    : m_cached()
    , m_styleValue(styleValue)
    , m_firstOffset(firstOffset)
    , m_secondOffset(secondOffset)
    , m_writeRefused(false)
    , m_notifyOnRead(true)
{
    this->value();
}

template <typename T>
KernelProperty<T>::~KernelProperty() = default;

template <typename T>
void KernelProperty<T>::setOffsets(long long firstOffset, long long secondOffset)
{
    m_firstOffset = firstOffset;
    m_secondOffset = secondOffset;
    read();
}

template <typename T>
T KernelProperty<T>::read() const
{
    T fresh = T();
    const GetValueReturnCode_e code = m_styleValue.getValue(fresh, m_firstOffset, m_secondOffset);
    if (vantrex::toolbox::StyleValue::returnCodeOk(code) && detail::differs(fresh, m_cached)) {
        m_cached = fresh;
        if (m_notifyOnRead)
            this->m_signalValueChanged(m_cached);
    }
    return m_cached;
}

template <typename T>
T KernelProperty<T>::retrieveValue() const
{
    return read();
}

template <typename T>
void KernelProperty<T>::storeValue(const T& value)
{
    SetValueReturnCode_e code;
    {
        // The state change that the write causes must not come back as a re-read.
        SignalConnectionCollection::ConnectionBlocker blocker(m_connections);
        code = m_styleValue.setValue(value, m_firstOffset, m_secondOffset);
        if (code == SetValueReturnCode_Ok)
            m_cached = value;
    }
    m_writeRefused = code == SetValueReturnCode_ValueSetButNotSettled;
    if (m_writeRefused || vantrex::toolbox::StyleValue::returnCodeOk(code))
        return;
    throw vantrex::InvalidPropertyValueException(detail::lastStyleErrorText());
}

template <typename T>
bool KernelProperty<T>::isEqual(const T& candidate) const
{
    if (m_writeRefused)
        return false;
    return vantrex::PropertyAbstract<T>::isEqual(candidate);
}

template <typename T>
void KernelProperty<T>::signalValueChangedConnected() const
{
    if (this->m_signalValueChanged.num_slots() == 1) {
        const bool notify = m_notifyOnRead;
        m_notifyOnRead = false;
        try {
            read();
        } catch (...) {
            m_notifyOnRead = notify;
            throw;
        }
        m_notifyOnRead = notify;
    }
    m_connections.add(kernelPropertyStateChangeNotifier().connectStateChanged(
        boost::bind(&KernelProperty::onStateChanged, this, boost::placeholders::_1)));
}

template <typename T>
void KernelProperty<T>::onStateChanged(const vantrex::toolbox::StateChangeEventInterface& event) const
{
    if (this->m_signalValueChanged.num_slots() == 0 || event.stateChange() == StateChange_QuitEngine) {
        m_connections.clear();
        return;
    }
    read();
}

// ---- KernelPropertyDeferred ----

template <typename T>
KernelPropertyDeferred<T>::KernelPropertyDeferred(const vantrex::toolbox::StyleValue& styleValue,
                                                  long long firstOffset, long long secondOffset)
    : m_pending(), m_inner(styleValue, firstOffset, secondOffset)
{
    m_pending = detail::Pending<T>::from(m_inner.value());
}

template <typename T>
KernelPropertyDeferred<T>::~KernelPropertyDeferred() = default;

template <typename T>
void KernelPropertyDeferred<T>::setOffsets(long long firstOffset, long long secondOffset)
{
    m_inner.setOffsets(firstOffset, secondOffset);
    const T engineValue = m_inner.value();
    if (detail::differs(engineValue, retrieveValue())) {
        m_pending = detail::Pending<T>::from(engineValue);
        this->m_signalValueChanged(engineValue);
    }
}

template <typename T>
void KernelPropertyDeferred<T>::submit()
{
    m_inner.setValue(retrieveValue());
}

template <typename T>
void KernelPropertyDeferred<T>::storeValue(const T& value)
{
    m_pending = detail::Pending<T>::from(value);
}

template <typename T>
T KernelPropertyDeferred<T>::retrieveValue() const
{
    return detail::Pending<T>::to(m_pending);
}

} // namespace styleprops
} // namespace sdk
} // namespace vantrex
