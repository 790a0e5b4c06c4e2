// The 3D view of a frame: its orientation and viewer, turned by angles or
// about axes, and projected into the frame (model/View.h describes the
// angles and the projection).
#include "model/ViewParts.h"

#include "core/Messages.h"
#include "model/ModelState.h"
#include "style/StyleState.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace views {
namespace {

// Rotation of v about the unit axis k by a radians (Rodrigues).
Vec3 rotate(const Vec3 &v, const Vec3 &k, double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1.0 - c));
}

double normalizedDegrees(double d)
{
    d = std::fmod(d, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return std::abs(d) < 1e-12 ? 0.0 : d;
}

// The angles of an orientation given by e and u.
void anglesOf(const Vec3 &eIn, const Vec3 &uIn, double &psi, double &theta, double &alpha)
{
    const Vec3 e = unit(eIn);
    const double ez = std::max(-1.0, std::min(1.0, e.z));
    const double p = std::acos(ez);
    double t;
    const double sp = std::sin(p);
    if (sp > 1e-9) {
        t = std::atan2(e.x, -e.y);
    } else {
        // Looking straight along Z: theta carries the whole turn.
        t = ez > 0 ? std::atan2(-uIn.x, uIn.y) : std::atan2(uIn.x, -uIn.y);
    }
    const Vec3 u0{-std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), std::sin(p)};
    const Vec3 r0 = cross(u0, e);
    const double a = sp > 1e-9 ? std::atan2(dot(uIn, r0), dot(uIn, u0)) : 0.0;
    psi = normalizedDegrees(p / kRadiansPerDegree);
    theta = normalizedDegrees(t / kRadiansPerDegree);
    alpha = normalizedDegrees(a / kRadiansPerDegree);
}

} // namespace

Basis basisOf(double psiDeg, double thetaDeg, double alphaDeg)
{
    const double p = psiDeg * kRadiansPerDegree, t = thetaDeg * kRadiansPerDegree, a = alphaDeg * kRadiansPerDegree;
    Basis b;
    b.e = {std::sin(p) * std::sin(t), -std::sin(p) * std::cos(t), std::cos(p)};
    const Vec3 u0{-std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), std::sin(p)};
    const Vec3 r0 = cross(u0, b.e);
    b.u = u0 * std::cos(a) + r0 * std::sin(a);
    b.r = cross(b.u, b.e);
    return b;
}

View3D load3D(const Frame &f)
{
    View3D v;
    v.psi = valueOf(f, "ThreeDView/PSIAngle");
    v.theta = valueOf(f, "ThreeDView/ThetaAngle");
    v.alpha = valueOf(f, "ThreeDView/AlphaAngle");
    v.viewer = {valueOf(f, "ThreeDView/ViewerPosition/X"), valueOf(f, "ThreeDView/ViewerPosition/Y"),
                valueOf(f, "ThreeDView/ViewerPosition/Z")};
    v.scale = {valueOf(f, "GlobalThreeD/AxisScaleFact/X"), valueOf(f, "GlobalThreeD/AxisScaleFact/Y"),
               valueOf(f, "GlobalThreeD/AxisScaleFact/Z")};
    const char axes[3] = {'X', 'Y', 'Z'};
    for (int k = 0; k < 3; ++k)
        v.box[k] = AxisRef{"ThreeDAxis", axes[k]}.range(f);
    v.viewWidth = valueOf(f, "ThreeDView/ViewWidth");
    v.fieldOfView = valueOf(f, "ThreeDView/FieldOfView");
    v.perspective = valueOf(f, "ThreeDView/DrawInPerspective") != 0.0;
    return v;
}

void store3D(Frame &f, const View3D &v)
{
    putValue(f, "ThreeDView/PSIAngle", v.psi);
    putValue(f, "ThreeDView/ThetaAngle", v.theta);
    putValue(f, "ThreeDView/AlphaAngle", v.alpha);
    putValue(f, "ThreeDView/ViewerPosition/X", v.viewer.x);
    putValue(f, "ThreeDView/ViewerPosition/Y", v.viewer.y);
    putValue(f, "ThreeDView/ViewerPosition/Z", v.viewer.z);
    putValue(f, "ThreeDView/ViewWidth", v.viewWidth);
    putValue(f, "ThreeDView/FieldOfView", v.fieldOfView);
    const char axes[3] = {'X', 'Y', 'Z'};
    for (int k = 0; k < 3; ++k)
        AxisRef{"ThreeDAxis", axes[k]}.set(f, v.box[k]);
}

void turnTo(View3D &v, double psi, double theta, double alpha)
{
    const Basis from = v.basis();
    const Basis to = basisOf(psi, theta, alpha);
    const Vec3 rel = v.viewer - v.origin();
    const Vec3 inFrom{dot(rel, from.r), dot(rel, from.u), dot(rel, from.e)};
    v.viewer = v.origin() + to.r * inFrom.x + to.u * inFrom.y + to.e * inFrom.z;
    v.psi = normalizedDegrees(psi);
    v.theta = normalizedDegrees(theta);
    v.alpha = normalizedDegrees(alpha);
}

void turnAbout(View3D &v, const Vec3 &axis, double degrees)
{
    const Vec3 k = unit(axis);
    if (length(k) == 0.0)
        return;
    const double a = degrees * kRadiansPerDegree;
    const Basis b = v.basis();
    const Vec3 e = rotate(b.e, k, a);
    const Vec3 u = rotate(b.u, k, a);
    const Vec3 rel = rotate(v.viewer - v.origin(), k, a);
    anglesOf(e, u, v.psi, v.theta, v.alpha);
    v.viewer = v.origin() + rel;
}

void fit3D(View3D &v)
{
    const Basis b = v.basis();
    const double ref = v.reference();
    double distance = 2.5 * v.diagonal();
    if (v.perspective)
        distance = ref / (2.0 * std::tan(0.5 * v.fieldOfView * kRadiansPerDegree));
    v.viewer = v.origin() + b.e * distance;
    v.viewWidth = ref;
}

} // namespace views

using namespace views;

bool projectGridPoint(const Frame &f, double x, double y, double z, double &fx, double &fy, double &depth)
{
    if (plotTypeOf(f) != PlotType_Cartesian3D)
        return false;
    const View3D v = load3D(f);
    const Basis b = v.basis();
    const Vec3 p{x * v.scale.x, y * v.scale.y, z * v.scale.z};
    const Vec3 rel = p - v.viewer;
    depth = -dot(rel, b.e);
    double sx = dot(rel, b.r), sy = dot(rel, b.u);
    if (v.perspective) {
        const double d0 = v.originDistance();
        const double k = depth > 1e-12 ? d0 / depth : 0.0;
        sx *= k;
        sy *= k;
    }
    const PaperRect rect = frameRectOf(f);
    const double width = v.shownWidth();
    const double aspect = rect.h > 0.0 ? rect.w / rect.h : 1.0;
    fx = 50.0 + sx / width * 100.0;
    fy = 50.0 + sy / width * 100.0 * aspect;
    return true;
}

bool view3DGeometry(const Frame &f, ViewGeometry3D &out)
{
    if (plotTypeOf(f) != PlotType_Cartesian3D)
        return false;
    const View3D v = load3D(f);
    const Basis b = v.basis();
    out.psi = v.psi;
    out.theta = v.theta;
    out.alpha = v.alpha;
    const Vec3 vectors[3] = {b.e, b.u, b.r};
    double *targets[3] = {out.e, out.u, out.r};
    for (int k = 0; k < 3; ++k) {
        targets[k][0] = vectors[k].x;
        targets[k][1] = vectors[k].y;
        targets[k][2] = vectors[k].z;
    }
    out.viewer[0] = v.viewer.x;
    out.viewer[1] = v.viewer.y;
    out.viewer[2] = v.viewer.z;
    out.scale[0] = v.scale.x;
    out.scale[1] = v.scale.y;
    out.scale[2] = v.scale.z;
    out.shownWidth = v.shownWidth();
    out.originDistance = v.originDistance();
    out.perspective = v.perspective;
    out.fieldOfView = v.fieldOfView;
    for (int k = 0; k < 3; ++k) {
        out.box[k][0] = v.box[k].min;
        out.box[k][1] = v.box[k].max;
    }
    return true;
}

bool rotateView(RotateAxis_e axis, double degrees, double vx, double vy, double vz)
{
    Frame *f = frameOfType("VexUtilViewRotate3D", false, true, false);
    if (!f)
        return false;
    if (!std::isfinite(degrees)) {
        setLastError("VexUtilViewRotate3D: the angle must be finite.");
        return false;
    }
    View3D v = load3D(*f);
    const Basis b = v.basis();
    switch (axis) {
    case RotateAxis_X:
        saveForLast(*f);
        turnAbout(v, {1, 0, 0}, degrees);
        break;
    case RotateAxis_Y:
        saveForLast(*f);
        turnAbout(v, {0, 1, 0}, degrees);
        break;
    case RotateAxis_Z:
        saveForLast(*f);
        turnAbout(v, {0, 0, 1}, degrees);
        break;
    case RotateAxis_Psi:
        saveForLast(*f);
        turnTo(v, v.psi + degrees, v.theta, v.alpha);
        break;
    case RotateAxis_Theta:
        saveForLast(*f);
        turnTo(v, v.psi, v.theta + degrees, v.alpha);
        break;
    case RotateAxis_Alpha:
        saveForLast(*f);
        turnTo(v, v.psi, v.theta, v.alpha + degrees);
        break;
    case RotateAxis_Vector:
        if (length(Vec3{vx, vy, vz}) == 0.0) {
            setLastError("VexUtilViewRotate3D: the rotation vector is zero.");
            return false;
        }
        saveForLast(*f);
        turnAbout(v, {vx, vy, vz}, degrees);
        break;
    case RotateAxis_ScreenHorizontal:
        saveForLast(*f);
        turnAbout(v, b.r, degrees);
        break;
    case RotateAxis_ScreenVertical:
        saveForLast(*f);
        turnAbout(v, b.u, degrees);
        break;
    default:
        setLastError("VexUtilViewRotate3D: unknown rotation axis " + std::to_string(static_cast<int>(axis)) + ".");
        return false;
    }
    store3D(*f, v);
    viewChanged(*f);
    return true;
}

bool rotateViewTo(double psi, double theta, double alpha)
{
    Frame *f = frameOfType("VexUtilRotateToSpecificAngles", false, true, false);
    if (!f)
        return false;
    if (!std::isfinite(psi) || !std::isfinite(theta) || !std::isfinite(alpha)) {
        setLastError("VexUtilRotateToSpecificAngles: the angles must be finite.");
        return false;
    }
    saveForLast(*f);
    View3D v = load3D(*f);
    turnTo(v, psi, theta, alpha);
    store3D(*f, v);
    viewChanged(*f);
    return true;
}

bool viewerAngles(double &psi, double &theta, double &alpha)
{
    Frame *f = currentFrame("3D view");
    if (!f)
        return false;
    psi = valueOf(*f, "ThreeDView/PSIAngle");
    theta = valueOf(*f, "ThreeDView/ThetaAngle");
    alpha = valueOf(*f, "ThreeDView/AlphaAngle");
    return true;
}

bool viewerPosition(double &x, double &y, double &z)
{
    Frame *f = currentFrame("3D view");
    if (!f)
        return false;
    x = valueOf(*f, "ThreeDView/ViewerPosition/X");
    y = valueOf(*f, "ThreeDView/ViewerPosition/Y");
    z = valueOf(*f, "ThreeDView/ViewerPosition/Z");
    return true;
}

bool projection(double &fieldOfView, double &viewWidth, bool &perspective)
{
    Frame *f = currentFrame("3D view");
    if (!f)
        return false;
    const View3D v = load3D(*f);
    fieldOfView = v.fieldOfView;
    viewWidth = v.viewWidth;
    perspective = v.perspective;
    return true;
}

double distanceToRotateOriginPlane()
{
    Frame *f = currentFrame("VexUtilThreeDViewGetDistanceToRotateOriginPlane");
    return f ? load3D(*f).originDistance() : 0.0;
}

double medianAxisRange()
{
    Frame *f = currentFrame("VexUtilThreeDViewGetMedianAxisRange");
    if (!f)
        return 0.0;
    const View3D v = load3D(*f);
    double r[3] = {v.scaledRange(0), v.scaledRange(1), v.scaledRange(2)};
    std::sort(r, r + 3);
    return r[1];
}

SetValueReturnCode_e setEyeDistance(double distance)
{
    StyleState &style = styleState();
    style.lastError.clear();
    Frame *f = model().currentFrame();
    if (!f) {
        style.lastError = "There is no frame.";
        return SetValueReturnCode_NoAttachedFrameError;
    }
    if (plotTypeOf(*f) != PlotType_Cartesian3D) {
        style.lastError = "The eye distance belongs to 3D plots.";
        return SetValueReturnCode_NotAllowedInContextError;
    }
    if (!(distance > 0.0) || !std::isfinite(distance)) {
        style.lastError = "The eye distance must be above 0.";
        return SetValueReturnCode_ValueRangeError;
    }
    View3D v = load3D(*f);
    const double now = v.originDistance();
    if (std::abs(now - distance) <= 1e-12 * std::max(1.0, distance))
        return SetValueReturnCode_DuplicateValue;
    saveForLast(*f);
    v.viewer = v.viewer + v.basis().e * (distance - now);
    store3D(*f, v);
    viewChanged(*f);
    return SetValueReturnCode_Ok;
}

} // namespace vx
