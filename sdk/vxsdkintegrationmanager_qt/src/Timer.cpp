#include <vxsdkintegrationmanager_qt/Timer.h>

#include <QObject>
#include <QTimerEvent>

namespace vantrex {
namespace sdk {
namespace util {

class Timer::TimerHelper : public QObject {
public:
    explicit TimerHelper(Timer& owner) : QObject(nullptr), m_owner(owner) {}
    ~TimerHelper() override = default;

    int m_timerId = 0;

protected:
    void timerEvent(QTimerEvent*) override { m_owner.internalTimeout(); }

private:
    Timer& m_owner;
};

Timer::Timer() : m_helper(new TimerHelper(*this)) {}

Timer::~Timer()
{
    if (m_helper->m_timerId != 0)
        m_helper->killTimer(m_helper->m_timerId);
    m_helper->m_timerId = 0;
    m_helper.reset();
}

bool Timer::internalStart(int intervalMs)
{
    m_helper->m_timerId = m_helper->startTimer(intervalMs, Qt::CoarseTimer);
    return m_helper->m_timerId != 0;
}

void Timer::internalStop()
{
    if (m_helper->m_timerId != 0)
        m_helper->killTimer(m_helper->m_timerId);
    m_helper->m_timerId = 0;
}

} // namespace util
} // namespace sdk
} // namespace vantrex
