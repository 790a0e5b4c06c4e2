#include <vxsdkpropertybindings_qt/qwidgetobservable/QComboBoxObservable.h>

#include <QComboBox>


namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

QComboBoxListenerInterface::~QComboBoxListenerInterface() = default;

QComboBoxObservable::QComboBoxObservable(QComboBox* comboBox)
{
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QComboBoxObservable::currentIndexChanged);
}

QComboBoxObservable::~QComboBoxObservable() = default;

void QComboBoxObservable::addListener(QComboBoxListenerInterface* listener)
{
    m_listeners.add(listener);
}

void QComboBoxObservable::removeListener(QComboBoxListenerInterface* listener)
{
    m_listeners.remove(listener);
}

void QComboBoxObservable::currentIndexChanged(int row)
{
    m_listeners.notify([&](QComboBoxListenerInterface& listener) { listener.rowSelected(row); });
}

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
