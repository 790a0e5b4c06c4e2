#include <zqgriddata/MeasureDistanceInteractor.h>

#include "ProbeMouseMode.h"

#include <zqcore/EngineLock.h>
#include <zqcore/Probe.h>

#include <vxsdkintegrationmanager/StateChangeEventObservable.h>
#include <vxtoolbox/StateChangeEventInterface.h>
#include <vxtoolbox/StateChangeNotifierInterface.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <iterator>

namespace vantrexzq {

namespace {

vantrex::toolbox::StateChangeNotifierInterface& stateChangeNotifier()
{
    return vantrex::sdk::integration::vxsdkintegrationmanager::StateChangeEventObservable::getInstance();
}

// State changes after which probed points no longer belong to what is shown.
constexpr int RestartingChanges[] = {0, 2, 4, 5, 6, 8, 9, 10, 44, 49, 50, 51};

} // namespace

DistanceDisplayInterface::~DistanceDisplayInterface() = default;

MeasureDistanceInteractor::MeasureDistanceInteractor(DistanceDisplayInterface& display)
    : m_display(display), m_listener(*this)
{
}

MeasureDistanceInteractor::~MeasureDistanceInteractor()
{
    // Out of the probe mode, so that no click reaches the callback that
    // still names this tool.
    MeasureDistanceInteractor::stop();
    listen(false);
}

void MeasureDistanceInteractor::start()
{
    ZQAppLock lock;
    restartPair();
    listen(true);
    installProbeCallback(&MeasureDistanceInteractor::probeCallback, "Click on locations to measure distance",
                         reinterpret_cast<VexArbParam_t>(this), ProbeKind_None);
    m_active = true;
}

void MeasureDistanceInteractor::stop()
{
    if (!m_active)
        return;
    leaveProbeMouseMode();
    m_active = false;
    listen(false);
}

void MeasureDistanceInteractor::probeCallback(VexBoolean_t success, VexBoolean_t nearestPoint,
                                              VexArbParam_t clientData)
{
    if (auto* interactor = reinterpret_cast<MeasureDistanceInteractor*>(clientData))
        interactor->onProbe(success == TRUE, nearestPoint == TRUE);
}

void MeasureDistanceInteractor::onProbe(bool success, bool nearestPoint)
{
    if (!success)
        return;
    try {
        auto point = std::make_unique<ProbedPoint>(nearestPoint);
        point->capture();
        if (m_clickCount % 2 == 1) {
            m_firstPoint = std::move(point);
            m_display.showFirstPoint(*m_firstPoint);
        } else {
            m_secondPoint = std::move(point);
            if (m_firstPoint)
                m_display.showDistance(*m_firstPoint, *m_secondPoint);
        }
        ++m_clickCount;
        if (m_clickCount % 2 == 1) {
            m_firstPoint.reset();
            m_secondPoint.reset();
        }
    } catch (...) {
        // A probe never ends in an error; the pair stays as far as it got.
    }
}

void MeasureDistanceInteractor::onStateChange(StateChange_e change)
{
    if (std::find(std::begin(RestartingChanges), std::end(RestartingChanges), static_cast<int>(change))
        != std::end(RestartingChanges))
        restartPair();
}

void MeasureDistanceInteractor::restartPair()
{
    m_clickCount = 1;
    m_secondPoint.reset();
    m_firstPoint.reset();
}

void MeasureDistanceInteractor::listen(bool on)
{
    auto& notifier = stateChangeNotifier();
    if (on && !notifier.isListening(&m_listener))
        notifier.addListener(&m_listener);
    else if (!on && notifier.isListening(&m_listener))
        notifier.removeListener(&m_listener);
}

void MeasureDistanceInteractor::Listener::stateChanged(const vantrex::toolbox::StateChangeEventInterface& event,
                                                       vantrex::toolbox::StateChangeNotifierInterface& notifier)
{
    if (event.stateChange() == StateChange_QuitEngine)
        notifier.removeListener(this);
    m_owner.onStateChange(event.stateChange());
}

} // namespace vantrexzq
