// Views, axes, coordinates, the 3D view and the work-area view.
#include "api/Engine.h"
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/CoreState.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "core/VecMath.h"
#include "model/ModelState.h"
#include "model/View.h"
#include "render/RenderDriver.h"

#include <cmath>

// A saved view handed to the caller.
struct ViewState_s {
    vx::ViewSnapshot snapshot;
};

using namespace vx;

namespace {


LiveRegistry &liveViews()
{
    static LiveRegistry *r = new LiveRegistry;
    return *r;
}

VexBoolean_t fail(const char *functionName, const std::string &what)
{
    setLastError(std::string(functionName) + ": " + what);
    return FALSE;
}

double convert(char axis, CoordSys_e from, CoordSys_e to, double value, bool dimension)
{
    if (!enumWithin(from, CoordSys_Grid, CoordSys_Screen) || !enumWithin(to, CoordSys_Grid, CoordSys_Screen)) {
        setLastError("Coordinate conversion: unknown coordinate system.");
        return value;
    }
    double out = value;
    convertCoordinate(axis, from, to, value, dimension, out);
    return out;
}

} // namespace

VexBoolean_t VexUtilAutoRedrawIsActive(void)
{
    VX_GUARD_BEGIN
    const Status &s = coreState().status;
    return toBoolean(s.drawGraphicsOff == 0 && s.workAreaSuspend == 0);
    VX_GUARD_END(FALSE)
}

namespace {

// Draws the current page at once unless drawing is held back; a page that
// is not drawn now stays marked for the next idle pass.
VexBoolean_t redrawCurrentPage(const char *functionName, bool full)
{
    Page *page = model().currentPage();
    if (!page || !model().currentFrame())
        return fail(functionName, "there is no frame to draw.");
    markDamaged(page, full);
    return toBoolean(drawPageNow(*page) != PageDrawResult::Failed);
}

} // namespace

VexBoolean_t VexUtilRedraw(VexBoolean_t doFullDrawing)
{
    VX_GUARD_BEGIN
    return redrawCurrentPage(__func__, doFullDrawing != FALSE);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilRedrawAll(VexBoolean_t doFullDrawing)
{
    VX_GUARD_BEGIN
    return redrawCurrentPage(__func__, doFullDrawing != FALSE);
    VX_GUARD_END(FALSE)
}

void VexUtilAxisGetRange(char axis, int32_t axisNum, double *minValue, double *maxValue)
{
    VX_GUARD_BEGIN
    double lo = 0.0, hi = 0.0;
    if (!axisRange(axis, axisNum, lo, hi))
        return;
    if (minValue)
        *minValue = lo;
    if (maxValue)
        *maxValue = hi;
    VX_GUARD_END_VOID
}

void VexUtilAxisGetVarAssignments(VexEntIndex_t *xVar, VexEntIndex_t *yVar, VexEntIndex_t *zVar)
{
    VX_GUARD_BEGIN
    VexEntIndex_t x = 0, y = 0, z = 0;
    axisVariables(x, y, z);
    if (xVar)
        *xVar = x;
    if (yVar)
        *yVar = y;
    if (zVar)
        *zVar = z;
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilConvertGridTo3DPosition(double x, double y, double z, double *screenX, double *screenY,
                                            double *screenZ)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    if (!f)
        return fail(__func__, "there is no frame.");
    double fx = 0, fy = 0, depth = 0;
    if (!projectGridPoint(*f, x, y, z, fx, fy, depth))
        return fail(__func__, "the frame is not a 3D plot.");
    if (screenX)
        *screenX = fx;
    if (screenY)
        *screenY = fy;
    if (screenZ)
        *screenZ = depth;
    return TRUE;
    VX_GUARD_END(FALSE)
}

double VexUtilConvertXDimension(CoordSys_e oldCoordSys, CoordSys_e newCoordSys, double oldDimension)
{
    VX_GUARD_BEGIN
    return convert('X', oldCoordSys, newCoordSys, oldDimension, true);
    VX_GUARD_END(oldDimension)
}

double VexUtilConvertXPosition(CoordSys_e oldCoordSys, CoordSys_e newCoordSys, double oldX)
{
    VX_GUARD_BEGIN
    return convert('X', oldCoordSys, newCoordSys, oldX, false);
    VX_GUARD_END(oldX)
}

double VexUtilConvertYPosition(CoordSys_e oldCoordSys, CoordSys_e newCoordSys, double oldY)
{
    VX_GUARD_BEGIN
    return convert('Y', oldCoordSys, newCoordSys, oldY, false);
    VX_GUARD_END(oldY)
}

void VexUtilSetupTransformations(void)
{
    VX_GUARD_BEGIN
    // Every conversion derives its transform from the current view values,
    // so there is nothing to prepare.
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilReset3DAxes(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(reset3DAxes());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilRotateToSpecificAngles(double psi, double theta, double alpha)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(rotateViewTo(psi, theta, alpha));
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilSet3DEyeDistance(double eyeDistance)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setEyeDistance(eyeDistance);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

double VexUtilThreeDViewGetDistanceToRotateOriginPlane(void)
{
    VX_GUARD_BEGIN
    return distanceToRotateOriginPlane();
    VX_GUARD_END(0.0)
}

double VexUtilThreeDViewGetMedianAxisRange(void)
{
    VX_GUARD_BEGIN
    return medianAxisRange();
    VX_GUARD_END(0.0)
}

void VexUtilThreeDViewGetProjection(double *fieldOfView, double *viewWidth, VexBoolean_t *isInPerspective)
{
    VX_GUARD_BEGIN
    double fov = 0, width = 0;
    bool perspective = false;
    if (!projection(fov, width, perspective))
        return;
    if (fieldOfView)
        *fieldOfView = fov;
    if (viewWidth)
        *viewWidth = width;
    if (isInPerspective)
        *isInPerspective = toBoolean(perspective);
    VX_GUARD_END_VOID
}

void VexUtilThreeDViewGetViewerAngle(double *psi, double *theta, double *alpha)
{
    VX_GUARD_BEGIN
    double p = 0, t = 0, a = 0;
    if (!viewerAngles(p, t, a))
        return;
    if (psi)
        *psi = p * kRadiansPerDegree;
    if (theta)
        *theta = t * kRadiansPerDegree;
    if (alpha)
        *alpha = a * kRadiansPerDegree;
    VX_GUARD_END_VOID
}

void VexUtilThreeDViewGetViewerPos(double *x, double *y, double *z)
{
    VX_GUARD_BEGIN
    double vx = 0, vy = 0, vz = 0;
    if (!viewerPosition(vx, vy, vz))
        return;
    if (x)
        *x = vx;
    if (y)
        *y = vy;
    if (z)
        *z = vz;
    VX_GUARD_END_VOID
}

void VexUtilThreedViewGetDefaultAngles(double *psi, double *theta, double *alpha)
{
    VX_GUARD_BEGIN
    if (psi)
        *psi = kDefaultPsi;
    if (theta)
        *theta = kDefaultTheta;
    if (alpha)
        *alpha = kDefaultAlpha;
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilViewAxisFit(char axis, int32_t axisNum)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(fitAxis(axis, axisNum, false));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewAxisNiceFit(char axis, int32_t axisNum)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(fitAxis(axis, axisNum, true));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewCenter(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(centerView());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewFit(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(fitView(FitKind::Fit, true));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewDataFit(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(fitView(FitKind::DataFit, true));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewNiceFit(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(fitView(FitKind::NiceFit, true));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    const auto op = args.integer("ViewOP");
    const bool considerBlanking = args.integer("ConsiderBlanking").value_or(1) != 0;
    if (!op)
        return fail(__func__, "no view operation (\"ViewOP\").");
    if (*op == ViewOp_Fit)
        return toBoolean(fitView(FitKind::Fit, considerBlanking));
    return fail(__func__, "unknown view operation " + std::to_string(*op) + ".");
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewGetMagnification(double *magnification)
{
    VX_GUARD_BEGIN
    if (!magnification)
        return fail(__func__, "the address of the result is null.");
    double m = 0.0;
    if (!viewMagnification(m))
        return FALSE;
    *magnification = m;
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewSetMagnification(double magnification)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(setViewMagnification(magnification));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewTranslate(double x, double y)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(translateView(x, y));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewRotate3D(RotateAxis_e rotateAxis, double rotateAmountInDegrees, double vectorX,
                                 double vectorY, double vectorZ, int32_t)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!enumWithin(rotateAxis, RotateAxis_X, RotateAxis_ScreenVertical)) {
        setLastError("VexUtilViewRotate3D: unknown rotation axis " + std::to_string(enumInteger(rotateAxis)) + ".");
        return FALSE;
    }
    return toBoolean(rotateView(rotateAxis, rotateAmountInDegrees, vectorX, vectorY, vectorZ));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewLast(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(lastView());
    VX_GUARD_END(FALSE)
}

ViewState_s *VexUtilViewGet(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    if (!f) {
        fail(__func__, "there is no frame.");
        return nullptr;
    }
    auto *v = new ViewState_s;
    captureView(*f, v->snapshot);
    liveViews().add(v);
    return v;
    VX_GUARD_END(nullptr)
}

VexBoolean_t VexUtilViewSet(const ViewState_s *viewState)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!viewState || !liveViews().contains(viewState))
        return fail(__func__, "the saved-view handle names no saved view.");
    return toBoolean(restoreView(viewState->snapshot));
    VX_GUARD_END(FALSE)
}

void VexUtilViewDealloc(ViewState_s **viewState)
{
    VX_GUARD_BEGIN
    if (!viewState || !*viewState)
        return;
    if (!liveViews().remove(*viewState)) {
        fail(__func__, "the saved-view handle names no saved view.");
        return;
    }
    delete *viewState;
    *viewState = nullptr;
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilViewCopy(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    if (!f)
        return fail(__func__, "there is no frame.");
    Engine &e = engine();
    captureView(*f, e.viewClipboard);
    e.hasViewClipboard = true;
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilViewPaste(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Engine &e = engine();
    if (!e.hasViewClipboard)
        return fail(__func__, "no view was copied.");
    const ViewSnapshot copy = e.viewClipboard;
    return toBoolean(restoreView(copy));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilWorkViewFitAllFrames(void)
{
    VX_GUARD_BEGIN
    return toBoolean(workViewFitAllFrames());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilWorkViewFitPaper(void)
{
    VX_GUARD_BEGIN
    return toBoolean(workViewFitPaper());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilWorkViewFitSelectFrames(void)
{
    VX_GUARD_BEGIN
    return toBoolean(workViewFitSelectedFrames());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilWorkViewLastView(void)
{
    VX_GUARD_BEGIN
    return toBoolean(workViewLast());
    VX_GUARD_END(FALSE)
}
