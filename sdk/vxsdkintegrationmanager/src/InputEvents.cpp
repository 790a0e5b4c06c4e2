#include <vxsdkintegrationmanager/intern/KeyEvent.h>
#include <vxsdkintegrationmanager/intern/MouseWheelEvent.h>
#include <vxsdkintegrationmanager/services/ManagerMiscService.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {
namespace {

int translatedKey(int key)
{
    if (key >= 32 && key <= 127)
        return key;
    services::ManagerMiscServiceInterface* misc = services::ManagerMiscServiceAbstract::getCurrentInstance();
    if (!misc)
        return key;
    return static_cast<int>(misc->translateNonPrintableKeyboardCode(key));
}

} // namespace

KeyEvent::KeyEvent(int key, int keyboardModifiers) : m_key(translatedKey(key)), m_modifiers(keyboardModifiers) {}

KeyEvent::~KeyEvent() = default;

int KeyEvent::keyboardModifiers() const
{
    return m_modifiers;
}

bool KeyEvent::isControlDown() const
{
    return (m_modifiers & KeyboardModifier_Control) != 0;
}

bool KeyEvent::isShiftDown() const
{
    return (m_modifiers & KeyboardModifier_Shift) != 0;
}

bool KeyEvent::isAltDown() const
{
    return (m_modifiers & KeyboardModifier_Alt) != 0;
}

int KeyEvent::key() const
{
    return m_key;
}

MouseWheelEvent::MouseWheelEvent(int x, int y, int delta, bool leftButtonDown, bool middleButtonDown,
                                 bool rightButtonDown, Orientation orientation, int keyboardModifiers)
    : m_x(x), m_y(y), m_delta(delta), m_leftButtonDown(leftButtonDown), m_middleButtonDown(middleButtonDown),
      m_rightButtonDown(rightButtonDown), m_orientation(orientation), m_modifiers(keyboardModifiers)
{
}

MouseWheelEvent::~MouseWheelEvent() = default;

int MouseWheelEvent::keyboardModifiers() const
{
    return m_modifiers;
}

bool MouseWheelEvent::isControlDown() const
{
    return (m_modifiers & KeyboardModifier_Control) != 0;
}

bool MouseWheelEvent::isShiftDown() const
{
    return (m_modifiers & KeyboardModifier_Shift) != 0;
}

bool MouseWheelEvent::isAltDown() const
{
    return (m_modifiers & KeyboardModifier_Alt) != 0;
}

bool MouseWheelEvent::wasMouseButtonDown(MouseEventInterface::MouseButton_e button) const
{
    switch (button) {
    case MouseEventInterface::MouseButton_Left:
        return m_leftButtonDown;
    case MouseEventInterface::MouseButton_Middle:
        return m_middleButtonDown;
    case MouseEventInterface::MouseButton_Right:
        return m_rightButtonDown;
    default:
        return false;
    }
}

int MouseWheelEvent::x() const
{
    return m_x;
}

int MouseWheelEvent::y() const
{
    return m_y;
}

int MouseWheelEvent::delta() const
{
    return m_delta;
}

MouseWheelEventInterface::Orientation MouseWheelEvent::orientation() const
{
    return static_cast<Orientation>(m_orientation);
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
