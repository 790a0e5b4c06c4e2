#pragma once
// One engine state change as the toolbox notifiers deliver it.
//
// Two spellings of the same operations are in use and both are kept on
// purpose: stateChange / hasStyleParameters / styleParameter are the virtual
// ones, in their slot order (hasIntegerArgument, hasStyleParameters,
// stateChange, integerArgument, styleParameter, uniqueID);
// getStateChangeKind / hasStylePath / getStylePathComponent are inline
// forwarders to them. Do not merge or reorder them.

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrex {
namespace toolbox {

class StateChangeEventInterface {
public:
    virtual bool hasIntegerArgument() const = 0;
    virtual bool hasStyleParameters() const = 0;
    // The kind, a value of the engine's state-change enumeration (7 a style
    // change, 15 the engine quitting).
    virtual StateChange_e stateChange() const = 0;
    virtual int integerArgument() const = 0;
    // The n-th name of the changed style path, n from 1 (1 the outermost);
    // empty when there is no such name.
    virtual std::string styleParameter(int n) const = 0;
    // The unique id of the page or frame the change concerns; 0 when none.
    virtual long long uniqueID() const = 0;

    // Second spelling.
    StateChange_e getStateChangeKind() const { return stateChange(); }
    bool hasStylePath() const { return hasStyleParameters(); }
    std::string getStylePathComponent(int n) const { return styleParameter(n); }

protected:
    ~StateChangeEventInterface() = default;
};

} // namespace toolbox
} // namespace vantrex
