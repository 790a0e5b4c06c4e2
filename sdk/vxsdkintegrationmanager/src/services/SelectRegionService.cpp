#include <vxsdkintegrationmanager/services/SelectRegionService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

bool SelectRegionServiceAbstract::m_callbacksRegistered = false;
SelectRegionServiceInterface* SelectRegionServiceAbstract::m_currentInstance = nullptr;

SelectRegionServiceInterface::~SelectRegionServiceInterface() = default;

SelectRegionServiceAbstract::SelectRegionServiceAbstract() = default;

SelectRegionServiceAbstract::~SelectRegionServiceAbstract()
{
    m_currentInstance = nullptr;
}

void SelectRegionServiceAbstract::registerCallbacks()
{
    VexEngSelectRegionRegisterCallback(&SelectRegionServiceAbstract::selectItemsInRectCallback, 0);
}

void SelectRegionServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

void SelectRegionServiceAbstract::selectItemsInRectCallback(double x1, double y1, double x2, double y2,
                                                            VexBoolean_t addToSelection, VexArbParam_t)
{
    if (!m_currentInstance)
        return;
    try {
        m_currentInstance->selectItems(x1, y1, x2, y2, addToSelection == TRUE);
    } catch (...) {
        integration::intern::reportCurrentException("region-selection callback");
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
