#include <vxsdkpropertybindings_qt/qwidgetobservable/QButtonObservable.h>

#include <QAbstractButton>

#include <algorithm>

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
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void QButtonObservable::removeListener(QButtonListenerInterface* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void QButtonObservable::toggled()
{
    const std::vector<QButtonListenerInterface*> listeners = m_listeners;
    for (QButtonListenerInterface* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->buttonChanged(*m_button);
}

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
