#include <vxsdkintegrationmanager/services/DialogGetSimpleTextService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <cstring>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

bool DialogGetSimpleTextServiceAbstract::m_callbacksRegistered = false;
DialogGetSimpleTextServiceInterface* DialogGetSimpleTextServiceAbstract::m_currentInstance = nullptr;

DialogGetSimpleTextServiceInterface::~DialogGetSimpleTextServiceInterface() = default;

DialogGetSimpleTextServiceAbstract::DialogGetSimpleTextServiceAbstract() = default;

DialogGetSimpleTextServiceAbstract::~DialogGetSimpleTextServiceAbstract()
{
    m_currentInstance = nullptr;
}

void DialogGetSimpleTextServiceAbstract::registerCallbacks()
{
    VexEngDialogGetSimpleTextRegisterCallback(&DialogGetSimpleTextServiceAbstract::dialogGetSimpleTextBoxCallback, 0);
}

void DialogGetSimpleTextServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

VexBoolean_t DialogGetSimpleTextServiceAbstract::dialogGetSimpleTextBoxCallback(const char* prompt, char** text,
                                                                                VexBoolean_t useDefault,
                                                                                VexArbParam_t)
{
    if (!m_currentInstance)
        return FALSE;
    try {
        std::string working;
        if (useDefault != FALSE && text && *text)
            working = *text;
        const bool accepted = m_currentInstance->displayGetSimpleTextDialog(std::string(prompt ? prompt : ""), working);
        if (!accepted)
            return FALSE;
        if (!text)
            return FALSE;
        VexUtilStringDealloc(text);
        *text = VexUtilStringAlloc(static_cast<LgIndex_t>(working.size() + 1), "Result of EnterTextStringDialog");
        if (!*text)
            return FALSE; // the engine would find no text behind a TRUE
        std::memcpy(*text, working.c_str(), working.size() + 1);
        return TRUE;
    } catch (...) {
        integration::intern::reportCurrentException("simple-text callback");
        return FALSE;
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
