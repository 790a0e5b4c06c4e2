#include "model/ViewParts.h"

#include "core/Messages.h"
#include "model/FrameStyle.h"
#include "model/ModelState.h"
#include "style/StyleStore.h"

#include <cmath>

namespace vx {
namespace views {

double valueOf(const Frame &f, const std::string &path, LgIndex_t offset)
{
    return frameNumber(f, path, offset, 0.0);
}

void putValue(Frame &f, const std::string &path, double v, LgIndex_t offset)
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

AxisRef xyAxis(const Frame &f, char axis, int32_t n)
{
    AxisRef a{"XYLineAxis", axis == 'X' || axis == 'x' || axis == 'T' ? 'X' : 'Y', n, false};
    a.log = valueOf(f, a.path("CoordScale"), n) == 1.0;
    return a;
}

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

Range viewport(const Frame &f, const std::string &group, char axis)
{
    const std::string base = group + "/ViewportPosition/";
    if (axis == 'X')
        return {valueOf(f, base + "X1"), valueOf(f, base + "X2")};
    return {valueOf(f, base + "Y1"), valueOf(f, base + "Y2")};
}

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

} // namespace views
} // namespace vx
