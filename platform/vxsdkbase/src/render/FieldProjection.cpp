#include "render/FieldProjection.h"

#include "model/Blanking.h"
#include "model/FrameStyle.h"

namespace vx {

bool FieldProjection::init(const Frame &frame, double frameAspect)
{
    aspect = frameAspect > 0.0 ? frameAspect : 1.0;
    const PlotType_e type = framePlotType(frame);
    if (type != PlotType_Cartesian2D && type != PlotType_Cartesian3D)
        return false;
    threeD_ = type == PlotType_Cartesian3D;
    vars_[0] = axisVariable(frame, 'X');
    vars_[1] = axisVariable(frame, 'Y');
    vars_[2] = axisVariable(frame, 'Z');
    if (threeD_)
        return view3DGeometry(frame, view) && view.shownWidth > 0.0;
    const char *ranges[2][2] = {{"TwoDAxis/XDetail/RangeMin", "TwoDAxis/XDetail/RangeMax"},
                                {"TwoDAxis/YDetail/RangeMin", "TwoDAxis/YDetail/RangeMax"}};
    const char *areas[2][2] = {{"TwoDAxis/ViewportPosition/X1", "TwoDAxis/ViewportPosition/X2"},
                               {"TwoDAxis/ViewportPosition/Y1", "TwoDAxis/ViewportPosition/Y2"}};
    for (int k = 0; k < 2; ++k)
        for (int m = 0; m < 2; ++m) {
            range2D[k][m] = frameNumber(frame, ranges[k][m], -1, m);
            area2D[k][m] = frameNumber(frame, areas[k][m], -1, m ? 90.0 : 10.0);
        }
    return range2D[0][1] != range2D[0][0] && range2D[1][1] != range2D[1][0] && area2D[0][1] != area2D[0][0] &&
           area2D[1][1] != area2D[1][0];
}

void FieldProjection::toFrame(const double p[3], double &fx, double &fy, double &depth) const
{
    if (!threeD_) {
        fx = area2D[0][0] + (p[0] - range2D[0][0]) / (range2D[0][1] - range2D[0][0]) * (area2D[0][1] - area2D[0][0]);
        fy = area2D[1][0] + (p[1] - range2D[1][0]) / (range2D[1][1] - range2D[1][0]) * (area2D[1][1] - area2D[1][0]);
        depth = -p[2];
        return;
    }
    const ViewGeometry3D &v = view;
    double rel[3];
    for (int k = 0; k < 3; ++k)
        rel[k] = p[k] * v.scale[k] - v.viewer[k];
    depth = -(rel[0] * v.e[0] + rel[1] * v.e[1] + rel[2] * v.e[2]);
    double sx = rel[0] * v.r[0] + rel[1] * v.r[1] + rel[2] * v.r[2];
    double sy = rel[0] * v.u[0] + rel[1] * v.u[1] + rel[2] * v.u[2];
    if (v.perspective) {
        const double k = depth > 1e-12 ? v.originDistance / depth : 0.0;
        sx *= k;
        sy *= k;
    }
    fx = 50.0 + sx / v.shownWidth * 100.0;
    fy = 50.0 + sy / v.shownWidth * 100.0 * aspect;
}

void FieldProjection::ray(double fx, double fy, double origin[3], double direction[3]) const
{
    if (!threeD_) {
        origin[0] = range2D[0][0] + (fx - area2D[0][0]) / (area2D[0][1] - area2D[0][0]) * (range2D[0][1] - range2D[0][0]);
        origin[1] = range2D[1][0] + (fy - area2D[1][0]) / (area2D[1][1] - area2D[1][0]) * (range2D[1][1] - range2D[1][0]);
        origin[2] = 0.0;
        direction[0] = direction[1] = 0.0;
        direction[2] = -1.0;
        return;
    }
    const ViewGeometry3D &v = view;
    const double x = (fx - 50.0) / 100.0 * v.shownWidth;
    const double y = (fy - 50.0) / 100.0 * v.shownWidth / aspect;
    for (int k = 0; k < 3; ++k) {
        if (v.perspective) {
            origin[k] = v.viewer[k] / v.scale[k];
            direction[k] = (x * v.r[k] + y * v.u[k] - v.originDistance * v.e[k]) / v.scale[k];
        } else {
            origin[k] = (v.viewer[k] + x * v.r[k] + y * v.u[k]) / v.scale[k];
            direction[k] = -v.e[k] / v.scale[k];
        }
    }
}

} // namespace vx
