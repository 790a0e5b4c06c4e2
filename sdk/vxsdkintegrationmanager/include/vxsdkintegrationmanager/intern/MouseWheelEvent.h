#pragma once

#include <vxsdkintegrationmanager/EventInterface.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT MouseWheelEvent : public virtual MouseWheelEventInterface {
public:
    MouseWheelEvent(int x, int y, int delta, bool leftButtonDown, bool middleButtonDown, bool rightButtonDown,
                    Orientation orientation, int keyboardModifiers);
    ~MouseWheelEvent() override;

    int keyboardModifiers() const override;
    bool isControlDown() const override;
    bool isShiftDown() const override;
    bool isAltDown() const override;

    // The flag of the left, middle or right button; false for any other
    // value.
    bool wasMouseButtonDown(MouseEventInterface::MouseButton_e button) const override;
    int x() const override;
    int y() const override;
    int delta() const override;
    Orientation orientation() const override;

private:
    int m_x;
    int m_y;
    int m_delta;
    bool m_leftButtonDown;
    bool m_middleButtonDown;
    bool m_rightButtonDown;
    int m_orientation;
    int m_modifiers;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
