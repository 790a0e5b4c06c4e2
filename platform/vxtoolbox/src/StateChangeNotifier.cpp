#include <vxtoolbox/StateChangeNotifier.h>

#include <vxtoolbox/StateChangeEvent.h>
#include <vxtoolbox/StateChangeListenerInterface.h>
#include <vxtoolbox/StrUtil.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace vantrex {
namespace toolbox {
namespace {

void reportException(const char* where) noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vxtoolbox: %s threw: %s\n", where, e.what());
    } catch (...) {
        std::fprintf(stderr, "vxtoolbox: %s threw an unknown exception\n", where);
    }
}

bool validMode(StateChangeMode_e mode)
{
    return mode == StateChangeMode_v75 || mode == StateChangeMode_v80 || mode == StateChangeMode_v100;
}

StateChangeMode_e checkedMode(StateChangeMode_e mode)
{
    if (!validMode(mode))
        throw std::invalid_argument("StateChangeNotifier: unknown state-change mode " + std::to_string(mode));
    return mode;
}

// The event as the mode shows it.
StateChangeEvent shapeEvent(const VexStateChangeEvent_s& raw, StateChangeMode_e mode)
{
    StateChangeEvent full(raw);
    if (mode == StateChangeMode_v100)
        return full;
    std::vector<std::string> parameters;
    if (mode == StateChangeMode_v80 && full.stateChange() == StateChange_Style && full.hasStyleParameters()) {
        std::string group = full.styleParameter(1);
        StrUtil::toUpper(group);
        parameters.push_back(group);
    }
    return StateChangeEvent(full.stateChange(), std::move(parameters));
}

} // namespace

namespace detail {
void CallEachSlot::reportSlotException() noexcept
{
    reportException("state-changed slot");
}
} // namespace detail

StateChangeNotifierInterface::~StateChangeNotifierInterface() = default;
StateChangeListenerInterface::~StateChangeListenerInterface() = default;

StateChangeNotifier::StateChangeNotifier(StateChangeMode_e mode) : m_mode(checkedMode(mode))
{
    if (VexUtilStateChangeAddListener(&StateChangeNotifier::engineListener, reinterpret_cast<VexArbParam_t>(this)) !=
        TRUE)
        throw std::runtime_error("StateChangeNotifier: the engine refused the state-change subscription");
}

StateChangeNotifier::~StateChangeNotifier()
{
    VexUtilStateChangeRemoveListener(&StateChangeNotifier::engineListener, reinterpret_cast<VexArbParam_t>(this));
}

void StateChangeNotifier::addListener(StateChangeListenerInterface* listener)
{
    if (!listener)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void StateChangeNotifier::signalStateChangedConnected() const {}

void StateChangeNotifier::removeListener(StateChangeListenerInterface* listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool StateChangeNotifier::isListening(const StateChangeListenerInterface* listener) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

void StateChangeNotifier::setMode(StateChangeMode_e mode)
{
    checkedMode(mode);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mode = mode;
}

StateChangeMode_e StateChangeNotifier::mode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode;
}

void StateChangeNotifier::lockStart(bool suppressImplicitRecording)
{
    VexUtilParentLockStart(suppressImplicitRecording ? TRUE : FALSE);
}

void StateChangeNotifier::lockFinish()
{
    VexUtilParentLockFinish();
}

void StateChangeNotifier::onStateChanged(const StateChangeEventInterface& event)
{
    struct LockScope {
        StateChangeNotifier& notifier;
        explicit LockScope(StateChangeNotifier& n) : notifier(n) { notifier.lockStart(true); }
        ~LockScope() { notifier.lockFinish(); }
    } scope(*this);

    std::vector<StateChangeListenerInterface*> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        listeners = m_listeners;
    }
    for (StateChangeListenerInterface* listener : listeners) {
        if (!isListening(listener))
            continue; // removed by an earlier listener of this delivery
        try {
            listener->stateChanged(event, *this);
        } catch (...) {
            reportException("state-change listener");
        }
    }
    m_signalStateChanged(event);
}

void StateChangeNotifier::engineListener(const VexStateChangeEvent_s* event, VexArbParam_t clientData)
{
    if (!event || !clientData)
        return;
    auto* notifier = reinterpret_cast<StateChangeNotifier*>(clientData);
    try {
        notifier->onStateChanged(shapeEvent(*event, notifier->mode()));
    } catch (...) {
        reportException("state-change notifier");
    }
}

} // namespace toolbox
} // namespace vantrex
