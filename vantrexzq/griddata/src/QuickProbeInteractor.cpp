#include <zqgriddata/QuickProbeInteractor.h>

#include "ProbeMouseMode.h"

#include <zqcore/Probe.h>

namespace vantrexzq {

PointDisplayInterface::~PointDisplayInterface() = default;

QuickProbeInteractor::QuickProbeInteractor(PointDisplayInterface& display) : m_display(display) {}

QuickProbeInteractor::~QuickProbeInteractor()
{
    // Out of the probe mode, so that no click reaches the callback that
    // still names this tool.
    QuickProbeInteractor::stop();
}

void QuickProbeInteractor::start()
{
    installProbeCallback(&QuickProbeInteractor::probeCallback,
                         "Click to probe a cell or CTRL+click to probe nearest point",
                         reinterpret_cast<VexArbParam_t>(this), ProbeKind_None);
    m_active = true;
}

void QuickProbeInteractor::stop()
{
    if (!m_active)
        return;
    leaveProbeMouseMode();
    m_active = false;
}

void QuickProbeInteractor::probeCallback(VexBoolean_t success, VexBoolean_t nearestPoint, VexArbParam_t clientData)
{
    if (auto* interactor = reinterpret_cast<QuickProbeInteractor*>(clientData))
        interactor->onProbe(success == TRUE, nearestPoint == TRUE);
}

void QuickProbeInteractor::onProbe(bool success, bool nearestPoint)
{
    if (!success)
        return;
    try {
        auto point = std::make_unique<ProbedPoint>(nearestPoint);
        point->capture();
        m_lastPoint = std::move(point);
        m_display.showPoint(*m_lastPoint);
    } catch (...) {
        // A probe never ends in an error.
    }
    releaseLastPoint();
}

void QuickProbeInteractor::releaseLastPoint()
{
    m_lastPoint.reset();
}

} // namespace vantrexzq
