#include <vxsdkintegrationmanager/intern/ThreedMouseInteractor.h>

#include <vxsdkintegrationmanager/services/ManagerMiscService.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkcommon/AppLock.h>
#include <vxsdkuicommon/StateChangeActionPerformer.h>
#include <vxsdkuicommon/StateChangePredicates.h>
#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

#include <cmath>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {
namespace {

constexpr double kAxisFullScale = 32767.0;
constexpr double kDegreesPerRadian = 57.29577951308232;

const toolbox::StyleValue& drawInPerspectiveStyle()
{
    static const toolbox::StyleValue value("ThreeDView", "DrawInPerspective");
    return value;
}

const toolbox::StyleValue& zoomScalePerFrameUnitStyle()
{
    static const toolbox::StyleValue value("Interface", "Scale", "ZoomScalePerFrameUnit");
    return value;
}

void rotateTo(double psi, double theta, double alpha)
{
    VexUtilRotateToSpecificAngles(psi, theta, alpha);
}

} // namespace

class ThreedMouseInteractor::Impl {
public:
    explicit Impl(ApplicationEventMonitorInterface& monitor)
        : m_monitor(&monitor),
          m_plotTypeWatcher(boost::bind(&Impl::checkPlotType, this), &ui::common::defaultStateChangePredicate),
          m_inViewChange(false), m_active(false)
    {
    }

    void checkPlotType()
    {
        if (VexUtilFrameGetPlotType() == PlotType_Cartesian3D) {
            if (m_active)
                return;
            using boost::placeholders::_1;
            m_active = true;
            m_connections.add(m_monitor->connectThreedMouseMotionEvent(boost::bind(&Impl::onMotion, this, _1)));
            m_connections.add(m_monitor->connectThreedMouseMotionEventEnd(boost::bind(&Impl::onMotionEnd, this)));
            m_connections.add(
                m_monitor->connectThreedMouseButtonActionEvent(boost::bind(&Impl::onButtonAction, this, _1)));
            return;
        }
        if (!m_active)
            return;
        m_active = false;
        m_connections.clear();
    }

    bool isActive() const { return m_active; }

private:
    void onMotion(const MouseEventInterface::ThreeDMouseMotionData& data)
    {
        AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
        if (!m_inViewChange) {
            VexUtilStartInteractiveViewChange();
            m_inViewChange = true;
        }
        VexUtilWorkAreaSuspend(TRUE);
        const double a = data.tx / kAxisFullScale;
        const double b = data.ty / kAxisFullScale;
        if (a != 0.0 || b != 0.0)
            VexUtilViewTranslate(a * 100.0, b * 100.0);
        if (data.rx != 0)
            VexUtilViewRotate3D(RotateAxis_ScreenHorizontal, data.rx * -90.0 / kAxisFullScale, 0.0, 0.0, 0.0, 0);
        if (data.ry != 0)
            VexUtilViewRotate3D(RotateAxis_ScreenVertical, data.ry * 90.0 / kAxisFullScale, 0.0, 0.0, 0.0, 0);
        if (data.rz != 0)
            VexUtilViewRotate3D(RotateAxis_Alpha, data.rz * -90.0 / kAxisFullScale, 0.0, 0.0, 0.0, 0);
        zoom(data.tz);
        VexUtilWorkAreaSuspend(FALSE);
        VexUtilRedraw(FALSE);
    }

    void zoom(int z)
    {
        if (z == 0)
            return;
        const double s = z / kAxisFullScale;
        bool perspective = false;
        drawInPerspectiveStyle().getValue(perspective);
        services::ManagerMiscServiceInterface* misc = services::ManagerMiscServiceAbstract::getCurrentInstance();
        const bool altDown = misc && (misc->keyboardModifiers() & 4) != 0;
        if (perspective != altDown) {
            const double d = VexUtilThreeDViewGetDistanceToRotateOriginPlane();
            const double r = VexUtilThreeDViewGetMedianAxisRange();
            const double m = std::fabs(d) > std::fabs(r) ? std::fabs(d) : r;
            VexUtilSet3DEyeDistance(s * m + d);
            return;
        }
        double g = 0.0;
        VexUtilViewGetMagnification(&g);
        double k = 0.0;
        // Without a usable zoom scale there is no step to take.
        if (!toolbox::StyleValue::returnCodeOk(zoomScalePerFrameUnitStyle().getValue(k)) || !(k > 0.0))
            return;
        const double c = z > 0 ? 1.0 - 1.0 / k : k - 1.0;
        const double magnification = (1.0 - c * s) * g;
        if (magnification > 0.0)
            VexUtilViewSetMagnification(magnification);
    }

    void onMotionEnd()
    {
        if (!m_inViewChange)
            return;
        VexUtilFinishInteractiveViewChange();
        m_inViewChange = false;
    }

    void onButtonAction(MouseEventInterface::ThreeDMouseButtonActions action)
    {
        AppLock lock(AppLock::ImplicitMacroRecording::Allow);
        switch (static_cast<int>(action)) {
        case 0: {
            toolbox::ArgList list;
            if (list.appendInt("ViewOP", ViewOp_Fit) && list.appendInt("ConsiderBlanking", 1))
                VexUtilViewX(list.getRef());
            break;
        }
        case 1:
            rotateTo(0, 0, 0);
            break;
        case 2:
            rotateTo(180, 0, 0);
            break;
        case 3:
            rotateTo(90, 0, 0);
            break;
        case 4:
            rotateTo(90, 180, 0);
            break;
        case 5:
            rotateTo(90, -90, 0);
            break;
        case 6:
            rotateTo(90, 90, 0);
            break;
        case 7:
        case 8: {
            double first = 0.0;
            double second = 0.0;
            double third = 0.0;
            VexUtilThreeDViewGetViewerAngle(&first, &second, &third);
            first *= kDegreesPerRadian;
            second *= kDegreesPerRadian;
            third = third * kDegreesPerRadian + (action == 7 ? -90.0 : 90.0);
            rotateTo(first, second, third);
            break;
        }
        case 9:
        case 10: {
            double first = 0.0;
            double second = 0.0;
            double third = 0.0;
            VexUtilThreedViewGetDefaultAngles(&first, &second, &third);
            rotateTo(first, second + (action == 9 ? 0.0 : 180.0), third);
            break;
        }
        default:
            break;
        }
    }

    ApplicationEventMonitorInterface* m_monitor;
    ui::common::StateChangeActionPerformer m_plotTypeWatcher;
    SignalConnectionCollection m_connections;
    bool m_inViewChange;
    bool m_active;
};

ThreedMouseInteractor::ThreedMouseInteractor(ApplicationEventMonitorInterface& monitor) : m_impl(new Impl(monitor))
{
    m_impl->checkPlotType();
}

ThreedMouseInteractor::~ThreedMouseInteractor() = default;

bool ThreedMouseInteractor::isActive() const
{
    return m_impl->isActive();
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
