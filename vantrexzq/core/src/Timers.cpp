#include <zqcore/Timers.h>

#include <QTimer>

namespace vantrexzq {

ZQTimerInterface::~ZQTimerInterface() = default;
ZQTimerListenerInterface::~ZQTimerListenerInterface() = default;

ZQTimerQt::ZQTimerQt(ZQTimerListenerInterface* listener)
    : QObject(nullptr), m_listener(listener), m_timer(std::make_unique<QTimer>())
{
}

ZQTimerQt::~ZQTimerQt()
{
    m_timer.reset();
}

void ZQTimerQt::start(int intervalMs)
{
    connect(m_timer.get(), SIGNAL(timeout()), this, SLOT(timeout()));
    m_timer->start(intervalMs);
}

void ZQTimerQt::stop()
{
    m_timer->disconnect(SIGNAL(timeout()));
    m_timer->stop();
}

void ZQTimerQt::timeout()
{
    if (m_listener)
        m_listener->onTimeout(*this);
}

} // namespace vantrexzq
