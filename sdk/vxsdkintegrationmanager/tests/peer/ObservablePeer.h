#pragma once
// A second shared library that compiles the engine state-change observable
// with an exported instance of its own, as the property manager library
// does.

#define OBSERVABLEPEER_EXPORT __attribute__((visibility("default")))

#define ZQ_OBSERVABLE_LIBRARY observablepeer
#define ZQ_OBSERVABLE_EXPORT OBSERVABLEPEER_EXPORT
#include <vxsdkintegrationmanager/detail/StateChangeEventObservableDeclare.h>

namespace observablepeer {

// The peer's instance, reached from inside the peer library.
OBSERVABLEPEER_EXPORT vantrex::toolbox::StateChangeNotifier& instanceSeenFromInside();

} // namespace observablepeer
