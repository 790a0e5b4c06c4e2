#include <vxsdkpropertybindings_qt/qwidgetobservable/QButtonObservable.h>

#include <QAbstractButton>


namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

QButtonListenerInterface::~QButtonListenerInterface() = default;

QButtonObservable::QButtonObservable(QAbstractButton* button) : m_button(button)
{
    connect(m_button, &QAbstractButton::toggled, this, &QButtonObservable::toggled);
}

QButtonObservable::~QButtonObservable() = default;

void QButtonObservable::addListener(QButtonListenerInterface* listener)
{
    m_listeners.add(listener);
}

void QButtonObservable::removeListener(QButtonListenerInterface* listener)
{
    m_listeners.remove(listener);
}

void QButtonObservable::toggled()
{
    m_listeners.notify([&](QButtonListenerInterface& listener) { listener.buttonChanged(*m_button); });
}

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
