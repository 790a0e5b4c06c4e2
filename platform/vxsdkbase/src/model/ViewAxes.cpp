// The axis ranges of a frame's view: fits to the data, centring, zoom to a
// rectangle, translation and magnification (and the 3D axis box and viewer
// they move).
#include "model/ViewParts.h"

#include "core/Messages.h"
#include "model/Blanking.h"
#include "model/Maps.h"
#include "model/ModelState.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vx {

using namespace views;

namespace {

constexpr double kFitMargin = 0.05; // of the data range, each side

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

} // namespace vx
