#pragma once
// The cursor-shape service: the base cursor of a page and the wait cursor.

#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {

class PageInterface;

namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT CursorShapeServiceInterface {
public:
    CursorShapeServiceInterface() = default;
    CursorShapeServiceInterface(const CursorShapeServiceInterface&) {}
    CursorShapeServiceInterface& operator=(const CursorShapeServiceInterface&) { return *this; }

    virtual void activateWaitCursor(bool activate) = 0;
    virtual void setBaseCursorStyle(PageInterface* page, CursorStyle_e style) = 0;
    virtual ~CursorShapeServiceInterface();
};

// With no current instance the engine's cursor requests are ignored.
class VXSDKINTEGRATIONMANAGER_EXPORT CursorShapeServiceAbstract : public virtual ServiceInterface,
                                                                  public virtual CursorShapeServiceInterface {
public:
    CursorShapeServiceAbstract();
    ~CursorShapeServiceAbstract() override;

    // Registers the base-cursor-style, then the wait-cursor-state callback.
    void registerCallbacks() override;
    void makeCurrent() override;

protected:
    // A render handle of 0, and a repeat of the style and handle passed on
    // last, are ignored. The handle is the page object.
    static void baseCursorStyleCallback(CursorStyle_e style, VexArbParam_t renderHandle, VexArbParam_t clientData);
    static void waitCursorStateCallback(VexBoolean_t activate, VexArbParam_t clientData);

private:
    static bool m_callbacksRegistered;
    static CursorShapeServiceInterface* m_currentInstance;
    static CursorStyle_e m_currentCursorStyle;
    static long long m_currentRenderHandle;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
