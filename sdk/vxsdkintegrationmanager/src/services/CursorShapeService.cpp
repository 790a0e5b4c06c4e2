#include <vxsdkintegrationmanager/services/CursorShapeService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

bool CursorShapeServiceAbstract::m_callbacksRegistered = false;
CursorShapeServiceInterface* CursorShapeServiceAbstract::m_currentInstance = nullptr;
CursorStyle_e CursorShapeServiceAbstract::m_currentCursorStyle = CursorStyle_Undefined;
long long CursorShapeServiceAbstract::m_currentRenderHandle = 0;

CursorShapeServiceInterface::~CursorShapeServiceInterface() = default;

CursorShapeServiceAbstract::CursorShapeServiceAbstract() = default;

CursorShapeServiceAbstract::~CursorShapeServiceAbstract()
{
    m_currentInstance = nullptr;
}

void CursorShapeServiceAbstract::registerCallbacks()
{
    VexEngBaseCursorStyleRegisterCallback(&CursorShapeServiceAbstract::baseCursorStyleCallback, 0);
    VexEngWaitCursorStateRegisterCallback(&CursorShapeServiceAbstract::waitCursorStateCallback, 0);
}

void CursorShapeServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

void CursorShapeServiceAbstract::baseCursorStyleCallback(CursorStyle_e style, VexArbParam_t renderHandle,
                                                         VexArbParam_t)
{
    if (renderHandle == 0 || !m_currentInstance)
        return;
    if (style == m_currentCursorStyle && renderHandle == m_currentRenderHandle)
        return;
    try {
        m_currentInstance->setBaseCursorStyle(reinterpret_cast<PageInterface*>(renderHandle), style);
    } catch (...) {
        integration::intern::reportCurrentException("base-cursor-style callback");
        return;
    }
    m_currentCursorStyle = style;
    m_currentRenderHandle = renderHandle;
}

void CursorShapeServiceAbstract::waitCursorStateCallback(VexBoolean_t activate, VexArbParam_t)
{
    if (!m_currentInstance)
        return;
    try {
        m_currentInstance->activateWaitCursor(activate == TRUE);
    } catch (...) {
        integration::intern::reportCurrentException("wait-cursor-state callback");
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
