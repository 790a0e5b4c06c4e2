#include <vxsdkintegrationmanager/Timer.h>

namespace vantrex {
namespace sdk {
namespace util {

TimerInterface::~TimerInterface() = default;
TimerListenerInterface::~TimerListenerInterface() = default;

TimerAbstract::TimerAbstract() : m_interval(-1), m_running(false) {}

TimerAbstract::~TimerAbstract() = default;

bool TimerAbstract::start(int intervalMs)
{
    if (m_running)
        stop();
    m_running = internalStart(intervalMs);
    if (m_running)
        m_interval = intervalMs;
    return m_running;
}

void TimerAbstract::stop()
{
    internalStop();
    m_interval = -1;
    m_running = false;
}

void TimerAbstract::addListener(TimerListenerInterface* listener)
{
    if (listener)
        m_listeners.insert(listener);
}

void TimerAbstract::removeListener(TimerListenerInterface* listener)
{
    m_listeners.erase(listener);
}

int TimerAbstract::getInterval()
{
    return m_interval;
}

bool TimerAbstract::isRunning()
{
    return m_running;
}

void TimerAbstract::timeout() {}

void TimerAbstract::internalTimeout()
{
    timeout();
    const std::set<TimerListenerInterface*> snapshot = m_listeners;
    for (TimerListenerInterface* listener : snapshot) {
        if (m_listeners.count(listener))
            listener->onTimeout(*this);
    }
}

} // namespace util
} // namespace sdk
} // namespace vantrex
