#include <vxsdkpropertybindings_qt/BindingFailure.h>
#include <vxsdkpropertybindings_qt/ButtonBinding.h>

#include <QAbstractButton>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

ButtonBinding::ButtonBinding(QAbstractButton* button, const boost::function<void()>& function)
    : QObject(nullptr), m_function(function)
{
    connect(button, &QAbstractButton::clicked, this, &ButtonBinding::clicked);
}

ButtonBinding::~ButtonBinding() = default;

void ButtonBinding::clicked()
{
    runReportingFailure(m_function);
}

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
