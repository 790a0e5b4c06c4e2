#include <vxsdkintegrationmanager/services/MessageBoxService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

bool MessageBoxServiceAbstract::m_callbacksRegistered = false;
MessageBoxServiceInterface* MessageBoxServiceAbstract::m_currentInstance = nullptr;

MessageBoxServiceInterface::~MessageBoxServiceInterface() = default;

MessageBoxServiceAbstract::MessageBoxServiceAbstract() = default;

MessageBoxServiceAbstract::~MessageBoxServiceAbstract()
{
    m_currentInstance = nullptr;
}

void MessageBoxServiceAbstract::registerCallbacks()
{
    VexEngDialogMessageBoxRegisterCallback(&MessageBoxServiceAbstract::dialogMessageBoxCallback, 0);
}

void MessageBoxServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

MessageBoxReply_e MessageBoxServiceAbstract::dialogMessageBoxCallback(const char* message, MessageBoxType_e type,
                                                                      VexArbParam_t)
{
    if (!m_currentInstance)
        return MessageBoxReply_Invalid;
    try {
        return m_currentInstance->displayMessageBox(message, type);
    } catch (...) {
        integration::intern::reportCurrentException("message-box callback");
        return MessageBoxReply_Invalid;
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
