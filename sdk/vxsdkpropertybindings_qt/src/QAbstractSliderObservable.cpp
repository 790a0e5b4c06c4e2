#include <vxsdkpropertybindings_qt/qwidgetobservable/QAbstractSliderObservable.h>

#include <QAbstractSlider>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace qwidgetobservable {

QAbstractSliderObservable::QAbstractSliderObservable(QAbstractSlider* slider) : m_slider(slider)
{
    connectSlider();
}

QAbstractSliderObservable::~QAbstractSliderObservable()
{
    stopListeningToSignals();
}

void QAbstractSliderObservable::connectSlider()
{
    m_connections[0] = QObject::connect(m_slider, &QAbstractSlider::valueChanged, [this](int v) { m_moved(v); });
    m_connections[1] = QObject::connect(m_slider, &QAbstractSlider::sliderPressed, [this] { m_pressed(); });
    m_connections[2] = QObject::connect(m_slider, &QAbstractSlider::sliderReleased, [this] { m_released(); });
}

void QAbstractSliderObservable::stopListeningToSignals()
{
    for (QMetaObject::Connection& c : m_connections) {
        QObject::disconnect(c);
        c = QMetaObject::Connection();
    }
}

void QAbstractSliderObservable::resumeListeningToSignals()
{
    if (!m_connections[0])
        connectSlider();
}

void QAbstractSliderObservable::signalMovedConnected() const {}
void QAbstractSliderObservable::signalPressedConnected() const {}
void QAbstractSliderObservable::signalReleasedConnected() const {}

} // namespace qwidgetobservable
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
