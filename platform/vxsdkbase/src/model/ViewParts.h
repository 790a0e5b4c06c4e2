// What the view files share (model/View.h is their public face): a frame's
// axes and viewports as style values, the frame a view operation works on,
// the 3D view, and the saving and announcing of view changes. Only the view
// files include it: ViewParts.cpp, ViewRotation.cpp (the 3D view and its
// rotations), ViewAxes.cpp (fits, centring, zoom, translation and
// magnification of the axis ranges), WorkArea.cpp (the work-area view of a
// page), Coordinates.cpp (the frame on the paper and the coordinate
// systems) and ViewHistory.cpp (earlier views and interactive changes).
#pragma once

#include "core/VecMath.h"
#include "model/Model.h"
#include "model/View.h"

#include <vxsdkbase/VexTypes.h>

#include <cmath>
#include <cstddef>
#include <string>

namespace vx {
namespace views {

constexpr size_t kMaxLastViews = 20;     // earlier views kept per frame and per page
constexpr double kReferenceFactor = 1.2; // 3D reference width over the box diagonal

// ---- style values of a frame ----------------------------------------------

double valueOf(const Frame &f, const std::string &path, LgIndex_t offset = -1);
void putValue(Frame &f, const std::string &path, double v, LgIndex_t offset = -1);
PlotType_e plotTypeOf(const Frame &f);
bool isXYType(PlotType_e t);
// "XDetail", "YDetail" or "ZDetail" of an axis letter (T and R as X and Y).
std::string detail(char axis);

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

AxisRef xyAxis(const Frame &f, char axis, int32_t n);
// Linear position of a value along an axis (log10 on logarithmic axes), and
// back.
double along(const AxisRef &a, double v);
double back(const AxisRef &a, double v);
// The grid area of a frame along an axis, in frame percent.
Range viewport(const Frame &f, const std::string &group, char axis);

// ---- the frame of a view operation -----------------------------------------

// The current frame; null with the last error set ("<what>: there is no
// frame.").
Frame *currentFrame(const char *what);
// The current frame when its plot type has the view asked for.
Frame *frameOfType(const char *what, bool field2D, bool field3D, bool xy);

// ---- the 3D view (ViewRotation.cpp) -----------------------------------------

struct Basis {
    Vec3 e; // from the scene towards the viewer
    Vec3 u; // up the screen
    Vec3 r; // right on the screen
};

Basis basisOf(double psiDeg, double thetaDeg, double alphaDeg);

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

View3D load3D(const Frame &f);
void store3D(Frame &f, const View3D &v);
// Turns the orientation to new angles; the viewer turns with it about the
// rotate origin.
void turnTo(View3D &v, double psi, double theta, double alpha);
// Turns the orientation (and the viewer) about an axis through the origin.
void turnAbout(View3D &v, const Vec3 &axis, double degrees);
// Places the viewer straight in front of the origin with the whole box in
// view (magnification 1).
void fit3D(View3D &v);

// ---- view changes (ViewHistory.cpp) -----------------------------------------

// Keeps the frame's view on its stack of earlier views (once per
// interactive change).
void saveForLast(Frame &f);
// Marks the page for a redraw and announces state change 20 (at the end of
// an interactive change).
void viewChanged(Frame &f);

} // namespace views
} // namespace vx
