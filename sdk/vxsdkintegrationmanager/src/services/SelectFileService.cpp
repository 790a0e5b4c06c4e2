#include <vxsdkintegrationmanager/services/SelectFileService.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <cstring>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

bool SelectFileServiceAbstract::m_callbacksRegistered = false;
SelectFileServiceInterface* SelectFileServiceAbstract::m_currentInstance = nullptr;

SelectFileServiceInterface::~SelectFileServiceInterface() = default;

SelectFileServiceAbstract::SelectFileServiceAbstract() = default;

SelectFileServiceAbstract::~SelectFileServiceAbstract()
{
    m_currentInstance = nullptr;
}

void SelectFileServiceAbstract::registerCallbacks()
{
    VexEngDialogSelectFileRegisterCallback(&SelectFileServiceAbstract::vexengSelectFileCallback, 0);
}

void SelectFileServiceAbstract::makeCurrent()
{
    if (!m_callbacksRegistered) {
        registerCallbacks();
        m_callbacksRegistered = true;
    }
    m_currentInstance = this;
}

VexBoolean_t SelectFileServiceAbstract::vexengSelectFileCallback(SelectFileOption_e option, const char* text1,
                                                                 const char* text2, const char* text3,
                                                                 char** fileName, VexArbParam_t)
{
    if (!m_currentInstance)
        return FALSE;
    try {
        std::string name;
        if (!m_currentInstance->displayFileDialog(option, text1, text2, text3, name))
            return FALSE;
        if (!fileName)
            return FALSE;
        char* result = VexUtilStringAlloc(static_cast<LgIndex_t>(name.size() + 1), "selected file name");
        *fileName = result;
        if (!result)
            return FALSE;
        std::memcpy(result, name.c_str(), name.size() + 1);
        return TRUE;
    } catch (...) {
        integration::intern::reportCurrentException("file-selection callback");
        return FALSE;
    }
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
