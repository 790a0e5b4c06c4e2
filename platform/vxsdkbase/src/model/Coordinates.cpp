// The frame on the paper and the coordinate systems of a frame (model/View.h
// lists them): grid, frame, paper and work-area pixels.
#include "model/ViewParts.h"

#include "core/Messages.h"

namespace vx {

using namespace views;

PaperRect frameRectOf(const Frame &f)
{
    return {valueOf(f, "FrameLayout/XYPos/X"), valueOf(f, "FrameLayout/XYPos/Y"), valueOf(f, "FrameLayout/Width"),
            valueOf(f, "FrameLayout/Height")};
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

} // namespace vx
