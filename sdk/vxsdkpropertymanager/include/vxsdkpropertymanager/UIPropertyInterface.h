#pragma once
// The user-interface state of a property: whether its widgets are visible
// and sensitive, decided by relevances. The two change signals carry no
// value; receivers ask isVisible or isSensitive again.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/SignalConnect.h>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class RelevanceInterface;

class VXSDKPROPERTYMANAGER_EXPORT UIPropertyInterface {
public:
    UIPropertyInterface();
    virtual ~UIPropertyInterface();

    UIPropertyInterface(const UIPropertyInterface&) = delete;
    UIPropertyInterface& operator=(const UIPropertyInterface&) = delete;

    virtual void addVisibilityRelevance(RelevanceInterface& relevance) = 0;
    virtual void removeVisibilityRelevance(RelevanceInterface& relevance) = 0;
    virtual bool isVisible() const = 0;
    virtual void addSensitivityRelevance(RelevanceInterface& relevance) = 0;
    virtual void removeSensitivityRelevance(RelevanceInterface& relevance) = 0;
    virtual bool isSensitive() const = 0;

    // Both drop any connection of an equal slot, connect the slot behind the
    // others, run the matching hook and return the connection. A signal
    // given with boost::ref is forwarded to and tracked.
    template <typename Slot>
    boost::signals2::connection connectToVisibilityChanged(const Slot& slot)
    {
        boost::signals2::connection connection = vantrex::detail::connectUniqueInGroupOne(visibilityChanged, slot);
        signalVisibilityChangedConnected();
        return connection;
    }

    template <typename Slot>
    boost::signals2::connection connectToSensitivityChanged(const Slot& slot)
    {
        boost::signals2::connection connection = vantrex::detail::connectUniqueInGroupOne(sensitivityChanged, slot);
        signalSensitivityChangedConnected();
        return connection;
    }

protected:
    // Destroyed in reverse order: sensitivity first.
    boost::signals2::signal<void()> visibilityChanged;
    boost::signals2::signal<void()> sensitivityChanged;

private:
    virtual void signalVisibilityChangedConnected() const;
    virtual void signalSensitivityChangedConnected() const;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
