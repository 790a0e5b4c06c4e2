#pragma once
// A bundle of engine-bound properties that are read, offset and submitted
// together. A modal set defers its engine writes until submit; a non-modal
// one writes on every change. Sets nest under parent sets.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/SignalConnect.h>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT UIKernelStylePropsInterface {
public:
    UIKernelStylePropsInterface();
    virtual ~UIKernelStylePropsInterface();

    UIKernelStylePropsInterface(const UIKernelStylePropsInterface&) = delete;
    UIKernelStylePropsInterface& operator=(const UIKernelStylePropsInterface&) = delete;

    // The parent set, or null for a top-level set.
    virtual UIKernelStylePropsInterface* parent() const = 0;
    virtual void init() = 0;

private:
    virtual void signalInitializedConnected() const;
    virtual void signalSubmittedConnected() const;

public:
    virtual bool isModal() const = 0;
    virtual void submit() = 0;
    virtual void setCollectionOffset(const int& offset) = 0;
    virtual int collectionOffset() const = 0;

    // Both drop any connection of an equal slot, connect the slot behind the
    // others, run the matching hook and return the connection.
    template <typename Slot>
    boost::signals2::connection connectToInitialized(const Slot& slot) const
    {
        boost::signals2::connection connection = vantrex::detail::connectUniqueInGroupOne(initialized, slot);
        signalInitializedConnected();
        return connection;
    }

    template <typename Slot>
    boost::signals2::connection connectToSubmitted(const Slot& slot) const
    {
        boost::signals2::connection connection = vantrex::detail::connectUniqueInGroupOne(submitted, slot);
        signalSubmittedConnected();
        return connection;
    }

protected:
    // Destroyed in reverse order: submitted first.
    mutable boost::signals2::signal<void()> initialized;
    mutable boost::signals2::signal<void()> submitted;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
