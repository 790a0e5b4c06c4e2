#include <zqcore/Progress.h>

#include <zqcore/EngineLock.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>

namespace vantrexzq {

StatusLineInterface::~StatusLineInterface() = default;
KeyFrameProgressBarInterface::~KeyFrameProgressBarInterface() = default;

namespace {

std::atomic<bool> g_tick{false};
std::atomic<bool> g_running{false};

// Raises the tick every 250 ms while running; touches nothing else.
class EventProcessTimerThread : public QThread {
protected:
    void run() override
    {
        do {
            g_tick.store(true);
            QThread::msleep(250);
        } while (g_running.load());
    }
};

// The pump thread lives until process exit; it is stopped first.
struct EventPump {
    EventPump() = default;
    ~EventPump()
    {
        g_running.store(false);
        thread.wait();
    }
    EventProcessTimerThread thread;
};

EventPump& pump()
{
    static EventPump instance;
    return instance;
}

bool g_pumping = false;
bool g_cancel = false;
StatusLineInterface* g_statusLine = nullptr;

} // namespace

void startEventPumpThread()
{
    g_running.store(true);
    pump().thread.start(QThread::InheritPriority);
}

void stopEventPumpThread()
{
    g_running.store(false);
    pump().thread.wait();
    g_tick.store(false);
}

bool eventPumpTickRaised()
{
    return g_tick.load();
}

void clearEventPumpTick()
{
    g_tick.store(false);
}

void processEventsUnderLock()
{
    if (g_pumping || !QCoreApplication::instance())
        return;
    ZQAppLock lock;
    g_pumping = true;
    struct Reset {
        ~Reset() { g_pumping = false; }
    } reset;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool isPumpingEvents()
{
    return g_pumping;
}

void setStatusLineForProgress(StatusLineInterface* statusLine)
{
    g_statusLine = statusLine;
}

void requestCancel()
{
    g_cancel = true;
}

bool isCancelRequested()
{
    return g_cancel;
}

// ---- ProgressMonitor ------------------------------------------------------

struct ProgressMonitor::State {
    std::int64_t total = 0;
    std::int64_t current = 0;
    // The percentage last shown; the status line is not told the same value
    // again. 0 is never shown.
    int lastPercent = 0;
};

ProgressMonitor::ProgressMonitor(std::int64_t total) : m_state(std::make_unique<State>())
{
    m_state->total = total;
}

ProgressMonitor::~ProgressMonitor()
{
    if (g_statusLine)
        g_statusLine->endProgress();
    g_cancel = false;
}

bool ProgressMonitor::update(std::int64_t position)
{
    State& s = *m_state;
    s.current = position;
    std::int64_t percent = 0;
    if (s.total > 0) {
        constexpr std::int64_t kSafe = std::numeric_limits<std::int64_t>::max() / 100;
        percent = position <= kSafe && position >= -kSafe
                      ? position * 100 / s.total
                      : static_cast<std::int64_t>(static_cast<__int128>(position) * 100 / s.total);
    }
    if (percent == 0 || !g_statusLine)
        return g_cancel;
    const int shown = static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
    if (shown != s.lastPercent) {
        g_statusLine->setProgressPercent(shown);
        s.lastPercent = shown;
    }
    if (g_tick.load(std::memory_order_relaxed)) {
        processEventsUnderLock();
        g_tick.store(false);
    }
    return g_cancel;
}

void ProgressMonitor::setProgress(std::int64_t position)
{
    if (!g_cancel)
        update(position);
}

void ProgressMonitor::advance(std::int64_t step)
{
    if (!g_cancel)
        update(m_state->current + step);
}

bool ProgressMonitor::setProgressChecked(std::int64_t position)
{
    return g_cancel ? true : update(position);
}

bool ProgressMonitor::isCancelled()
{
    return g_cancel ? true : update(m_state->current);
}

void ProgressMonitor::setText(const std::string& text)
{
    if (!g_statusLine)
        return;
    g_statusLine->setProgressText(text);
    processEventsUnderLock();
}

std::int64_t ProgressMonitor::total() const
{
    return m_state->total;
}

std::int64_t ProgressMonitor::current() const
{
    return m_state->current;
}

std::unique_ptr<ProgressMonitor> makeProgressMonitor(const std::string& text, std::int64_t total, bool showCancel)
{
    std::unique_ptr<ProgressMonitor> monitor(new ProgressMonitor(total));
    g_cancel = false;
    if (g_statusLine) {
        g_statusLine->beginProgress(true, showCancel, true);
        g_statusLine->setProgressText(text);
    }
    processEventsUnderLock();
    return monitor;
}

// ---- ZQKeyFrameProgressBar ------------------------------------------------

struct ZQKeyFrameProgressBar::State {
    std::unique_ptr<ProgressMonitor> monitor;
    int value = 0;
};

ZQKeyFrameProgressBar::ZQKeyFrameProgressBar() : m_state(std::make_unique<State>()) {}

ZQKeyFrameProgressBar::~ZQKeyFrameProgressBar() = default;

void ZQKeyFrameProgressBar::start(int total, bool showCancel)
{
    // The old monitor ends before the new one begins.
    m_state->monitor.reset();
    m_state->monitor = makeProgressMonitor("Key Frame Progress", total, showCancel);
}

void ZQKeyFrameProgressBar::finish()
{
    m_state->monitor.reset();
}

void ZQKeyFrameProgressBar::setValue(int value)
{
    if (!g_cancel && m_state->monitor)
        m_state->monitor->update(value);
    m_state->value = value;
}

int ZQKeyFrameProgressBar::value() const
{
    return m_state->value;
}

bool ZQKeyFrameProgressBar::isCancelled()
{
    if (g_cancel)
        return true;
    return m_state->monitor ? m_state->monitor->update(m_state->monitor->current()) : false;
}

// ---- ZqModalProgressDialog ------------------------------------------------

struct ZqModalProgressDialog::State {};

ZqModalProgressDialog::ZqModalProgressDialog() : m_state(std::make_unique<State>()) {}
ZqModalProgressDialog::~ZqModalProgressDialog() = default;
void ZqModalProgressDialog::start(const std::string&) {}
void ZqModalProgressDialog::end() {}
void ZqModalProgressDialog::setText(const std::string&) {}
void ZqModalProgressDialog::setValue(int, int) {}
bool ZqModalProgressDialog::isCancelled()
{
    return false;
}

} // namespace vantrexzq
