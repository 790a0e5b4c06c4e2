#pragma once
// The one road of the drawing areas' mouse and key input to the engine. The
// input of every drawing area a page shows is queued per area; at each idle
// the queue of the current page's area goes to the engine, event by event,
// with matched press and release pairs, drags while a button is held, and a
// release made up when the area never delivered it. Mouse motion that
// arrives while the engine is busy is dropped; an engine interrupt ends the
// pass and drops the rest of the queue.

#include <vxsdkintegrationmanager/ApplicationEventMonitorInterface.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager/detail/Connect.h>
#include <vxsdkintegrationmanager/intern/ThreedMouseInteractor.h>

#include <signals/SignalConnectionCollection.h>

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT WorkAreaEventDispatcher {
public:
    // The values are handed to the engine as its event codes.
    enum InputEventKind_e {
        ButtonPressed = 0,
        ButtonReleased = 1,
        ButtonDoublePressed = 2,
        MouseMoved = 3,
        MouseDragged = 4,
        KeyPressed = 5,
        KeyReleased = 6
    };

    // One queued input event.
    struct EventInfo {
        int32_t x = -1;    // -1 for key events
        int32_t y = -1;    // -1 for key events
        int32_t code = 0;  // mouse: button 0 to 3, else -1; key: the key code
        int32_t kind = 0;  // an InputEventKind_e value
        bool shiftDown = false;
        bool altDown = false;
        bool controlDown = false;
    };

    using DispatchSignal = boost::signals2::signal<void(GLDrawAreaInterface&, const EventInfo&)>;

    // Learns of pages and of the current page only from the page manager's
    // signals that follow.
    WorkAreaEventDispatcher(PageManagerInterface& pageManager, ApplicationEventMonitorInterface& eventMonitor);
    WorkAreaEventDispatcher(const WorkAreaEventDispatcher&) = delete;
    WorkAreaEventDispatcher& operator=(const WorkAreaEventDispatcher&) = delete;
    virtual ~WorkAreaEventDispatcher();

    // Raised for each event taken from a queue, before it is handled.
    template <typename Slot>
    boost::signals2::connection connectBeforeDispatch(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(signalEventReceived, slot);
        signalEventReceivedConnected();
        return c;
    }
    // Raised for each event after it was handled, whether or not it reached
    // the engine.
    template <typename Slot>
    boost::signals2::connection connectAfterDispatch(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(signalEventProcessed, slot);
        signalEventProcessedConnected();
        return c;
    }

    // Hands the queue of the current page's drawing area to the engine; a
    // call made while one runs returns at once.
    void dispatchPendingEvents();

    // The queued events of a drawing area (empty when it has no entry).
    std::deque<EventInfo> pendingEvents(GLDrawAreaInterface* drawArea) const;
    // The button the engine has seen pressed and not released; 0 for none.
    int32_t heldButton() const { return m_heldButton; }

    // Button number of an event record: 0 to 3 are kept, any other is -1.
    static int32_t toMouseButton(int button);

private:
    virtual void signalEventReceivedConnected() const;
    virtual void signalEventProcessedConnected() const;
    virtual void onDrawAreaChanged(GLDrawAreaInterface* previous, PageInterface& page);

    struct DrawAreaEntry {
        SignalConnectionCollection connections;
        std::deque<EventInfo> pendingEvents;
    };

    void onPageCreated(PageInterface& page);
    void onPageDestroyed(PageInterface& page);
    void onCurrentPageChanged();
    static void onMouseButtonStateChanged(MouseEventInterface::MouseButton_e button, bool down);
    static bool isButtonDown(int button);

    void addDrawArea(GLDrawAreaInterface* drawArea);
    void removeDrawArea(GLDrawAreaInterface* drawArea);
    bool isDrawAreaUsedByAnyPage(GLDrawAreaInterface* drawArea);

    void onMouseMoved(MouseEventInterface& event, GLDrawAreaInterface* drawArea);
    void onButtonPressed(MouseEventInterface& event, GLDrawAreaInterface* drawArea);
    void onButtonDoublePressed(MouseEventInterface& event, GLDrawAreaInterface* drawArea);
    void onButtonReleased(MouseEventInterface& event, GLDrawAreaInterface* drawArea);
    void onKeyPressed(KeyEventInterface& event, GLDrawAreaInterface* drawArea);
    void onKeyReleased(KeyEventInterface& event, GLDrawAreaInterface* drawArea);
    void enqueueMouseEvent(DrawAreaEntry& entry, int kind, MouseEventInterface& event);
    void enqueueKeyEvent(DrawAreaEntry& entry, int kind, KeyEventInterface& event);
    void enqueueEvent(DrawAreaEntry& entry, int32_t x, int32_t y, int32_t code, int32_t kind, bool shiftDown,
                      bool altDown, bool controlDown);
    DrawAreaEntry* entryOf(GLDrawAreaInterface* drawArea);

    void releaseHeldButton();
    bool isReleasePending(int32_t button, const std::deque<EventInfo>& queue) const;
    bool applyHeldButtonRules(EventInfo& event);

    DispatchSignal signalEventReceived;
    DispatchSignal signalEventProcessed;
    PageManagerInterface& m_pageManager;
    ApplicationEventMonitorInterface& m_eventMonitor;
    bool m_dispatching;
    std::map<GLDrawAreaInterface*, std::unique_ptr<DrawAreaEntry>> m_drawAreas;
    int32_t m_heldButton;
    SignalConnectionCollection m_connections;
    EventInfo m_lastDispatchedEvent;
    PageInterface* m_currentPage;
    ThreedMouseInteractor m_threedMouseInteractor;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
