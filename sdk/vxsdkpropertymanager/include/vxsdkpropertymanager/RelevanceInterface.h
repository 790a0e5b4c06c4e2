#pragma once
// A yes/no condition that a property's visibility or sensitivity, an action
// or a dialog depends on. The relevance-changed signal says that the answer
// may have changed; receivers ask isRelevant again.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/SignalConnect.h>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT RelevanceInterface {
public:
    RelevanceInterface();
    virtual ~RelevanceInterface();

    RelevanceInterface(const RelevanceInterface&) = delete;
    RelevanceInterface& operator=(const RelevanceInterface&) = delete;

    virtual bool isRelevant() const = 0;

    // Drops any connection of an equal slot (the same bound member function
    // on the same object, or the same signal given with boost::ref), connects
    // the slot behind the others, runs signalRelevanceChangedConnected and
    // returns the connection. A signal given as slot is forwarded to and
    // tracked, so the connection ends with it.
    template <typename Slot>
    boost::signals2::connection connectToRelevanceChanged(const Slot& slot) const
    {
        boost::signals2::connection connection = vantrex::detail::connectUniqueInGroupOne(relevanceChanged, slot);
        signalRelevanceChangedConnected();
        return connection;
    }

protected:
    mutable boost::signals2::signal<void()> relevanceChanged;

private:
    virtual void signalRelevanceChangedConnected() const;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
