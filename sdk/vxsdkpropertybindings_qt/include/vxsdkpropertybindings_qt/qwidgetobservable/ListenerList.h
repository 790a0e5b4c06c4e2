#pragma once
// The listeners of an observable: each added once, called in the order
// added; a listener removed while the others are called is skipped.

#include <algorithm>
#include <vector>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

template <typename Listener>
class ListenerList {
public:
    void add(Listener* listener)
    {
        if (listener && !contains(listener))
            m_listeners.push_back(listener);
    }

    void remove(Listener* listener)
    {
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    }

    template <typename Call>
    void notify(Call call) const
    {
        const std::vector<Listener*> snapshot = m_listeners;
        for (Listener* listener : snapshot)
            if (contains(listener))
                call(*listener);
    }

private:
    bool contains(const Listener* listener) const
    {
        return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
    }

    std::vector<Listener*> m_listeners;
};

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
