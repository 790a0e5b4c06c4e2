#pragma once
// How a binding tells the user that an edit was refused (a validator's
// message, a failed conversion): the exception's text in the engine's
// error message box. An exception of the SDK family with an empty message
// shows nothing. Used at every slot and listener boundary of the bindings,
// so that no exception leaves a Qt slot.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <exception>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

VXSDKPROPERTYBINDINGS_QT_EXPORT void showBindingFailure(const std::exception& failure);

// Runs the function; a std::exception that leaves it is shown with
// showBindingFailure. True when the function returned normally.
template <typename F>
bool runReportingFailure(F&& function)
{
    try {
        function();
        return true;
    } catch (const std::exception& failure) {
        showBindingFailure(failure);
        return false;
    }
}

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
