#include <vxsdkintegrationmanager/intern/OnIdleObservable.h>

#include "ReportException.h"

#include <algorithm>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

OnIdleObservable::OnIdleObservable() = default;
OnIdleObservable::~OnIdleObservable() = default;

void OnIdleObservable::addOnIdleListener(OnIdleListenerInterface* listener)
{
    if (listener && !isListed(listener))
        m_listeners.push_back(listener);
}

void OnIdleObservable::removeOnIdleListener(OnIdleListenerInterface* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool OnIdleObservable::isListed(const OnIdleListenerInterface* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

void OnIdleObservable::notifyListeners(OnIdleObservableInterface& source)
{
    const std::vector<OnIdleListenerInterface*> snapshot = m_listeners;
    for (OnIdleListenerInterface* listener : snapshot) {
        if (!isListed(listener))
            continue;
        try {
            listener->onIdle(source);
        } catch (...) {
            reportCurrentException("an idle listener");
        }
    }
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
