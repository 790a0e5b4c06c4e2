#pragma once
// This library's own engine state-change observable: a toolbox notifier in
// mode 3 whose lock hooks hold the engine parent lock. It is private to the
// library (hidden, and in a namespace of its own), so it never merges with
// the observables of other libraries.

#include <vxtoolbox/StateChangeNotifier.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

class StateChangeEventObservable : public virtual vantrex::toolbox::StateChangeNotifier {
public:
    StateChangeEventObservable();
    ~StateChangeEventObservable() override;

    void lockStart(bool suppressImplicitRecording) override;
    void lockFinish() override;
};

// Created on first use (thread-safe), destroyed when the library goes.
StateChangeEventObservable& stateChangeObservable();

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
