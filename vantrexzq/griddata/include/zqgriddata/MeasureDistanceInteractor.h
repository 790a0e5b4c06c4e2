#pragma once
// The measure-distance tool of the plot area: while active, each successful
// probe click gives a point; odd clicks give the first point of a pair, even
// clicks complete it. The display gets the first point, then the pair; the
// pair starts over after it is complete and on engine state changes that
// invalidate probed points (new data, new frame, reset).

#include <zqgriddata/ProbedPoint.h>
#include <zqgriddata/zqgriddata_export.h>

#include <vxtoolbox/StateChangeListenerInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <memory>

namespace vantrexzq {

// Receives the points of the measure-distance tool (the status line of the
// measuring action).
class ZQGRIDDATA_EXPORT DistanceDisplayInterface {
public:
    virtual void showDistance(const ProbedPointInterface& first, const ProbedPointInterface& second) = 0;
    virtual void showFirstPoint(const ProbedPointInterface& first) = 0;
    virtual ~DistanceDisplayInterface();
};

class ZQGRIDDATA_EXPORT MeasureDistanceInteractor {
public:
    // The display is not owned and must outlive the interactor.
    explicit MeasureDistanceInteractor(DistanceDisplayInterface& display);
    virtual ~MeasureDistanceInteractor();
    MeasureDistanceInteractor(const MeasureDistanceInteractor&) = delete;
    MeasureDistanceInteractor& operator=(const MeasureDistanceInteractor&) = delete;

    // Starts a new pair: installs the probe callback and listens to state
    // changes.
    virtual void start();
    // Leaves the engine's probe mouse mode (for the select mode) and stops
    // listening; nothing when not active.
    virtual void stop();
    virtual bool isActive() const { return m_active; }

    // The engine's probe callback; client data is the interactor. Never
    // throws.
    static void probeCallback(VexBoolean_t success, VexBoolean_t nearestPoint, VexArbParam_t clientData);

private:
    class Listener : public vantrex::toolbox::StateChangeListenerInterface {
    public:
        explicit Listener(MeasureDistanceInteractor& owner) : m_owner(owner) {}
        void stateChanged(const vantrex::toolbox::StateChangeEventInterface& event,
                          vantrex::toolbox::StateChangeNotifierInterface& notifier) override;

    private:
        MeasureDistanceInteractor& m_owner;
    };

    void onProbe(bool success, bool nearestPoint);
    void onStateChange(StateChange_e change);
    void restartPair();
    void listen(bool on);

    bool m_active = false;
    // 1-based number of the next click: odd gives a first point.
    int m_clickCount = 1;
    std::unique_ptr<ProbedPoint> m_firstPoint;
    std::unique_ptr<ProbedPoint> m_secondPoint;
    DistanceDisplayInterface& m_display;
    Listener m_listener;
};

} // namespace vantrexzq
