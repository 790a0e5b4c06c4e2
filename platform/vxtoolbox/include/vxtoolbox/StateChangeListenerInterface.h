#pragma once
// Base of the objects added to a state-change notifier with addListener.

#include <vxtoolbox/vxtoolbox_export.h>

namespace vantrex {
namespace toolbox {

class StateChangeEventInterface;
class StateChangeNotifierInterface;

class VXTOOLBOX_EXPORT StateChangeListenerInterface {
public:
    // Receives each change of the notifier it was added to, with that
    // notifier.
    virtual void stateChanged(const StateChangeEventInterface& event, StateChangeNotifierInterface& notifier) = 0;
    virtual ~StateChangeListenerInterface();
};

} // namespace toolbox
} // namespace vantrex
