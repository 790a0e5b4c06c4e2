#pragma once
// A page of the engine, mirrored by one application-side object. Its engine
// handle (the conversion to long long) is the object's own address.

#include <vxsdkintegrationmanager/detail/Connect.h>
#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

#include <boost/signals2/signal.hpp>

#include <string>

namespace vantrex {
namespace sdk {
namespace integration {

class GLDrawAreaInterface;

class VXSDKINTEGRATIONMANAGER_EXPORT PageInterface {
public:
    // The previous name.
    using NameChangedSignal = boost::signals2::signal<void(const std::string&)>;
    // The previous drawing area (null when there was none).
    using DrawAreaChangedSignal = boost::signals2::signal<void(GLDrawAreaInterface*)>;

    PageInterface();
    PageInterface(const PageInterface&) = delete;
    PageInterface& operator=(const PageInterface&) = delete;

    template <typename Slot>
    boost::signals2::connection connectNameChanged(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalNameChanged, slot);
        signalNameChangedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectDrawAreaChanged(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalDrawAreaChanged, slot);
        signalDrawAreaChangedConnected();
        return c;
    }

    virtual ~PageInterface();
    virtual bool redraw() = 0;
    // 0 while the page does not know its engine id yet.
    virtual long long getUniqueID() = 0;
    virtual std::string getName() = 0;
    virtual bool setName(std::string name) = 0;
    virtual void getSize(int& width, int& height) = 0;
    virtual double getDevicePixelRatio() = 0;

private:
    virtual void signalNameChangedConnected() const;
    virtual void signalDrawAreaChangedConnected() const;

public:
    virtual void setPrintPreviewActive(bool active) = 0;
    virtual bool isPrintPreviewActive() = 0;
    virtual GLDrawAreaInterface* getGLDrawArea() = 0;
    virtual void setGLDrawArea(GLDrawAreaInterface* drawArea) = 0;
    virtual void setDeleteOnDrawAreaDestroyed(bool deleteOnDestroyed) = 0;
    virtual bool isDeleteOnDrawAreaDestroyed() = 0;
    // The page handle: the object's own address.
    virtual operator long long() const;

protected:
    NameChangedSignal m_signalNameChanged;
    DrawAreaChangedSignal m_signalDrawAreaChanged;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
