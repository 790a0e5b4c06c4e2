#include <vxsdkintegrationmanager/services/ManagerMiscService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

bool ManagerMiscServiceAbstract::m_callbacksRegistered = false;
ManagerMiscServiceInterface* ManagerMiscServiceAbstract::m_currentInstance = nullptr;

ManagerMiscServiceInterface::~ManagerMiscServiceInterface() = default;

ManagerMiscServiceAbstract::ManagerMiscServiceAbstract() = default;

ManagerMiscServiceAbstract::~ManagerMiscServiceAbstract()
{
    m_currentInstance = nullptr;
}

void ManagerMiscServiceAbstract::registerCallbacks()
{
    VexEngDotPitchRegisterCallback(&ManagerMiscServiceAbstract::staticDotPitchCallback, 0);
    VexEngKeyStateRegisterCallback(&ManagerMiscServiceAbstract::staticKeyStateCallback, 0);
    VexEngMouseButtonStateRegisterCallback(&ManagerMiscServiceAbstract::staticMouseButtonStateCallback, 0);
    VexEngOpenGLGetStringRegisterCallback(&ManagerMiscServiceAbstract::staticOpenGLGetStringCallback, 0);
}

void ManagerMiscServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

ManagerMiscServiceInterface* ManagerMiscServiceAbstract::getCurrentInstance()
{
    return m_currentInstance;
}

ManagerMiscServiceAbstract::operator long long() const
{
    return reinterpret_cast<long long>(dynamic_cast<const void*>(this));
}

void ManagerMiscServiceAbstract::staticDotPitchCallback(VexArbParam_t, double* dotsPerCmX, double* dotsPerCmY)
{
    if (!m_currentInstance)
        return;
    try {
        m_currentInstance->getDotPitchPerCm(dotsPerCmX, dotsPerCmY);
    } catch (...) {
        integration::intern::reportCurrentException("dot-pitch callback");
    }
}

void ManagerMiscServiceAbstract::staticKeyStateCallback(VexArbParam_t, char* isShiftDown, char* isAltDown,
                                                        char* isControlDown)
{
    if (!m_currentInstance)
        return;
    int modifiers = 0;
    try {
        modifiers = m_currentInstance->keyboardModifiers();
    } catch (...) {
        integration::intern::reportCurrentException("key-state callback");
        return;
    }
    if (isShiftDown)
        *isShiftDown = (modifiers & 1) ? TRUE : FALSE;
    if (isAltDown)
        *isAltDown = (modifiers & 4) ? TRUE : FALSE;
    if (isControlDown)
        *isControlDown = (modifiers & 2) ? TRUE : FALSE;
}

VexBoolean_t ManagerMiscServiceAbstract::staticMouseButtonStateCallback(int32_t button, VexArbParam_t)
{
    if (!m_currentInstance)
        return FALSE;
    MouseEventInterface::MouseButton_e mapped = MouseEventInterface::MouseButton_Invalid;
    if (button == 1)
        mapped = MouseEventInterface::MouseButton_Left;
    else if (button == 2)
        mapped = MouseEventInterface::MouseButton_Middle;
    else if (button == 3)
        mapped = MouseEventInterface::MouseButton_Right;
    try {
        return m_currentInstance->mouseButtonState(mapped) ? TRUE : FALSE;
    } catch (...) {
        integration::intern::reportCurrentException("mouse-button-state callback");
        return FALSE;
    }
}

char* ManagerMiscServiceAbstract::staticOpenGLGetStringCallback(uint32_t name, VexArbParam_t)
{
    if (!m_currentInstance)
        return nullptr;
    try {
        return const_cast<char*>(m_currentInstance->openGLGetString(name));
    } catch (...) {
        integration::intern::reportCurrentException("OpenGL-string callback");
        return nullptr;
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
