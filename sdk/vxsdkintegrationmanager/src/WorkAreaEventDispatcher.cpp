#include <vxsdkintegrationmanager/intern/WorkAreaEventDispatcher.h>

#include <vxsdkintegrationmanager/ScopedExitAction.h>

#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {
namespace {

// The mouse buttons as the application event monitor reports them; shared
// by all dispatchers, used on the GUI thread only.
std::map<int, bool>& mouseButtonStates()
{
    static std::map<int, bool> states;
    return states;
}

} // namespace

WorkAreaEventDispatcher::WorkAreaEventDispatcher(PageManagerInterface& pageManager,
                                                 ApplicationEventMonitorInterface& eventMonitor)
    : m_pageManager(pageManager), m_eventMonitor(eventMonitor), m_dispatching(false), m_heldButton(0),
      m_currentPage(nullptr), m_threedMouseInteractor(eventMonitor)
{
    using boost::placeholders::_1;
    using boost::placeholders::_2;
    m_connections.add(pageManager.connectPageCreated(boost::bind(&WorkAreaEventDispatcher::onPageCreated, this, _1)));
    m_connections.add(
        pageManager.connectPageDestroyed(boost::bind(&WorkAreaEventDispatcher::onPageDestroyed, this, _1)));
    m_connections.add(
        pageManager.connectPageCurrentChanged(boost::bind(&WorkAreaEventDispatcher::onCurrentPageChanged, this)));
    m_connections.add(
        eventMonitor.connectMouseButtonStateChanged(&WorkAreaEventDispatcher::onMouseButtonStateChanged));
}

WorkAreaEventDispatcher::~WorkAreaEventDispatcher() = default;

void WorkAreaEventDispatcher::signalEventReceivedConnected() const {}
void WorkAreaEventDispatcher::signalEventProcessedConnected() const {}

int32_t WorkAreaEventDispatcher::toMouseButton(int button)
{
    return (button >= 0 && button <= 3) ? button : -1;
}

void WorkAreaEventDispatcher::onMouseButtonStateChanged(MouseEventInterface::MouseButton_e button, bool down)
{
    mouseButtonStates()[static_cast<int>(button)] = down;
}

bool WorkAreaEventDispatcher::isButtonDown(int button)
{
    return mouseButtonStates()[button];
}

std::deque<WorkAreaEventDispatcher::EventInfo> WorkAreaEventDispatcher::pendingEvents(
    GLDrawAreaInterface* drawArea) const
{
    auto it = m_drawAreas.find(drawArea);
    return it == m_drawAreas.end() ? std::deque<EventInfo>() : it->second->pendingEvents;
}

// ---- pages and drawing areas ----

void WorkAreaEventDispatcher::onPageCreated(PageInterface& page)
{
    using boost::placeholders::_1;
    m_connections.add(
        page.connectDrawAreaChanged(boost::bind(&WorkAreaEventDispatcher::onDrawAreaChanged, this, _1, boost::ref(page))));
    if (GLDrawAreaInterface* area = page.getGLDrawArea())
        addDrawArea(area);
}

void WorkAreaEventDispatcher::onDrawAreaChanged(GLDrawAreaInterface* previous, PageInterface& page)
{
    if (previous && !isDrawAreaUsedByAnyPage(previous))
        removeDrawArea(previous);
    if (GLDrawAreaInterface* area = page.getGLDrawArea())
        addDrawArea(area);
}

void WorkAreaEventDispatcher::onPageDestroyed(PageInterface& page)
{
    GLDrawAreaInterface* area = page.getGLDrawArea();
    if (area && !isDrawAreaUsedByAnyPage(area))
        removeDrawArea(area);
    if (&page == m_currentPage)
        m_currentPage = nullptr;
}

void WorkAreaEventDispatcher::onCurrentPageChanged()
{
    m_currentPage = m_pageManager.getCurrentPage();
    for (auto& item : m_drawAreas) {
        GLDrawAreaInterface* currentArea = m_currentPage ? m_currentPage->getGLDrawArea() : nullptr;
        if (item.first != currentArea) {
            m_heldButton = 0;
            item.second->pendingEvents.clear();
        }
    }
}

bool WorkAreaEventDispatcher::isDrawAreaUsedByAnyPage(GLDrawAreaInterface* drawArea)
{
    if (!drawArea)
        return false;
    for (PageIterator it = m_pageManager.getPageIterator(); it.hasNext();)
        if (it.next().getGLDrawArea() == drawArea)
            return true;
    return false;
}

void WorkAreaEventDispatcher::addDrawArea(GLDrawAreaInterface* drawArea)
{
    if (m_drawAreas.count(drawArea))
        return;
    using boost::placeholders::_1;
    std::unique_ptr<DrawAreaEntry> entry(new DrawAreaEntry);
    SignalConnectionCollection& c = entry->connections;
    c.add(drawArea->connectMouseMoved(boost::bind(&WorkAreaEventDispatcher::onMouseMoved, this, _1, drawArea)));
    c.add(drawArea->connectButtonPressed(boost::bind(&WorkAreaEventDispatcher::onButtonPressed, this, _1, drawArea)));
    c.add(drawArea->connectButtonDoublePressed(
        boost::bind(&WorkAreaEventDispatcher::onButtonDoublePressed, this, _1, drawArea)));
    c.add(drawArea->connectButtonReleased(boost::bind(&WorkAreaEventDispatcher::onButtonReleased, this, _1, drawArea)));
    c.add(drawArea->connectKeyPressed(boost::bind(&WorkAreaEventDispatcher::onKeyPressed, this, _1, drawArea)));
    c.add(drawArea->connectKeyReleased(boost::bind(&WorkAreaEventDispatcher::onKeyReleased, this, _1, drawArea)));
    m_drawAreas.emplace(drawArea, std::move(entry));
}

void WorkAreaEventDispatcher::removeDrawArea(GLDrawAreaInterface* drawArea)
{
    m_drawAreas.erase(drawArea);
}

// ---- capture ----

WorkAreaEventDispatcher::DrawAreaEntry* WorkAreaEventDispatcher::entryOf(GLDrawAreaInterface* drawArea)
{
    auto it = m_drawAreas.find(drawArea);
    return it == m_drawAreas.end() ? nullptr : it->second.get();
}

void WorkAreaEventDispatcher::onMouseMoved(MouseEventInterface& event, GLDrawAreaInterface* drawArea)
{
    if (DrawAreaEntry* entry = entryOf(drawArea))
        enqueueMouseEvent(*entry, MouseMoved, event);
}

void WorkAreaEventDispatcher::onButtonPressed(MouseEventInterface& event, GLDrawAreaInterface* drawArea)
{
    if (DrawAreaEntry* entry = entryOf(drawArea))
        enqueueMouseEvent(*entry, ButtonPressed, event);
}

void WorkAreaEventDispatcher::onButtonDoublePressed(MouseEventInterface& event, GLDrawAreaInterface* drawArea)
{
    if (DrawAreaEntry* entry = entryOf(drawArea))
        enqueueMouseEvent(*entry, ButtonDoublePressed, event);
}

void WorkAreaEventDispatcher::onButtonReleased(MouseEventInterface& event, GLDrawAreaInterface* drawArea)
{
    if (DrawAreaEntry* entry = entryOf(drawArea))
        enqueueMouseEvent(*entry, ButtonReleased, event);
}

void WorkAreaEventDispatcher::onKeyPressed(KeyEventInterface& event, GLDrawAreaInterface* drawArea)
{
    if (DrawAreaEntry* entry = entryOf(drawArea))
        enqueueKeyEvent(*entry, KeyPressed, event);
}

void WorkAreaEventDispatcher::onKeyReleased(KeyEventInterface& event, GLDrawAreaInterface* drawArea)
{
    if (DrawAreaEntry* entry = entryOf(drawArea))
        enqueueKeyEvent(*entry, KeyReleased, event);
}

void WorkAreaEventDispatcher::enqueueMouseEvent(DrawAreaEntry& entry, int kind, MouseEventInterface& event)
{
    enqueueEvent(entry, event.x(), event.y(), toMouseButton(event.button()), kind, event.isShiftDown(),
                 event.isAltDown(), event.isControlDown());
}

void WorkAreaEventDispatcher::enqueueKeyEvent(DrawAreaEntry& entry, int kind, KeyEventInterface& event)
{
    enqueueEvent(entry, -1, -1, event.key(), kind, event.isShiftDown(), event.isAltDown(), event.isControlDown());
}

void WorkAreaEventDispatcher::enqueueEvent(DrawAreaEntry& entry, int32_t x, int32_t y, int32_t code, int32_t kind,
                                           bool shiftDown, bool altDown, bool controlDown)
{
    if (kind == MouseMoved && m_eventMonitor.isBusy())
        return;
    EventInfo info;
    info.x = x;
    info.y = y;
    info.code = code;
    info.kind = kind;
    info.shiftDown = shiftDown;
    info.altDown = altDown;
    info.controlDown = controlDown;
    entry.pendingEvents.push_back(info);
}

// ---- dispatch ----

bool WorkAreaEventDispatcher::isReleasePending(int32_t button, const std::deque<EventInfo>& queue) const
{
    for (const EventInfo& event : queue)
        if (event.kind == ButtonReleased && event.code == button)
            return true;
    return false;
}

void WorkAreaEventDispatcher::releaseHeldButton()
{
    const bool interruptWasSet = VexUtilInterruptIsSet() == TRUE;
    const EventInfo& last = m_lastDispatchedEvent;
    VexUtilDispatchWorkAreaEvent(last.x, last.y, m_heldButton, WorkAreaEvent_ButtonRelease,
                                 last.shiftDown ? TRUE : FALSE, last.altDown ? TRUE : FALSE,
                                 last.controlDown ? TRUE : FALSE);
    m_heldButton = 0;
    if (interruptWasSet && VexUtilInterruptIsSet() != TRUE)
        VexUtilInterrupt();
}

bool WorkAreaEventDispatcher::applyHeldButtonRules(EventInfo& event)
{
    switch (event.kind) {
    case ButtonPressed:
        if (m_heldButton != 0)
            return false;
        m_heldButton = event.code;
        return true;
    case ButtonDoublePressed:
        return m_heldButton == 0;
    case ButtonReleased:
        if (event.code != m_heldButton)
            return false;
        m_heldButton = 0;
        return true;
    case MouseMoved:
        if (m_heldButton != 0) {
            event.kind = MouseDragged;
            event.code = m_heldButton;
        }
        return true;
    default:
        return true;
    }
}

void WorkAreaEventDispatcher::dispatchPendingEvents()
{
    if (m_dispatching)
        return;
    m_dispatching = true;
    ScopedExitAction endOfPass([this] { m_dispatching = false; });

    if (!m_currentPage)
        return;
    GLDrawAreaInterface* area = m_currentPage->getGLDrawArea();
    DrawAreaEntry* entry = area ? entryOf(area) : nullptr;
    if (!entry)
        return;

    if (m_heldButton != 0 && !isButtonDown(m_heldButton)) {
        if (m_heldButton < 1 || m_heldButton > 3 || !isReleasePending(m_heldButton, entry->pendingEvents))
            releaseHeldButton();
    }

    // The entry is looked up again for every event: an engine call or a slot
    // may take the area from its page and so end the entry.
    bool interrupted = false;
    while ((entry = entryOf(area)) != nullptr && !entry->pendingEvents.empty()) {
        if (VexUtilInterruptIsSet() == TRUE) {
            interrupted = true;
            break;
        }
        EventInfo event = entry->pendingEvents.front();
        entry->pendingEvents.pop_front();
        signalEventReceived(*area, event);
        bool sent = false;
        bool interruptAfter = false;
        if (event.kind != KeyReleased) {
            if (!applyHeldButtonRules(event)) {
                signalEventProcessed(*area, event);
                continue;
            }
            m_lastDispatchedEvent = event;
            VexUtilDispatchWorkAreaEvent(event.x, event.y, event.code, static_cast<WorkAreaEvent_e>(event.kind),
                                         event.shiftDown ? TRUE : FALSE, event.altDown ? TRUE : FALSE,
                                         event.controlDown ? TRUE : FALSE);
            sent = true;
            {
                AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
                interruptAfter = VexUtilInterruptIsSet() == TRUE;
            }
        }
        signalEventProcessed(*area, event);
        if (sent && interruptAfter) {
            interrupted = true;
            break;
        }
    }
    if (interrupted) {
        if (m_heldButton != 0)
            releaseHeldButton();
        m_heldButton = 0;
        if (DrawAreaEntry* still = entryOf(area))
            still->pendingEvents.clear();
    }
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
