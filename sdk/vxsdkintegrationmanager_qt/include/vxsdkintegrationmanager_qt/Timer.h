#pragma once
// The SDK's repeating timer over a Qt timer. Create, start, stop and destroy
// it on the thread whose event loop runs its timeouts.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/Timer.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace util {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT Timer : public TimerAbstract {
public:
    Timer();
    // Kills a running Qt timer: no timeout arrives afterwards.
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    class TimerHelper;

    // False when Qt cannot start the timer.
    bool internalStart(int intervalMs) override;
    void internalStop() override;

    std::unique_ptr<TimerHelper> m_helper;
};

} // namespace util
} // namespace sdk
} // namespace vantrex
