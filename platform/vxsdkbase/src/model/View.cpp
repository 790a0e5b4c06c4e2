#include "model/View.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "core/VecMath.h"
#include "model/Blanking.h"
#include "model/FrameStyle.h"
#include "model/Maps.h"
#include "model/ModelState.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace vx {
namespace {

constexpr size_t kMaxLastViews = 20;
constexpr double kFitMargin = 0.05;      // of the data range, each side
constexpr double kReferenceFactor = 1.2; // 3D reference width over the box diagonal

// ---- style values of a frame ---------------------------------------------

double valueOf(const Frame &f, const std::string &path, LgIndex_t offset = -1)
{
    return frameNumber(f, path, offset, 0.0);
}

void putValue(Frame &f, const std::string &path, double v, LgIndex_t offset = -1)
{
    putStyle(f.styles, path, StyleDatum::ofDouble(v), offset);
}

PlotType_e plotTypeOf(const Frame &f)
{
    return framePlotType(f);
}

bool isXYType(PlotType_e t)
{
    return t == PlotType_XYLine || t == PlotType_PolarLine;
}

std::string detail(char axis)
{
    switch (axis) {
    case 'X':
    case 'x':
    case 'T':
    case 't':
        return "XDetail";
    case 'Z':
    case 'z':
        return "ZDetail";
    default:
        return "YDetail";
    }
}

struct Range {
    double min = 0.0;
    double max = 1.0;
    double width() const { return max - min; }
    double center() const { return 0.5 * (min + max); }
};

// An axis whose range lives in the style store.
struct AxisRef {
    std::string group; // "TwoDAxis", "XYLineAxis", "ThreeDAxis"
    char axis = 'X';
    LgIndex_t offset = -1;
    bool log = false;

    std::string path(const char *leaf) const { return group + "/" + detail(axis) + "/" + leaf; }
    Range range(const Frame &f) const { return {valueOf(f, path("RangeMin"), offset), valueOf(f, path("RangeMax"), offset)}; }
    void set(Frame &f, Range r) const
    {
        if (r.max < r.min)
            std::swap(r.min, r.max);
        putValue(f, path("RangeMin"), r.min, offset);
        putValue(f, path("RangeMax"), r.max, offset);
    }
};

AxisRef xyAxis(const Frame &f, char axis, int32_t n)
{
    AxisRef a{"XYLineAxis", axis == 'X' || axis == 'x' || axis == 'T' ? 'X' : 'Y', n, false};
    a.log = valueOf(f, a.path("CoordScale"), n) == 1.0;
    return a;
}

// Linear position of a value along an axis (log10 on logarithmic axes).
double along(const AxisRef &a, double v)
{
    if (!a.log)
        return v;
    return v > 0.0 ? std::log10(v) : -300.0;
}
double back(const AxisRef &a, double v)
{
    return a.log ? std::pow(10.0, v) : v;
}

// ---- viewports ------------------------------------------------------------

Range viewport(const Frame &f, const std::string &group, char axis)
{
    const std::string base = group + "/ViewportPosition/";
    if (axis == 'X')
        return {valueOf(f, base + "X1"), valueOf(f, base + "X2")};
    return {valueOf(f, base + "Y1"), valueOf(f, base + "Y2")};
}

// ---- 3D geometry ---------------------------------------------------------

// Rotation of v about the unit axis k by a radians (Rodrigues).
Vec3 rotate(const Vec3 &v, const Vec3 &k, double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1.0 - c));
}

struct Basis {
    Vec3 e; // from the scene towards the viewer
    Vec3 u; // up the screen
    Vec3 r; // right on the screen
};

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

struct View3D {
    double psi = kDefaultPsi, theta = kDefaultTheta, alpha = kDefaultAlpha;
    Vec3 viewer;
    Vec3 scale{1.0, 1.0, 1.0};
    Range box[3];
    double viewWidth = 1.0;
    double fieldOfView = 30.0;
    bool perspective = false;

    Vec3 origin() const
    {
        return {box[0].center() * scale.x, box[1].center() * scale.y, box[2].center() * scale.z};
    }
    double scaledRange(int k) const
    {
        const double s[3] = {scale.x, scale.y, scale.z};
        return std::abs(box[k].width() * s[k]);
    }
    double diagonal() const
    {
        const double a = scaledRange(0), b = scaledRange(1), c = scaledRange(2);
        const double d = std::sqrt(a * a + b * b + c * c);
        return d > 0.0 ? d : 1.0;
    }
    double reference() const { return kReferenceFactor * diagonal(); }
    Basis basis() const { return basisOf(psi, theta, alpha); }
    double originDistance() const { return dot(viewer - origin(), basis().e); }
    // Width of grid units across the frame at the rotate-origin plane.
    double shownWidth() const
    {
        if (!perspective)
            return viewWidth;
        const double d = std::max(originDistance(), 1e-12);
        return 2.0 * d * std::tan(0.5 * fieldOfView * kRadiansPerDegree);
    }
};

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

// Turns the orientation to new angles; the viewer turns with it about the
// rotate origin.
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

// Turns the orientation (and the viewer) about an axis through the origin.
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

// Places the viewer straight in front of the origin with the whole box in
// view (magnification 1).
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

// ---- the current frame and view changes -----------------------------------

Frame *currentFrame(const char *what)
{
    Frame *f = model().currentFrame();
    if (!f)
        setLastError(std::string(what) + ": there is no frame.");
    return f;
}

Frame *frameOfType(const char *what, bool field2D, bool field3D, bool xy)
{
    Frame *f = currentFrame(what);
    if (!f)
        return nullptr;
    const PlotType_e t = plotTypeOf(*f);
    if ((t == PlotType_Cartesian2D && field2D) || (t == PlotType_Cartesian3D && field3D) || (isXYType(t) && xy))
        return f;
    setLastError(std::string(what) + ": the frame's plot type (" + std::to_string(static_cast<int>(t)) +
                 ") has no such view.");
    return nullptr;
}

bool isViewKey(const std::string &key)
{
    static const char *const prefixes[] = {
        "TwoDAxis/XDetail/RangeM",   "TwoDAxis/YDetail/RangeM",   "XYLineAxis/XDetail/RangeM",
        "XYLineAxis/YDetail/RangeM", "ThreeDAxis/XDetail/RangeM", "ThreeDAxis/YDetail/RangeM",
        "ThreeDAxis/ZDetail/RangeM", "ThreeDView/",               "GlobalThreeD/AxisScaleFact/"};
    for (const char *p : prefixes)
        if (key.compare(0, std::char_traits<char>::length(p), p) == 0)
            return true;
    return false;
}

void saveForLast(Frame &f)
{
    FrameView &v = f.view;
    if (modelState().input.interactiveViewChange > 0) {
        if (v.gestureSaved)
            return;
        v.gestureSaved = true;
    }
    ViewSnapshot s;
    captureView(f, s);
    v.last.push_back(std::move(s));
    if (v.last.size() > kMaxLastViews)
        v.last.erase(v.last.begin());
}

void viewChanged(Frame &f)
{
    model().dirty = true;
    markDamaged(f.page);
    if (modelState().input.interactiveViewChange > 0) {
        f.view.gestureChanged = true;
        return;
    }
    emitStateChange(StateChange_View, f.id);
}

// ---- fits ----------------------------------------------------------------

double niceStep(double span, int divisions)
{
    if (!(span > 0.0) || !std::isfinite(span))
        return 1.0;
    const double raw = span / divisions;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    return nice * magnitude;
}

Range fitted(Range data, FitKind kind)
{
    if (data.width() <= 0.0) {
        // A single value: a unit range around it.
        const double half = data.min != 0.0 ? std::abs(data.min) * 0.5 : 0.5;
        data = {data.min - half, data.max + half};
    }
    switch (kind) {
    case FitKind::DataFit:
        return data;
    case FitKind::Fit: {
        const double m = kFitMargin * data.width();
        return {data.min - m, data.max + m};
    }
    case FitKind::NiceFit: {
        const double step = niceStep(data.width(), 5);
        return {std::floor(data.min / step + 1e-9) * step, std::ceil(data.max / step - 1e-9) * step};
    }
    }
    return data;
}

// Widens one of the two 2D ranges so that the grid area shows both at the
// scale ratio the axis mode asks for.
void applyAxisMode(Frame &f, Range &x, Range &y)
{
    const int mode = static_cast<int>(valueOf(f, "TwoDAxis/AxisMode"));
    if (mode == 0)
        return;
    const double ratio = mode == 2 ? valueOf(f, "TwoDAxis/DepXToYRatio") : 1.0;
    const PaperRect rect = frameRectOf(f);
    const double gw = viewport(f, "TwoDAxis", 'X').width() / 100.0 * rect.w;
    const double gh = viewport(f, "TwoDAxis", 'Y').width() / 100.0 * rect.h;
    if (!(gw > 0.0 && gh > 0.0 && ratio > 0.0 && x.width() > 0.0 && y.width() > 0.0))
        return;
    // Units per inch along X must be ratio times those along Y.
    const double xPerInch = x.width() / gw;
    const double yPerInch = y.width() / gh;
    if (xPerInch > ratio * yPerInch) {
        const double half = 0.5 * xPerInch / ratio * gh;
        const double c = y.center();
        y = {c - half, c + half};
    } else {
        const double half = 0.5 * ratio * yPerInch * gw;
        const double c = x.center();
        x = {c - half, c + half};
    }
}

std::optional<Range> fieldRange(Frame &f, VexEntIndex_t var, bool considerBlanking = false)
{
    Range r;
    if (var < 1 || !fieldDataRange(f, var, r.min, r.max, considerBlanking))
        return std::nullopt;
    return r;
}

std::optional<Range> lineRange(Frame &f, char axis, int32_t n)
{
    Range r;
    const AxisRef a = xyAxis(f, axis, n);
    if (!lineDataRange(f, a.axis, n, r.min, r.max))
        return std::nullopt;
    if (a.log) {
        if (r.max <= 0.0)
            return std::nullopt;
        if (r.min <= 0.0)
            r.min = r.max / 1000.0;
    }
    return r;
}

Range fittedOn(const AxisRef &a, Range data, FitKind kind)
{
    if (!a.log)
        return fitted(data, kind);
    Range l = fitted({std::log10(data.min), std::log10(data.max)}, kind == FitKind::NiceFit ? FitKind::DataFit : kind);
    if (kind == FitKind::NiceFit)
        l = {std::floor(l.min), std::ceil(l.max)}; // whole decades
    return {std::pow(10.0, l.min), std::pow(10.0, l.max)};
}

void fit2D(Frame &f, FitKind kind, bool considerBlanking)
{
    const AxisRef ax{"TwoDAxis", 'X'}, ay{"TwoDAxis", 'Y'};
    Range x = ax.range(f), y = ay.range(f);
    if (auto r = fieldRange(f, axisVariable(f, 'X'), considerBlanking))
        x = fitted(*r, kind);
    if (auto r = fieldRange(f, axisVariable(f, 'Y'), considerBlanking))
        y = fitted(*r, kind);
    applyAxisMode(f, x, y);
    ax.set(f, x);
    ay.set(f, y);
    f.view.reference2D = x.width();
}

void fitXY(Frame &f, FitKind kind)
{
    for (char axis : {'X', 'Y'})
        for (int32_t n = 1; n <= 5; ++n) {
            const AxisRef a = xyAxis(f, axis, n);
            if (auto r = lineRange(f, axis, n))
                a.set(f, fittedOn(a, *r, kind));
        }
    const AxisRef x1 = xyAxis(f, 'X', 1);
    const Range r = x1.range(f);
    f.view.referenceXY = along(x1, r.max) - along(x1, r.min);
}

bool fitDataBox(Frame &f, View3D &v, bool considerBlanking)
{
    bool any = false;
    const char axes[3] = {'X', 'Y', 'Z'};
    for (int k = 0; k < 3; ++k)
        if (auto r = fieldRange(f, axisVariable(f, axes[k]), considerBlanking)) {
            v.box[k] = fitted(*r, FitKind::DataFit);
            any = true;
        }
    return any;
}

// The ranges a 2D or XY magnification scales: every axis of the view.
std::vector<AxisRef> scaledAxes(const Frame &f, PlotType_e t)
{
    if (t == PlotType_Cartesian2D)
        return {AxisRef{"TwoDAxis", 'X'}, AxisRef{"TwoDAxis", 'Y'}};
    std::vector<AxisRef> axes;
    for (char axis : {'X', 'Y'})
        for (int32_t n = 1; n <= 5; ++n)
            axes.push_back(xyAxis(f, axis, n));
    return axes;
}

void scaleAbout(Frame &f, const AxisRef &a, double factor, double shift)
{
    const Range r = a.range(f);
    const double lo = along(a, r.min), hi = along(a, r.max);
    const double c = 0.5 * (lo + hi) + shift * (hi - lo);
    const double half = 0.5 * (hi - lo) * factor;
    a.set(f, {back(a, c - half), back(a, c + half)});
}

} // namespace

// ---- frames and the work area (the paper: model/Paper.cpp) ------------------

PaperRect frameRectOf(const Frame &f)
{
    return {valueOf(f, "FrameLayout/XYPos/X"), valueOf(f, "FrameLayout/XYPos/Y"), valueOf(f, "FrameLayout/Width"),
            valueOf(f, "FrameLayout/Height")};
}

namespace {

void workAreaPixels(const Page *page, int32_t &w, int32_t &h)
{
    w = 1024;
    h = 768;
    const auto reg = coreState().host.renderDestSize;
    if (!reg || !page)
        return;
    int32_t rw = 0, rh = 0;
    try {
        reg.fn(page->handle, reg.client, &rw, &rh);
    } catch (...) {
        reportCurrentException("render-destination size callback");
        return;
    }
    if (rw > 0 && rh > 0) {
        w = rw;
        h = rh;
    }
}

// Shows the paper rectangle (x, y, w, h in inches) centred in a work area
// of pw x ph pixels with a small margin.
WorkViewState fittingIn(int32_t pw, int32_t ph, double x, double y, double w, double h)
{
    WorkViewState s;
    if (!(w > 0.0 && h > 0.0) || pw < 1 || ph < 1)
        return s;
    s.scale = 0.9 * std::min(pw / w, ph / h);
    s.originX = 0.5 * pw - (x + 0.5 * w) * s.scale;
    s.originY = 0.5 * ph - (y + 0.5 * h) * s.scale;
    return s;
}

WorkViewState fitting(const Page *page, double x, double y, double w, double h)
{
    int32_t pw = 0, ph = 0;
    workAreaPixels(page, pw, ph);
    return fittingIn(pw, ph, x, y, w, h);
}

WorkViewState paperFit(const Page *page)
{
    const PaperSize p = paperSizeOf(page);
    return fitting(page, 0.0, 0.0, p.width, p.height);
}

bool setWorkView(Page *page, const WorkViewState &s)
{
    if (!page) {
        setLastError("There is no page.");
        return false;
    }
    if (!(s.scale > 0.0)) {
        setLastError("There is nothing to fit the work area to.");
        return false;
    }
    if (page->workView.now.scale > 0.0) {
        page->workView.last.push_back(page->workView.now);
        if (page->workView.last.size() > kMaxLastViews)
            page->workView.last.erase(page->workView.last.begin());
    }
    page->workView.now = s;
    markDamaged(page);
    return true;
}

WorkViewState fitFrames(const Page *page, const std::vector<const Frame *> &frames)
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Frame *f : frames) {
        const PaperRect r = frameRectOf(*f);
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    if (frames.empty())
        return {};
    return fitting(page, x0, y0, x1 - x0, y1 - y0);
}

} // namespace

WorkViewState workViewOf(Page *page)
{
    if (!page)
        return {};
    if (!(page->workView.now.scale > 0.0))
        page->workView.now = paperFit(page);
    return page->workView.now;
}

WorkViewState workViewOf(Page *page, int32_t pixelWidth, int32_t pixelHeight)
{
    if (!page)
        return {};
    if (!(page->workView.now.scale > 0.0)) {
        const PaperSize p = paperSizeOf(page);
        page->workView.now = fittingIn(pixelWidth, pixelHeight, 0.0, 0.0, p.width, p.height);
    }
    return page->workView.now;
}

bool workViewFitPaper()
{
    Page *page = model().currentPage();
    if (!page) {
        setLastError("VexUtilWorkViewFitPaper: there is no page.");
        return false;
    }
    return setWorkView(page, paperFit(page));
}

bool workViewFitAllFrames()
{
    Page *page = model().currentPage();
    if (!page) {
        setLastError("VexUtilWorkViewFitAllFrames: there is no page.");
        return false;
    }
    std::vector<const Frame *> frames;
    for (const auto &f : page->frames)
        frames.push_back(f.get());
    return setWorkView(page, fitFrames(page, frames));
}

bool workViewFitSelectedFrames()
{
    Page *page = model().currentPage();
    if (!page) {
        setLastError("VexUtilWorkViewFitSelectFrames: there is no page.");
        return false;
    }
    std::vector<const Frame *> frames;
    for (const PickEntry &p : modelState().picks.entries)
        if (p.type == PickObject_Frame)
            if (const Frame *f = model().findFrame(p.object); f && f->page == page)
                frames.push_back(f);
    // Nothing picked: the current frame is the selection.
    if (frames.empty())
        if (const Frame *f = model().currentFrame())
            frames.push_back(f);
    return setWorkView(page, fitFrames(page, frames));
}

bool workViewLast()
{
    Page *page = model().currentPage();
    if (!page || page->workView.last.empty()) {
        setLastError("VexUtilWorkViewLastView: there is no earlier work-area view.");
        return false;
    }
    page->workView.now = page->workView.last.back();
    page->workView.last.pop_back();
    markDamaged(page);
    return true;
}

// ---- coordinates -----------------------------------------------------------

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

namespace {

// Grid to frame along one axis; false when the frame has no such axis.
bool gridToFrame(const Frame &f, char axis, double g, double &out)
{
    const PlotType_e t = plotTypeOf(f);
    AxisRef a;
    std::string group;
    if (t == PlotType_Cartesian2D) {
        a = AxisRef{"TwoDAxis", axis};
        group = "TwoDAxis";
    } else if (isXYType(t)) {
        a = xyAxis(f, axis, 1);
        group = "XYLineAxis";
    } else {
        out = g;
        return true;
    }
    const Range r = a.range(f);
    const double lo = along(a, r.min), hi = along(a, r.max);
    if (hi == lo)
        return false;
    const Range vp = viewport(f, group, axis);
    out = vp.min + (along(a, g) - lo) / (hi - lo) * vp.width();
    return true;
}

bool frameToGrid(const Frame &f, char axis, double fv, double &out)
{
    const PlotType_e t = plotTypeOf(f);
    AxisRef a;
    std::string group;
    if (t == PlotType_Cartesian2D) {
        a = AxisRef{"TwoDAxis", axis};
        group = "TwoDAxis";
    } else if (isXYType(t)) {
        a = xyAxis(f, axis, 1);
        group = "XYLineAxis";
    } else {
        out = fv;
        return true;
    }
    const Range vp = viewport(f, group, axis);
    if (vp.width() == 0.0)
        return false;
    const Range r = a.range(f);
    const double lo = along(a, r.min), hi = along(a, r.max);
    out = back(a, lo + (fv - vp.min) / vp.width() * (hi - lo));
    return true;
}

double frameToPaper(const Frame &f, char axis, double v)
{
    const PaperRect r = frameRectOf(f);
    return axis == 'X' ? r.x + v / 100.0 * r.w : r.y + (1.0 - v / 100.0) * r.h;
}

double paperToFrame(const Frame &f, char axis, double v)
{
    const PaperRect r = frameRectOf(f);
    if (axis == 'X')
        return r.w != 0.0 ? (v - r.x) / r.w * 100.0 : 0.0;
    return r.h != 0.0 ? (1.0 - (v - r.y) / r.h) * 100.0 : 0.0;
}

bool toFrame(const Frame &f, char axis, CoordSys_e from, double v, double &out)
{
    switch (from) {
    case CoordSys_Grid:
        return gridToFrame(f, axis, v, out);
    case CoordSys_Frame:
    case CoordSys_FrameOffset:
        out = v;
        return true;
    case CoordSys_Paper:
        out = paperToFrame(f, axis, v);
        return true;
    case CoordSys_Screen: {
        const WorkViewState w = workViewOf(f.page);
        if (!(w.scale > 0.0))
            return false;
        out = paperToFrame(f, axis, (v - (axis == 'X' ? w.originX : w.originY)) / w.scale);
        return true;
    }
    }
    return false;
}

bool fromFrame(const Frame &f, char axis, CoordSys_e to, double v, double &out)
{
    switch (to) {
    case CoordSys_Grid:
        return frameToGrid(f, axis, v, out);
    case CoordSys_Frame:
    case CoordSys_FrameOffset:
        out = v;
        return true;
    case CoordSys_Paper:
        out = frameToPaper(f, axis, v);
        return true;
    case CoordSys_Screen: {
        const WorkViewState w = workViewOf(f.page);
        out = (axis == 'X' ? w.originX : w.originY) + frameToPaper(f, axis, v) * w.scale;
        return true;
    }
    }
    return false;
}

bool knownSystem(CoordSys_e c)
{
    return c >= CoordSys_Grid && c <= CoordSys_Screen;
}

} // namespace

bool convertCoordinate(char axis, CoordSys_e from, CoordSys_e to, double value, bool dimension, double &out)
{
    Frame *f = currentFrame("Coordinate conversion");
    if (!f)
        return false;
    if (!knownSystem(from) || !knownSystem(to)) {
        setLastError("Coordinate conversion: unknown coordinate system.");
        return false;
    }
    double frameValue = 0.0, converted = 0.0;
    if (!toFrame(*f, axis, from, value, frameValue) || !fromFrame(*f, axis, to, frameValue, converted)) {
        setLastError("Coordinate conversion: the frame's axes give no scale.");
        return false;
    }
    if (dimension) {
        double zeroFrame = 0.0, zero = 0.0;
        if (!toFrame(*f, axis, from, 0.0, zeroFrame) || !fromFrame(*f, axis, to, zeroFrame, zero))
            return false;
        converted -= zero;
    }
    out = converted;
    return true;
}

bool toFrameCoordinates(const Frame &f, CoordSys_e from, double x, double y, double &fx, double &fy)
{
    return toFrame(f, 'X', from, x, fx) && toFrame(f, 'Y', from, y, fy);
}

bool toPaperCoordinates(const Frame &f, CoordSys_e from, double x, double y, double &px, double &py)
{
    double fx = 0.0, fy = 0.0;
    if (!toFrameCoordinates(f, from, x, y, fx, fy))
        return false;
    px = frameToPaper(f, 'X', fx);
    py = frameToPaper(f, 'Y', fy);
    return true;
}

bool fromFrameCoordinates(const Frame &f, CoordSys_e to, double fx, double fy, double &x, double &y)
{
    return fromFrame(f, 'X', to, fx, x) && fromFrame(f, 'Y', to, fy, y);
}

bool fromPaperCoordinates(const Frame &f, CoordSys_e to, double px, double py, double &x, double &y)
{
    return fromFrame(f, 'X', to, paperToFrame(f, 'X', px), x) && fromFrame(f, 'Y', to, paperToFrame(f, 'Y', py), y);
}

// ---- view operations ---------------------------------------------------------

bool fitView(FitKind kind, bool considerBlanking)
{
    Frame *f = frameOfType("View fit", true, true, true);
    if (!f)
        return false;
    saveForLast(*f);
    const PlotType_e t = plotTypeOf(*f);
    if (t == PlotType_Cartesian2D) {
        fit2D(*f, kind, considerBlanking);
    } else if (isXYType(t)) {
        fitXY(*f, kind);
    } else {
        View3D v = load3D(*f);
        fitDataBox(*f, v, considerBlanking);
        fit3D(v);
        store3D(*f, v);
    }
    viewChanged(*f);
    return true;
}

bool fitAxis(char axis, int32_t n, bool nice)
{
    Frame *f = frameOfType("Axis fit", true, true, true);
    if (!f)
        return false;
    const PlotType_e t = plotTypeOf(*f);
    const FitKind kind = nice ? FitKind::NiceFit : FitKind::Fit;
    std::optional<Range> data;
    AxisRef a;
    if (t == PlotType_Cartesian2D) {
        a = AxisRef{"TwoDAxis", axis == 'Y' || axis == 'y' ? 'Y' : 'X'};
        data = fieldRange(*f, axisVariable(*f, a.axis));
    } else if (isXYType(t)) {
        if (n < 1 || n > 5) {
            setLastError("Axis fit: the axis number must be from 1 to 5.");
            return false;
        }
        a = xyAxis(*f, axis, n);
        data = lineRange(*f, a.axis, n);
    } else {
        const char k = axis == 'x' || axis == 'X' ? 'X' : axis == 'y' || axis == 'Y' ? 'Y' : 'Z';
        a = AxisRef{"ThreeDAxis", k};
        data = fieldRange(*f, axisVariable(*f, k));
    }
    if (!data) {
        setLastError("Axis fit: there is no data on the axis.");
        return false;
    }
    saveForLast(*f);
    a.set(*f, fittedOn(a, *data, kind));
    viewChanged(*f);
    return true;
}

bool centerView()
{
    Frame *f = frameOfType("VexUtilViewCenter", true, true, true);
    if (!f)
        return false;
    saveForLast(*f);
    const PlotType_e t = plotTypeOf(*f);
    if (t == PlotType_Cartesian3D) {
        View3D v = load3D(*f);
        const Basis b = v.basis();
        const double along = dot(v.viewer - v.origin(), b.e);
        v.viewer = v.origin() + b.e * along;
        store3D(*f, v);
    } else if (t == PlotType_Cartesian2D) {
        for (char axis : {'X', 'Y'}) {
            const AxisRef a{"TwoDAxis", axis};
            if (auto data = fieldRange(*f, axisVariable(*f, axis))) {
                const double half = 0.5 * a.range(*f).width();
                a.set(*f, {data->center() - half, data->center() + half});
            }
        }
    } else {
        for (char axis : {'X', 'Y'})
            for (int32_t n = 1; n <= 5; ++n)
                if (auto data = lineRange(*f, axis, n)) {
                    const AxisRef a = xyAxis(*f, axis, n);
                    const Range r = a.range(*f);
                    const double half = 0.5 * (along(a, r.max) - along(a, r.min));
                    const double c = 0.5 * (along(a, data->min) + along(a, data->max));
                    a.set(*f, {back(a, c - half), back(a, c + half)});
                }
    }
    viewChanged(*f);
    return true;
}

bool zoomToFrameRect(double fx0, double fy0, double fx1, double fy1)
{
    Frame *f = frameOfType("Zoom", true, true, true);
    if (!f)
        return false;
    if (fx0 > fx1)
        std::swap(fx0, fx1);
    if (fy0 > fy1)
        std::swap(fy0, fy1);
    if (!(fx1 - fx0 > 0.0 && fy1 - fy0 > 0.0)) {
        setLastError("Zoom: the rectangle is empty.");
        return false;
    }
    saveForLast(*f);
    const PlotType_e t = plotTypeOf(*f);
    if (t == PlotType_Cartesian3D) {
        View3D v = load3D(*f);
        const Basis b = v.basis();
        const PaperRect rect = frameRectOf(*f);
        const double width = v.shownWidth();
        const double height = rect.w > 0.0 ? width * rect.h / rect.w : width;
        v.viewer = v.viewer + b.r * ((0.5 * (fx0 + fx1) - 50.0) / 100.0 * width) +
                   b.u * ((0.5 * (fy0 + fy1) - 50.0) / 100.0 * height);
        const double factor = std::max((fx1 - fx0) / 100.0, (fy1 - fy0) / 100.0);
        if (v.perspective) {
            const double d = std::max(v.originDistance(), 1e-12);
            v.fieldOfView = std::max(0.01, 2.0 * std::atan(factor * width / (2.0 * d)) / kRadiansPerDegree);
        } else {
            v.viewWidth = factor * width;
        }
        store3D(*f, v);
    } else {
        const std::string group = t == PlotType_Cartesian2D ? "TwoDAxis" : "XYLineAxis";
        for (const AxisRef &a : scaledAxes(*f, t)) {
            const Range vp = viewport(*f, group, a.axis);
            if (vp.width() == 0.0)
                continue;
            const double lo0 = a.axis == 'X' ? fx0 : fy0, hi0 = a.axis == 'X' ? fx1 : fy1;
            const Range r = a.range(*f);
            const double lo = along(a, r.min), hi = along(a, r.max);
            const double from = lo + (lo0 - vp.min) / vp.width() * (hi - lo);
            const double to = lo + (hi0 - vp.min) / vp.width() * (hi - lo);
            a.set(*f, {back(a, from), back(a, to)});
        }
    }
    viewChanged(*f);
    return true;
}

bool translateView(double x, double y)
{
    Frame *f = frameOfType("VexUtilViewTranslate", true, true, true);
    if (!f)
        return false;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        setLastError("VexUtilViewTranslate: the amounts must be finite.");
        return false;
    }
    saveForLast(*f);
    const PlotType_e t = plotTypeOf(*f);
    if (t == PlotType_Cartesian3D) {
        View3D v = load3D(*f);
        const Basis b = v.basis();
        const PaperRect rect = frameRectOf(*f);
        const double width = v.shownWidth();
        const double height = rect.w > 0.0 ? width * rect.h / rect.w : width;
        v.viewer = v.viewer - b.r * (x / 100.0 * width) - b.u * (y / 100.0 * height);
        store3D(*f, v);
    } else {
        // The picture moves by x and y percent of the grid area.
        for (const AxisRef &a : scaledAxes(*f, t))
            scaleAbout(*f, a, 1.0, -(a.axis == 'X' ? x : y) / 100.0);
    }
    viewChanged(*f);
    return true;
}

bool viewMagnification(double &m)
{
    Frame *f = frameOfType("VexUtilViewGetMagnification", true, true, true);
    if (!f)
        return false;
    const PlotType_e t = plotTypeOf(*f);
    if (t == PlotType_Cartesian3D) {
        const View3D v = load3D(*f);
        m = v.reference() / v.shownWidth();
        return true;
    }
    double &reference = t == PlotType_Cartesian2D ? f->view.reference2D : f->view.referenceXY;
    const AxisRef a = t == PlotType_Cartesian2D ? AxisRef{"TwoDAxis", 'X'} : xyAxis(*f, 'X', 1);
    const Range r = a.range(*f);
    const double width = along(a, r.max) - along(a, r.min);
    if (!(reference > 0.0))
        reference = width;
    m = width != 0.0 ? reference / width : 1.0;
    return true;
}

bool setViewMagnification(double m)
{
    if (!(m > 0.0) || !std::isfinite(m)) {
        setLastError("VexUtilViewSetMagnification: the magnification must be above 0.");
        return false;
    }
    double current = 0.0;
    if (!viewMagnification(current))
        return false;
    Frame *f = model().currentFrame();
    saveForLast(*f);
    const PlotType_e t = plotTypeOf(*f);
    if (t == PlotType_Cartesian3D) {
        View3D v = load3D(*f);
        const double width = v.reference() / m;
        if (v.perspective) {
            const double d = std::max(v.originDistance(), 1e-12);
            v.fieldOfView = std::min(179.0, std::max(0.01, 2.0 * std::atan(width / (2.0 * d)) / kRadiansPerDegree));
        } else {
            v.viewWidth = width;
        }
        store3D(*f, v);
    } else {
        for (const AxisRef &a : scaledAxes(*f, t))
            scaleAbout(*f, a, current / m, 0.0);
    }
    viewChanged(*f);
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

bool reset3DAxes()
{
    Frame *f = frameOfType("VexUtilReset3DAxes", false, true, false);
    if (!f)
        return false;
    View3D v = load3D(*f);
    const Vec3 before = v.origin();
    if (!fitDataBox(*f, v, false)) {
        setLastError("VexUtilReset3DAxes: there is no data on the 3D axes.");
        return false;
    }
    saveForLast(*f);
    // The viewer keeps its place relative to the rotate origin.
    v.viewer = v.viewer + (v.origin() - before);
    store3D(*f, v);
    viewChanged(*f);
    return true;
}

bool lastView()
{
    Frame *f = currentFrame("VexUtilViewLast");
    if (!f)
        return false;
    if (f->view.last.empty()) {
        setLastError("VexUtilViewLast: there is no earlier view.");
        return false;
    }
    ViewSnapshot s = std::move(f->view.last.back());
    f->view.last.pop_back();
    for (auto it = f->styles.begin(); it != f->styles.end();)
        it = isViewKey(it->first) ? f->styles.erase(it) : std::next(it);
    for (const auto &kv : s.values)
        f->styles[kv.first] = kv.second;
    f->view.reference2D = s.reference2D;
    f->view.referenceXY = s.referenceXY;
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

bool captureView(const Frame &f, ViewSnapshot &out)
{
    out = ViewSnapshot();
    out.plotType = plotTypeOf(f);
    for (const auto &kv : f.styles)
        if (isViewKey(kv.first))
            out.values.insert(kv);
    out.reference2D = f.view.reference2D;
    out.referenceXY = f.view.referenceXY;
    return true;
}

bool restoreView(const ViewSnapshot &s)
{
    Frame *f = currentFrame("VexUtilViewSet");
    if (!f)
        return false;
    saveForLast(*f);
    for (auto it = f->styles.begin(); it != f->styles.end();)
        it = isViewKey(it->first) ? f->styles.erase(it) : std::next(it);
    for (const auto &kv : s.values)
        f->styles[kv.first] = kv.second;
    f->view.reference2D = s.reference2D;
    f->view.referenceXY = s.referenceXY;
    viewChanged(*f);
    return true;
}

bool axisRange(char axis, int32_t n, double &minValue, double &maxValue)
{
    Frame *f = currentFrame("VexUtilAxisGetRange");
    if (!f)
        return false;
    const PlotType_e t = plotTypeOf(*f);
    AxisRef a;
    if (t == PlotType_Cartesian2D) {
        a = AxisRef{"TwoDAxis", axis == 'Y' || axis == 'y' ? 'Y' : 'X'};
    } else if (isXYType(t)) {
        if (n < 1 || n > 5) {
            setLastError("VexUtilAxisGetRange: the axis number must be from 1 to 5.");
            return false;
        }
        a = xyAxis(*f, axis, n);
    } else if (t == PlotType_Cartesian3D) {
        const char k = axis == 'x' || axis == 'X' ? 'X' : axis == 'y' || axis == 'Y' ? 'Y' : 'Z';
        a = AxisRef{"ThreeDAxis", k};
    } else {
        setLastError("VexUtilAxisGetRange: the frame has no axes.");
        return false;
    }
    const Range r = a.range(*f);
    minValue = r.min;
    maxValue = r.max;
    return true;
}

void axisVariables(VexEntIndex_t &x, VexEntIndex_t &y, VexEntIndex_t &z)
{
    x = y = z = 0;
    Frame *f = currentFrame("VexUtilAxisGetVarAssignments");
    if (!f)
        return;
    const PlotType_e t = plotTypeOf(*f);
    if (t == PlotType_Cartesian2D) {
        x = axisVariable(*f, 'X');
        y = axisVariable(*f, 'Y');
    } else if (t == PlotType_Cartesian3D) {
        x = axisVariable(*f, 'X');
        y = axisVariable(*f, 'Y');
        z = axisVariable(*f, 'Z');
    } else if (isXYType(t)) {
        // The variables of the first active line map.
        for (const auto &m : f->maps.lineMaps)
            if (m->active) {
                x = static_cast<VexEntIndex_t>(lineMapInt(*m, "LineMap/Assign/XAxisVar", 0));
                y = static_cast<VexEntIndex_t>(lineMapInt(*m, "LineMap/Assign/YAxisVar", 0));
                break;
            }
    }
}

void startInteractiveViewChange()
{
    InputState &in = modelState().input;
    if (in.interactiveViewChange++ == 0)
        if (Frame *f = model().currentFrame()) {
            f->view.gestureSaved = false;
            f->view.gestureChanged = false;
        }
}

void finishInteractiveViewChange()
{
    InputState &in = modelState().input;
    if (in.interactiveViewChange == 0) {
        setLastError("VexUtilFinishInteractiveViewChange: no interactive view change was started.");
        return;
    }
    if (--in.interactiveViewChange > 0)
        return;
    std::vector<VexUniqueID_t> changed;
    for (const auto &page : model().pages)
        for (const auto &frame : page->frames) {
            FrameView &v = frame->view;
            if (v.gestureChanged)
                changed.push_back(frame->id);
            v.gestureSaved = v.gestureChanged = false;
        }
    for (VexUniqueID_t id : changed)
        emitStateChange(StateChange_View, id);
}

} // namespace vx
