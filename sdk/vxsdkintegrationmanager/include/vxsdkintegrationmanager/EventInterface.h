#pragma once
// Input events: one mouse, wheel or key input, passed by reference to the
// listeners and never changed after construction.
//
// Keyboard modifiers are one bit set in every event kind: 1 Shift,
// 2 Control, 4 Alt; no other bit is set.

#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_EXPORT EventInterface {
public:
    enum KeyboardModifier_e {
        KeyboardModifier_Shift = 1,
        KeyboardModifier_Control = 2,
        KeyboardModifier_Alt = 4
    };

    EventInterface() = default;
    EventInterface(const EventInterface&) {}
    EventInterface& operator=(const EventInterface&) { return *this; }

    virtual int keyboardModifiers() const = 0;
    virtual bool isControlDown() const = 0;
    virtual bool isShiftDown() const = 0;
    virtual bool isAltDown() const = 0;
    virtual ~EventInterface();
};

class VXSDKINTEGRATIONMANAGER_EXPORT KeyEventInterface : public virtual EventInterface {
public:
    KeyEventInterface() = default;
    KeyEventInterface(const KeyEventInterface&) : EventInterface() {}
    KeyEventInterface& operator=(const KeyEventInterface&) { return *this; }

    // The key code: a printable ASCII code (32 to 127) or the miscellaneous
    // service's translation of any other code.
    virtual int key() const = 0;
};

// Not exported: defined completely here, so that every library builds its
// own mouse events.
class MouseEventInterface : public virtual EventInterface {
public:
    enum MouseButton_e {
        MouseButton_None = 0,
        MouseButton_Left = 1,
        MouseButton_Middle = 2,
        MouseButton_Right = 3,
        MouseButton_Invalid = 255
    };

    // One motion sample of a 3D mouse; the interactor divides each value by
    // 32767.
    struct ThreeDMouseMotionData {
        int tx = 0;
        int ty = 0;
        int tz = 0;
        int rx = 0;
        int ry = 0;
        int rz = 0;
    };

    // Button actions of a 3D mouse; the interactor acts on 0 to 10.
    enum ThreeDMouseButtonActions {
        ThreeDMouseButtonAction_FitView = 0,
        ThreeDMouseButtonAction_Top = 1,
        ThreeDMouseButtonAction_Bottom = 2,
        ThreeDMouseButtonAction_Front = 3,
        ThreeDMouseButtonAction_Back = 4,
        ThreeDMouseButtonAction_Left = 5,
        ThreeDMouseButtonAction_Right = 6,
        ThreeDMouseButtonAction_RollClockwise = 7,
        ThreeDMouseButtonAction_RollCounterClockwise = 8,
        ThreeDMouseButtonAction_Default = 9,
        ThreeDMouseButtonAction_DefaultReversed = 10
    };

    MouseEventInterface() = default;

    virtual MouseButton_e button() const = 0;
    virtual int x() const = 0;
    virtual int y() const = 0;
    // A new copy on the heap, owned by the caller.
    virtual MouseEventInterface* clone() const = 0;
};

class VXSDKINTEGRATIONMANAGER_EXPORT MouseWheelEventInterface : public EventInterface {
public:
    enum Orientation {
        Orientation_Horizontal = 0,
        Orientation_Vertical = 1
    };

    MouseWheelEventInterface() = default;
    MouseWheelEventInterface(const MouseWheelEventInterface&) : EventInterface() {}
    MouseWheelEventInterface& operator=(const MouseWheelEventInterface&) { return *this; }

    virtual bool wasMouseButtonDown(MouseEventInterface::MouseButton_e button) const = 0;
    virtual int x() const = 0;
    virtual int y() const = 0;
    virtual int delta() const = 0;
    virtual Orientation orientation() const = 0;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
