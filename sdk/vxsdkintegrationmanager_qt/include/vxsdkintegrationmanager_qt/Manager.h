#pragma once
// The integration manager of the process, on Qt: the engine's life cycle of
// its base with the Qt event monitor, the printing manager, the default Qt
// services and the 3D mouse. Reached through Manager::getInstance().

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/ManagerAbstract.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

class QWidget;

namespace vantrex {
namespace sdk {
namespace integration {

class StopButtonInterface;
class WindowsPrintingManagerInterface;

namespace intern {
class ApplicationEventMonitor;
class WindowsPrintingManager;
} // namespace intern

class VXSDKINTEGRATIONMANAGER_QT_EXPORT Manager : public ManagerAbstract {
public:
    // The one manager, built on the first call.
    static Manager& getInstance();

    ~Manager() override;

    // Valid from a successful init until stop; throws ExceptionBase outside
    // that span.
    WindowsPrintingManagerInterface& getPrintingManager();
    // Starts 3D-mouse input for the window; quietly nothing without a device.
    // Needs the event monitor (after init).
    void start3DMouse(const std::string& applicationName, const QWidget& window);

protected:
    void subManagersInstantiate() override;
    void subManagersRegisterCallbacks() override;
    void subManagersDestroy() override;
    ApplicationEventMonitorInterface& getApplicationEventMonitor() override;

private:
    Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    std::vector<std::unique_ptr<services::ServiceInterface>> createDefaultServices() const override;

    struct Impl;
    Impl* m_impl;
};

// Holds engine interrupts back for its lifetime: while one exists, an
// interrupt request is only recorded. Needs the event manager (after init).
class VXSDKINTEGRATIONMANAGER_QT_EXPORT InterruptSuspender {
public:
    InterruptSuspender();
    ~InterruptSuspender();
    InterruptSuspender(const InterruptSuspender&) = delete;
    InterruptSuspender& operator=(const InterruptSuspender&) = delete;

private:
    boost::shared_ptr<const StopButtonInterface> m_stopButton;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
