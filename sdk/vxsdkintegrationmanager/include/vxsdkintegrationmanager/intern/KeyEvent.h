#pragma once

#include <vxsdkintegrationmanager/EventInterface.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT KeyEvent : public virtual KeyEventInterface {
public:
    // A key code from 32 to 127 is kept; any other code is replaced by the
    // current miscellaneous service's translation (kept as it is when no
    // miscellaneous service is current).
    KeyEvent(int key, int keyboardModifiers);
    ~KeyEvent() override;

    int keyboardModifiers() const override;
    bool isControlDown() const override;
    bool isShiftDown() const override;
    bool isAltDown() const override;
    int key() const override;

private:
    int m_key;
    int m_modifiers;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
