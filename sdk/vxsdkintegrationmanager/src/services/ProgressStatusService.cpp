#include <vxsdkintegrationmanager/services/ProgressStatusService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

bool ProgressStatusServiceAbstract::m_callbacksRegistered = false;
ProgressStatusServiceInterface* ProgressStatusServiceAbstract::m_currentInstance = nullptr;

ProgressStatusServiceInterface::~ProgressStatusServiceInterface() = default;

ProgressStatusServiceAbstract::ProgressStatusServiceAbstract() = default;

ProgressStatusServiceAbstract::~ProgressStatusServiceAbstract()
{
    m_currentInstance = nullptr;
}

void ProgressStatusServiceAbstract::registerCallbacks()
{
    VexEngStatusLineRegisterCallback(&ProgressStatusServiceAbstract::static_StatusLineCallback, 0);
    VexEngProgressMonitorRegisterCallback(&ProgressStatusServiceAbstract::static_ProgressMonitorCallback,
                                          &ProgressStatusServiceAbstract::static_ProgressMonitorStartCallback,
                                          &ProgressStatusServiceAbstract::static_ProgressMonitorFinishCallback, 0);
}

void ProgressStatusServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

void ProgressStatusServiceAbstract::static_StatusLineCallback(const char* text, VexArbParam_t)
{
    if (!m_currentInstance)
        return;
    try {
        m_currentInstance->setStatusLine(text);
    } catch (...) {
        integration::intern::reportCurrentException("status-line callback");
    }
}

void ProgressStatusServiceAbstract::static_ProgressMonitorCallback(int32_t percentDone, VexArbParam_t)
{
    if (!m_currentInstance)
        return;
    try {
        m_currentInstance->progressMonitorUpdate(percentDone);
    } catch (...) {
        integration::intern::reportCurrentException("progress-update callback");
    }
}

void ProgressStatusServiceAbstract::static_ProgressMonitorStartCallback(VexBoolean_t showProgressBar,
                                                                        VexBoolean_t showStopButton, VexArbParam_t)
{
    if (!m_currentInstance)
        return;
    try {
        m_currentInstance->progressMonitorStart(showProgressBar == TRUE, showStopButton == TRUE);
    } catch (...) {
        integration::intern::reportCurrentException("progress-start callback");
    }
}

void ProgressStatusServiceAbstract::static_ProgressMonitorFinishCallback(VexArbParam_t)
{
    if (!m_currentInstance)
        return;
    try {
        m_currentInstance->progressMonitorFinish();
    } catch (...) {
        integration::intern::reportCurrentException("progress-finish callback");
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
