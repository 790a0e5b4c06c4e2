// The mapping between a field plot's grid coordinates and frame percent, as
// the plot is drawn, probed and picked.
#pragma once

#include "model/View.h"

#include <vxsdkbase/VexTypes.h>

namespace vx {

struct Frame;

// The mapping between a field plot's grid coordinates and frame percent,
// as the plot is drawn in a frame of the given aspect (width over height).
class FieldProjection {
public:
    // False when the frame is not a field plot or its axes give no scale.
    bool init(const Frame &frame, double aspect);
    bool threeD() const { return threeD_; }
    // Frame percent (and depth, nearer smaller) of a grid point.
    void toFrame(const double p[3], double &fx, double &fy, double &depth) const;
    // The line of sight through a frame point, in grid coordinates: a point
    // on it and its direction away from the viewer.
    void ray(double fx, double fy, double origin[3], double direction[3]) const;
    // The variables of the grid coordinates (Z 0 in 2D without a Z variable).
    VexEntIndex_t var(int axis) const { return vars_[axis]; }

    // 2D: the axis ranges and the grid area in frame percent.
    double range2D[2][2] = {{0, 1}, {0, 1}};
    double area2D[2][2] = {{0, 100}, {0, 100}};
    ViewGeometry3D view;
    double aspect = 1.0;

private:
    bool threeD_ = false;
    VexEntIndex_t vars_[3] = {0, 0, 0};
};

} // namespace vx
