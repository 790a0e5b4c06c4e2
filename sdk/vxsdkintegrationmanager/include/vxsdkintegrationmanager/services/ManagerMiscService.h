#pragma once
// The miscellaneous service: keyboard modifiers, mouse buttons, screen dot
// pitch, OpenGL strings and the codes of non-printable keys.

#include <vxsdkintegrationmanager/EventInterface.h>
#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <cstdint>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT ManagerMiscServiceInterface {
public:
    ManagerMiscServiceInterface() = default;
    ManagerMiscServiceInterface(const ManagerMiscServiceInterface&) {}
    ManagerMiscServiceInterface& operator=(const ManagerMiscServiceInterface&) { return *this; }

    // The modifier keys held down now: bit 0 Shift, bit 1 Control, bit 2 Alt.
    virtual int keyboardModifiers() const = 0;
    // The engine's character code for a toolkit key code outside the
    // printable range.
    virtual int16_t translateNonPrintableKeyboardCode(int keyCode) const = 0;
    // Dots per centimetre of the screen, horizontal then vertical.
    virtual void getDotPitchPerCm(double* dotsPerCmX, double* dotsPerCmY) const = 0;
    // True while the left, middle or right button is held; false for any
    // other value.
    virtual bool mouseButtonState(MouseEventInterface::MouseButton_e button) const = 0;
    // The OpenGL implementation's string for the name code, or null.
    virtual const char* openGLGetString(unsigned int name) const = 0;

private:
    // Identifies the service object.
    virtual operator long long() const = 0;

public:
    virtual ~ManagerMiscServiceInterface();
};

// Engine queries of this kind that arrive while no miscellaneous service is
// current get these answers: the dot pitch and key state outputs are left
// as the engine passed them, a mouse button is up, an OpenGL string is
// null.
class VXSDKINTEGRATIONMANAGER_EXPORT ManagerMiscServiceAbstract : public virtual ServiceInterface,
                                                                  public virtual ManagerMiscServiceInterface {
public:
    ManagerMiscServiceAbstract();
    ~ManagerMiscServiceAbstract() override;

    // Registers the dot-pitch, key-state, mouse-button-state and
    // OpenGL-string callbacks, in that order, with client data 0.
    void registerCallbacks() override;
    void makeCurrent() override;

    // Null before any miscellaneous service was made current and after the
    // current one was destroyed.
    static ManagerMiscServiceInterface* getCurrentInstance();

protected:
    static void staticDotPitchCallback(VexArbParam_t clientData, double* dotsPerCmX, double* dotsPerCmY);
    static void staticKeyStateCallback(VexArbParam_t clientData, char* isShiftDown, char* isAltDown,
                                       char* isControlDown);
    static VexBoolean_t staticMouseButtonStateCallback(int32_t button, VexArbParam_t clientData);
    static char* staticOpenGLGetStringCallback(uint32_t name, VexArbParam_t clientData);

private:
    // The address of the service object.
    operator long long() const override;

    static bool m_callbacksRegistered;
    static ManagerMiscServiceInterface* m_currentInstance;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
