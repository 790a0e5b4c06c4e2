#pragma once
// Root of every property: one signal without arguments that tells observers
// that something about the property changed.

#include <property/SignalConnect.h>
#include <property/property_export.h>

#include <boost/signals2/signal.hpp>

namespace vantrex {

class PROPERTY_EXPORT PropertyItemInterface {
public:
    PropertyItemInterface();
    virtual ~PropertyItemInterface();

    PropertyItemInterface(const PropertyItemInterface&) = delete;
    PropertyItemInterface& operator=(const PropertyItemInterface&) = delete;

    // Drops any connection of an equal slot, connects the slot in group 1
    // behind the existing ones, runs signalPropertyChangedConnected and
    // returns the new connection. The property keeps no copy of it.
    template <typename Slot>
    boost::signals2::connection connectSignalPropertyChanged(const Slot& slot)
    {
        boost::signals2::connection connection = detail::connectUniqueInGroupOne(m_signalPropertyChanged, slot);
        signalPropertyChangedConnected();
        return connection;
    }

protected:
    boost::signals2::signal<void()> m_signalPropertyChanged;

private:
    // Runs after every connect to the property-changed signal.
    virtual void signalPropertyChangedConnected() const;
};

} // namespace vantrex
