#pragma once
// Forwards the value-changed signal of an engine-bound property (the source)
// into the value-changed signal of another property (the watched signal)
// while the watched signal has connected slots. Connecting to the source
// makes an immediate source follow engine state changes.
//
// Neither the watched signal nor the source is owned: the owner of the proxy
// keeps both alive while the proxy lives, and destroys the source first.

#include <signals/SignalConnectionCollection.h>

#include <property/PropertyAbstract.h>

#include <boost/bind/bind.hpp>
#include <boost/ref.hpp>
#include <boost/signals2/signal.hpp>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

template <typename T>
class StylePropertyObservableProxy {
public:
    using ValueChangedSignal = boost::signals2::signal<void(const T&)>;

    // Runs update once.
    StylePropertyObservableProxy(ValueChangedSignal& watched, const vantrex::PropertyAbstract<T>& source);
    StylePropertyObservableProxy(const StylePropertyObservableProxy&) = delete;
    StylePropertyObservableProxy& operator=(const StylePropertyObservableProxy&) = delete;
    virtual ~StylePropertyObservableProxy();

    // Connects to the source while the watched signal has slots (once), and
    // lets go of it when the watched signal has none.
    void update() const;

private:
    ValueChangedSignal& m_watched;
    const vantrex::PropertyAbstract<T>& m_source;
    mutable std::unique_ptr<SignalConnectionCollection> m_connections;
};

template <typename T>
StylePropertyObservableProxy<T>::StylePropertyObservableProxy(ValueChangedSignal& watched,
                                                              const vantrex::PropertyAbstract<T>& source)
    : m_watched(watched), m_source(source)
{
    update();
}

template <typename T>
StylePropertyObservableProxy<T>::~StylePropertyObservableProxy() = default;

template <typename T>
void StylePropertyObservableProxy<T>::update() const
{
    if (m_watched.num_slots() == 0) {
        m_connections.reset();
        return;
    }
    if (m_connections)
        return;
    auto connections = std::make_unique<SignalConnectionCollection>();
    connections->add(m_source.connectSignalValueChanged(boost::bind(&StylePropertyObservableProxy::update, this)));
    connections->add(m_source.connectSignalValueChanged(boost::ref(m_watched)));
    m_connections = std::move(connections);
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
