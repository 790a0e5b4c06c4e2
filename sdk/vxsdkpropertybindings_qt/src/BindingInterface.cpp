#include <vxsdkpropertybindings_qt/BindingInterface.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

BindingInterface::~BindingInterface() = default;
PropertyBindingInterface::~PropertyBindingInterface() = default;
WidgetPropertySynchronizerInterface::~WidgetPropertySynchronizerInterface() = default;

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
