#pragma once
// A timer the dialog manager receives periodic calls through without
// depending on Qt, and its Qt implementation. Main thread.

#include <zqcore/zqcore_export.h>

#include <QObject>

#include <memory>

class QTimer;

namespace vantrexzq {

class ZQCORE_EXPORT ZQTimerInterface {
public:
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual ~ZQTimerInterface();
};

// Receives each timeout of a timer.
class ZQCORE_EXPORT ZQTimerListenerInterface {
public:
    virtual void onTimeout(ZQTimerInterface& timer) = 0;
    virtual ~ZQTimerListenerInterface();
};

class ZQCORE_EXPORT ZQTimerQt : public QObject, public ZQTimerInterface {
    Q_OBJECT
public:
    // The listener is not owned and must outlive the timer's use.
    explicit ZQTimerQt(ZQTimerListenerInterface* listener);
    ~ZQTimerQt() override;

    // Connects the timer to this object (each start adds a connection, so
    // every timeout reaches the listener once per start since the last stop)
    // and starts it.
    void start(int intervalMs) override;
    // Disconnects every receiver of the timer's timeout, then stops it.
    void stop() override;

public slots:
    void timeout();

private:
    ZQTimerListenerInterface* m_listener;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace vantrexzq
