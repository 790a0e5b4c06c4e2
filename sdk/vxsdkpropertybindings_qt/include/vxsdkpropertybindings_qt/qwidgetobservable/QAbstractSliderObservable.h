#pragma once
// A slider's value changes, presses and releases as boost signals. While
// stopped, it reports nothing (changes made by program code meanwhile are
// not reported later either). The slider must outlive the observable.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <property/SignalConnect.h>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <QMetaObject>

class QAbstractSlider;

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

class VXSDKPROPERTYBINDINGS_QT_EXPORT QAbstractSliderObservable {
public:
    explicit QAbstractSliderObservable(QAbstractSlider* slider);
    virtual ~QAbstractSliderObservable();

    QAbstractSliderObservable(const QAbstractSliderObservable&) = delete;
    QAbstractSliderObservable& operator=(const QAbstractSliderObservable&) = delete;

    void stopListeningToSignals();
    void resumeListeningToSignals();

    // Each drops any connection of an equal slot, connects the slot behind
    // the others, calls the hook and returns the connection.
    // The slider's new position, from the user or from code.
    template <typename Slot>
    boost::signals2::connection connectMoved(const Slot& slot)
    {
        auto c = vantrex::detail::connectUniqueInGroupOne(m_moved, slot);
        signalMovedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectPressed(const Slot& slot)
    {
        auto c = vantrex::detail::connectUniqueInGroupOne(m_pressed, slot);
        signalPressedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectReleased(const Slot& slot)
    {
        auto c = vantrex::detail::connectUniqueInGroupOne(m_released, slot);
        signalReleasedConnected();
        return c;
    }

private:
    virtual void signalMovedConnected() const;
    virtual void signalPressedConnected() const;
    virtual void signalReleasedConnected() const;

    void connectSlider();

    QAbstractSlider* m_slider;
    QMetaObject::Connection m_connections[3];
    boost::signals2::signal<void(int)> m_moved;
    boost::signals2::signal<void()> m_pressed;
    boost::signals2::signal<void()> m_released;
};

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
