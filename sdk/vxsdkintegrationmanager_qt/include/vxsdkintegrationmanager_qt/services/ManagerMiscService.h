#pragma once
// The miscellaneous service on Qt: keyboard and mouse state, the screen's
// dot pitch, OpenGL strings and the control characters of special keys.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/services/ManagerMiscService.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT ManagerMiscService : public ManagerMiscServiceAbstract {
public:
    ManagerMiscService();
    ~ManagerMiscService() override;

    int keyboardModifiers() const override;
    // Escape 27, Backspace 8, Return and Enter 13, Delete 127, Left 29,
    // Up 11, Right 30, Down 10; any other key 31.
    int16_t translateNonPrintableKeyboardCode(int keyCode) const override;
    void getDotPitchPerCm(double* dotsPerCmX, double* dotsPerCmY) const override;
    bool mouseButtonState(MouseEventInterface::MouseButton_e button) const override;
    // The engine's string, asked with a temporary OpenGL widget current;
    // null without a valid context.
    const char* openGLGetString(unsigned int name) const override;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
