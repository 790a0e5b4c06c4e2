#include <vxsdkpropertybindings_qt/qwidgetobservable/QComboBoxObservable.h>

#include <QComboBox>

#include <algorithm>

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
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void QComboBoxObservable::removeListener(QComboBoxListenerInterface* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void QComboBoxObservable::currentIndexChanged(int row)
{
    const std::vector<QComboBoxListenerInterface*> listeners = m_listeners;
    for (QComboBoxListenerInterface* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->rowSelected(row);
}

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
