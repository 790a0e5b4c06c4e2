#include "core/StateBus.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/LifeCycle.h"

#include <algorithm>
#include <cctype>

namespace vx {

StateEvent makeEvent(StateChange_e kind, VexUniqueID_t uniqueID)
{
    StateEvent event;
    event.kind = kind;
    event.uniqueID = uniqueID;
    return event;
}

bool StateBus::addCallback(VexStateChangeCallback_pf callback)
{
    if (!callback)
        return false;
    for (const auto &c : callbacks_)
        if (c.fn == callback)
            return true;
    callbacks_.push_back({callback, StateChangeMode_v75});
    return true;
}

bool StateBus::setMode(VexStateChangeCallback_pf callback, StateChangeMode_e mode)
{
    for (auto &c : callbacks_) {
        if (c.fn == callback) {
            c.mode = mode;
            return true;
        }
    }
    return false;
}

bool StateBus::addCallbackV2(VexStateChangeCallbackV2_pf callback, VexArbParam_t clientData)
{
    if (!callback)
        return false;
    callbacksV2_.push_back({callback, clientData});
    return true;
}

bool StateBus::addListener(VexStateChangeListener_pf listener, VexArbParam_t clientData)
{
    if (!listener)
        return false;
    for (const auto &l : listeners_)
        if (l.fn == listener && l.client == clientData)
            return true;
    listeners_.push_back({listener, clientData, nextSerial_++});
    return true;
}

bool StateBus::removeListener(VexStateChangeListener_pf listener, VexArbParam_t clientData)
{
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener &l) {
        return l.fn == listener && l.client == clientData;
    });
    if (it == listeners_.end())
        return false;
    listeners_.erase(it);
    return true;
}

void StateBus::addQuitQuery(VexQuitQueryCallback_pf callback)
{
    if (callback)
        quitQueries_.push_back(callback);
}

bool StateBus::askQuit()
{
    const auto queries = quitQueries_;
    for (auto query : queries) {
        try {
            if (query() != TRUE)
                return false;
        } catch (...) {
            reportCurrentException("quit-query callback");
            return false;
        }
    }
    return true;
}

bool StateBus::listenerStillRegistered(uint64_t serial) const
{
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener &l) { return l.serial == serial; });
}

void StateBus::emit(const StateEvent &event)
{
    // Receivers may register or remove receivers and emit further changes:
    // deliver to a snapshot, skipping listeners removed meanwhile.
    const auto callbacks = callbacks_;
    const auto callbacksV2 = callbacksV2_;
    const auto listeners = listeners_;

    std::string group;
    if (event.kind == StateChange_Style && !event.styleParameters.empty()) {
        group = event.styleParameters.front();
        std::transform(group.begin(), group.end(), group.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    for (const auto &c : callbacks) {
        const char *text = nullptr;
        if (c.mode == StateChangeMode_v80 && event.kind == StateChange_Style && !group.empty())
            text = group.c_str();
        try {
            c.fn(event.kind, text);
        } catch (...) {
            reportCurrentException("state-change callback");
        }
    }
    for (const auto &c : callbacksV2) {
        try {
            c.fn(event.kind, c.client);
        } catch (...) {
            reportCurrentException("state-change callback");
        }
    }
    if (listeners.empty())
        return;
    std::vector<const char *> params;
    for (const auto &p : event.styleParameters)
        params.push_back(p.c_str());
    VexStateChangeEvent_s e{};
    e.stateChange = event.kind;
    e.hasIntegerArgument = toBoolean(event.hasIntegerArgument);
    e.integerArgument = event.integerArgument;
    e.numStyleParameters = static_cast<int32_t>(params.size());
    e.styleParameters = params.empty() ? nullptr : params.data();
    e.uniqueID = event.uniqueID;
    e.zoneList = event.zoneList;
    e.varList = event.varList;
    for (const auto &l : listeners) {
        if (!listenerStillRegistered(l.serial))
            continue;
        try {
            l.fn(&e, l.client);
        } catch (...) {
            reportCurrentException("state-change listener");
        }
    }
}

namespace {
uint64_t g_dataChangeEpoch = 0;
} // namespace

uint64_t dataChangeEpoch()
{
    return g_dataChangeEpoch;
}

void emitStateChange(const StateEvent &event)
{
    CoreState &core = coreState();
    switch (event.kind) {
    case StateChange_VarsAltered:
    case StateChange_VarsAdded:
    case StateChange_ZonesDeleted:
    case StateChange_ZonesAdded:
    case StateChange_NodeMapsAltered:
    case StateChange_CompleteReset:
    case StateChange_VarsChanged:
        ++g_dataChangeEpoch;
        break;
    default:
        break;
    }
    ++core.emitDepth;
    try {
        core.stateBus.emit(event);
    } catch (...) {
        reportCurrentException("state-change delivery");
    }
    --core.emitDepth;
    // A receiver that shut the engine down had the release deferred until
    // the delivery was over.
    runDeferredFinalize();
}

void emitStateChange(StateChange_e kind, VexUniqueID_t uniqueID)
{
    emitStateChange(makeEvent(kind, uniqueID));
}

void announceQuit()
{
    if (coreState().quitAnnounced)
        return;
    coreState().quitAnnounced = true;
    emitStateChange(StateChange_QuitEngine);
}

bool requestQuit()
{
    if (!coreState().stateBus.askQuit())
        return false;
    announceQuit();
    return true;
}

void StateBus::moveListenersTo(StateBus &other)
{
    for (const Listener &l : listeners_)
        other.addListener(l.fn, l.client);
    listeners_.clear();
}

} // namespace vx
