#pragma once
// The quick-probe tool of the plot area: while active, each successful
// probe click (a cell, or the nearest data point with CTRL) is copied into a
// probed point and handed to the point display.

#include <zqgriddata/ProbedPoint.h>
#include <zqgriddata/zqgriddata_export.h>

#include <vxsdkbase/VexTypes.h>

#include <memory>

namespace vantrexzq {

// Receives the points of the quick-probe tool (the status line of the
// quick-probe action).
class ZQGRIDDATA_EXPORT PointDisplayInterface {
public:
    virtual void showPoint(const ProbedPointInterface& point) = 0;
    virtual ~PointDisplayInterface();
};

class ZQGRIDDATA_EXPORT QuickProbeInteractor {
public:
    // The display is not owned and must outlive the interactor.
    explicit QuickProbeInteractor(PointDisplayInterface& display);
    virtual ~QuickProbeInteractor();
    QuickProbeInteractor(const QuickProbeInteractor&) = delete;
    QuickProbeInteractor& operator=(const QuickProbeInteractor&) = delete;

    // Installs the probe callback (the engine enters the probe mouse mode).
    virtual void start();
    // Leaves the engine's probe mouse mode (for the select mode); another
    // mouse mode stays. Nothing when not active.
    virtual void stop();
    virtual bool isActive() const { return m_active; }

    // The engine's probe callback; client data is the interactor. Never
    // throws.
    static void probeCallback(VexBoolean_t success, VexBoolean_t nearestPoint, VexArbParam_t clientData);

private:
    void onProbe(bool success, bool nearestPoint);
    void releaseLastPoint();

    bool m_active = false;
    // The point being handed to the display; null between probes.
    std::unique_ptr<ProbedPoint> m_lastPoint;
    PointDisplayInterface& m_display;
};

} // namespace vantrexzq
