// The state-change bus: every change is delivered synchronously, on the
// calling thread, to the callbacks of VexUtilStateChangeAddCallback(X) and
// then to the listeners of the toolbox notifiers. A receiver that throws is
// reported on standard error and the others still get the change.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct StateEvent {
    StateChange_e kind = 0;
    bool hasIntegerArgument = false;
    LgIndex_t integerArgument = 0;
    std::vector<std::string> styleParameters; // outermost first
    VexUniqueID_t uniqueID = 0;
    const Set_s *zoneList = nullptr;
    const Set_s *varList = nullptr;
};

StateEvent makeEvent(StateChange_e kind, VexUniqueID_t uniqueID = 0);

class StateBus {
public:
    bool addCallback(VexStateChangeCallback_pf callback);
    bool setMode(VexStateChangeCallback_pf callback, StateChangeMode_e mode);
    bool addCallbackV2(VexStateChangeCallbackV2_pf callback, VexArbParam_t clientData);
    bool addListener(VexStateChangeListener_pf listener, VexArbParam_t clientData);
    bool removeListener(VexStateChangeListener_pf listener, VexArbParam_t clientData);
    void addQuitQuery(VexQuitQueryCallback_pf callback);

    // Asks every quit-query callback; true when none refused.
    bool askQuit();
    void emit(const StateEvent &event);

    size_t listenerCount() const { return listeners_.size(); }

    // Hands the notifier listeners over to another bus. Listeners belong to
    // objects outside the engine, so they outlive an engine reset.
    void moveListenersTo(StateBus &other);

private:
    struct Callback {
        VexStateChangeCallback_pf fn;
        StateChangeMode_e mode;
    };
    struct CallbackV2 {
        VexStateChangeCallbackV2_pf fn;
        VexArbParam_t client;
    };
    struct Listener {
        VexStateChangeListener_pf fn;
        VexArbParam_t client;
        uint64_t serial;
    };
    bool listenerStillRegistered(uint64_t serial) const;

    std::vector<Callback> callbacks_;
    std::vector<CallbackV2> callbacksV2_;
    std::vector<Listener> listeners_;
    std::vector<VexQuitQueryCallback_pf> quitQueries_;
    uint64_t nextSerial_ = 1;
};

// Grows with every announced change of data (values, variables, zones,
// node maps, a complete reset): what is derived from values a caller may
// have written through raw pointers is made again after one.
uint64_t dataChangeEpoch();

// Emits on the engine's bus.
void emitStateChange(const StateEvent &event);
void emitStateChange(StateChange_e kind, VexUniqueID_t uniqueID = 0);

// The engine wants to quit: asks the quit-query callbacks and, when they
// agree, announces state change 15 (once). True when the quit was announced.
bool requestQuit();
// Announces state change 15 unless it was announced already.
void announceQuit();

} // namespace vx
