#include <vxsdkintegrationmanager/services/RunningCoordsService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

bool RunningCoordsServiceAbstract::m_callbacksRegistered = false;
RunningCoordsServiceAbstract* RunningCoordsServiceAbstract::m_currentInstance = nullptr;

RunningCoordsServiceInterface::~RunningCoordsServiceInterface() = default;

RunningCoordsServiceAbstract::RunningCoordsServiceAbstract() = default;

RunningCoordsServiceAbstract::~RunningCoordsServiceAbstract()
{
    m_currentInstance = nullptr;
}

void RunningCoordsServiceAbstract::registerCallbacks()
{
    VexEngShowRunningCoordinatesRegisterCallback(&RunningCoordsServiceAbstract::static_StatusLineCoordsCallback, 0);
}

void RunningCoordsServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

void RunningCoordsServiceAbstract::static_StatusLineCoordsCallback(const char* firstText, const char* secondText,
                                                                   VexArbParam_t)
{
    if (!m_currentInstance)
        return;
    try {
        m_currentInstance->showRunningCoordinates(firstText, secondText);
    } catch (...) {
        integration::intern::reportCurrentException("running-coordinates callback");
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
