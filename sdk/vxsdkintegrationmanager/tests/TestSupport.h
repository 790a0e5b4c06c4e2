// Fixtures and fakes shared by the integration manager tests: a fresh engine
// per test, a toolkit monitor, drawing areas, services and a manager built
// on them.
//
// The engine keeps registered callbacks and state-change subscriptions
// until it is reset; the library's singletons (the state-change observables,
// the per-kind service flags) subscribe or register once per process. Each
// test leaves nothing behind that a later test in the same process sees: its
// manager is stopped and deleted with its page manager.
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>
#include <vxsdkbase_testsupport/EngineSpy.h>

#include <vxsdkintegrationmanager/ManagerAbstract.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager/intern/ApplicationEventMonitorAbstract.h>
#include <vxsdkintegrationmanager/intern/KeyEvent.h>
#include <vxsdkintegrationmanager/intern/MouseEvent.h>
#include <vxsdkintegrationmanager/intern/MouseWheelEvent.h>
#include <vxsdkintegrationmanager/services/ManagerMiscService.h>
#include <vxsdkintegrationmanager/services/MessageBoxService.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace itest {

namespace vsi = vantrex::sdk::integration;

// A fresh engine per test (see vxsdkbase_testsupport); initEngine() starts
// it directly, without the manager.
class EngineTest : public testsupport::EngineTest {
protected:
    // Drains the engine's idle queue.
    void runIdle() { VexEngProcessTasksOnIdle(); }
};

// A GL context that counts its calls and answers as told.
class FakeContext : public vsi::GLContextInterface {
public:
    void swapBuffers() override { ++swaps; }
    bool makeCurrent() override
    {
        ++makes;
        return makeResult;
    }
    bool doneCurrent() override
    {
        ++dones;
        return doneResult;
    }

    bool makeResult = true;
    bool doneResult = true;
    int makes = 0;
    int dones = 0;
    int swaps = 0;
};

// A drawing area whose input the test raises.
class FakeDrawArea : public vsi::GLDrawAreaInterface {
public:
    bool isVisible() const override { return visible; }
    void getSize(int& w, int& h) const override
    {
        w = width;
        h = height;
    }
    double getDevicePixelRatio() const override { return ratio; }
    vsi::GLContextInterface& getGLContext() override { return context; }

    void move(int x, int y, int button = 0, int modifiers = 0);
    void press(int button, int x, int y, int modifiers = 0);
    void doublePress(int button, int x, int y, int modifiers = 0);
    void release(int button, int x, int y, int modifiers = 0);
    void keyPress(int key, int modifiers = 0);
    void keyRelease(int key, int modifiers = 0);
    void expose(bool full) { m_signalDrawAreaExposed(full); }
    void destroyed() { m_signalDrawAreaDestroyed(); }
    void focusGained() { m_signalDrawAreaFocusGained(); }

    bool visible = true;
    int width = 640;
    int height = 480;
    double ratio = 1.0;
    FakeContext context;
    vsi::PageManagerInterface* pageManager = nullptr;

private:
    void setPageManager(vsi::PageManagerInterface& manager) override { pageManager = &manager; }
};

// The toolkit side of the application event monitor.
class FakeMonitor : public vsi::intern::ApplicationEventMonitorAbstract {
public:
    explicit FakeMonitor(vsi::ManagerInterface& manager) : vsi::intern::ApplicationEventMonitorAbstract(manager) {}

    bool startMonitoring() override
    {
        ++starts;
        return startResult;
    }
    bool stopMonitoring() override
    {
        ++stops;
        return true;
    }

    // The engine's busy-events callback, called as the engine calls it.
    void runBusyPass();

    using ApplicationEventMonitorAbstract::isStopButton;
    using ApplicationEventMonitorAbstract::notifyOfButtonDoublePressed;
    using ApplicationEventMonitorAbstract::notifyOfButtonPressed;
    using ApplicationEventMonitorAbstract::notifyOfButtonReleased;
    using ApplicationEventMonitorAbstract::notifyOfKeyPressed;
    using ApplicationEventMonitorAbstract::notifyOfMouseMoved;
    using ApplicationEventMonitorAbstract::threedMouseButtonAction;
    using ApplicationEventMonitorAbstract::threedMouseMoveEvent;
    using ApplicationEventMonitorAbstract::threedMouseStopEvent;

    void idle() { notifyOfIdle(*this); }
    void mouseButtonState(vsi::MouseEventInterface::MouseButton_e button, bool down)
    {
        m_signalMouseButtonStateChanged(button, down);
    }
    void wheel(int delta = 120)
    {
        vsi::intern::MouseWheelEvent event(1, 2, delta, false, false, false,
                                           vsi::MouseWheelEventInterface::Orientation_Vertical, 0);
        m_signalWheelRotated(event);
    }
    void widgetTimer() { m_signalWidgetChangeDuetoTimerEvent(); }
    void newEvent(bool receiverVisible)
    {
        EventReceiverInfo info;
        info.receiverVisible = receiverVisible;
        m_signalProcessingNewEvent(info);
    }
    void engineNoLongerBusy()
    {
        if (noLongerBusyCallback())
            noLongerBusyCallback()(noLongerBusyClientData());
    }
    bool interruptRefused() const { return m_interruptRefused; }
    void clearInterruptRefused() { m_interruptRefused = false; }

    bool startResult = true;
    int starts = 0;
    int stops = 0;
    int passes = 0;
    int wakeUps = 0;
    std::function<void()> duringPass;

private:
    void processEventsWhileBusy() override
    {
        ++passes;
        if (duringPass)
            duringPass();
    }
    void wakeUpEventLoop() override { ++wakeUps; }
};

// The toolkit's code of the Escape key, which the fake service translates
// to the engine's 27 (and 27 to 0x1B1B).
constexpr int kToolkitEscape = 0x01000000;

// A miscellaneous service with fixed answers.
class FakeMiscService : public vsi::services::ManagerMiscServiceAbstract {
public:
    int keyboardModifiers() const override { return modifiers; }
    int16_t translateNonPrintableKeyboardCode(int keyCode) const override
    {
        if (keyCode == kToolkitEscape)
            return 27;
        return static_cast<int16_t>(keyCode == 27 ? 0x1B1B : keyCode == 200 ? -1 : keyCode + 1000);
    }
    void getDotPitchPerCm(double* x, double* y) const override
    {
        *x = 40.0;
        *y = 41.0;
    }
    bool mouseButtonState(vsi::MouseEventInterface::MouseButton_e button) const override
    {
        asked.push_back(button);
        return buttonsDown.count(button) > 0;
    }
    const char* openGLGetString(unsigned int name) const override { return name == 7938 ? "3.0 fake" : nullptr; }
    void registerCallbacks() override
    {
        ++registrations;
        ManagerMiscServiceAbstract::registerCallbacks();
    }

    int modifiers = 0;
    std::set<int> buttonsDown;
    mutable std::vector<int> asked;
    int registrations = 0;
};

class FakeMessageBoxService : public vsi::services::MessageBoxServiceAbstract {
public:
    MessageBoxReply_e displayMessageBox(const char* message, MessageBoxType_e type) override
    {
        shown.push_back(std::string(message ? message : "") + "/" + std::to_string(type));
        return reply;
    }
    void registerCallbacks() override
    {
        ++registrations;
        MessageBoxServiceAbstract::registerCallbacks();
    }

    MessageBoxReply_e reply = MessageBoxReply_Yes;
    std::vector<std::string> shown;
    int registrations = 0;
};

// A manager over the fake monitor; its default services are a message box
// and a miscellaneous service.
class TestManager : public vsi::ManagerAbstract {
public:
    TestManager();
    ~TestManager() override;

    FakeMonitor& monitor() { return *monitor_; }
    int servicesCreated = 0;
    FakeMessageBoxService* messageBox = nullptr;
    FakeMiscService* misc = nullptr;

    using ManagerAbstract::getApplicationEventMonitor;

protected:
    vsi::ApplicationEventMonitorInterface& getApplicationEventMonitor() override { return *monitor_; }

private:
    std::vector<std::unique_ptr<vsi::services::ServiceInterface>> createDefaultServices() const override;

    std::unique_ptr<FakeMonitor> monitor_;
};

// A manager test: a fresh engine and a manager made after it.
class ManagerTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // init with the program name and the given options; the home folder
    // argument is home_ unless given.
    vsi::ManagerInterface::ManagerStartReturnCode_e init(std::vector<std::string> options = {});
    vsi::ManagerInterface::ManagerStartReturnCode_e init(std::vector<std::string> options, const std::string& home);

    TestManager& manager() { return *manager_; }

    std::unique_ptr<TestManager> manager_;
};

} // namespace itest
