#include <vxsdkpropertybindings_qt/BindingFailure.h>

#include <exception/ExceptionBase.h>
#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

void showBindingFailure(const std::exception& failure)
{
    if (const auto* sdkFailure = dynamic_cast<const vantrex::ExceptionBase*>(&failure))
        if (sdkFailure->message().empty())
            return;
    const char* text = failure.what();
    if (!text || !*text)
        return;
    vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Allow);
    VexUtilDialogMessageBox(text, MessageBoxType_Error);
}

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
