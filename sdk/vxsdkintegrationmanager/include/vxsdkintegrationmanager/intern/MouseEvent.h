#pragma once
// A mouse button or move event; defined here completely, so that each
// library that builds one has its own copy.

#include <vxsdkintegrationmanager/EventInterface.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class MouseEvent : public MouseEventInterface {
public:
    MouseEvent(MouseButton_e button, int x, int y, int keyboardModifiers)
        : m_button(button), m_x(x), m_y(y), m_modifiers(keyboardModifiers)
    {
    }
    MouseEvent(const MouseEvent& other)
        : EventInterface(), MouseEventInterface(), m_button(other.m_button), m_x(other.m_x), m_y(other.m_y),
          m_modifiers(other.m_modifiers)
    {
    }
    MouseEvent& operator=(const MouseEvent&) = delete;
    ~MouseEvent() override = default;

    int keyboardModifiers() const override { return m_modifiers; }
    bool isControlDown() const override { return (m_modifiers & KeyboardModifier_Control) != 0; }
    bool isShiftDown() const override { return (m_modifiers & KeyboardModifier_Shift) != 0; }
    bool isAltDown() const override { return (m_modifiers & KeyboardModifier_Alt) != 0; }

    MouseButton_e button() const override { return static_cast<MouseButton_e>(m_button); }
    int x() const override { return m_x; }
    int y() const override { return m_y; }
    MouseEventInterface* clone() const override { return new MouseEvent(*this); }

private:
    int m_button;
    int m_x;
    int m_y;
    int m_modifiers;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
