#pragma once
// A source of engine state changes for listeners (see StateChangeNotifier).

#include <vxtoolbox/vxtoolbox_export.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace toolbox {

class StateChangeListenerInterface;

class VXTOOLBOX_EXPORT StateChangeNotifierInterface {
public:
    // Slot order: addListener, signalStateChangedConnected, removeListener,
    // isListening, setMode, mode, destructor.
    virtual void addListener(StateChangeListenerInterface* listener) = 0;

protected:
    // Called after a slot was connected to the state-changed signal.
    virtual void signalStateChangedConnected() const = 0;

public:
    virtual void removeListener(StateChangeListenerInterface* listener) = 0;
    // True while the listener is added.
    virtual bool isListening(const StateChangeListenerInterface* listener) const = 0;
    virtual void setMode(StateChangeMode_e mode) = 0;
    virtual StateChangeMode_e mode() const = 0;
    virtual ~StateChangeNotifierInterface();
};

} // namespace toolbox
} // namespace vantrex
