// Curve fits of line maps ("LineMap" "Curves"): the curve an XY line map
// draws through its points in place of straight segments.
//
// Fits work on (independent, dependent) pairs, the independent variable
// being X, or Y when the map's function dependency says so:
//  - polynomial (CurveType 1): weighted least squares of order "PolyOrder"
//    (1 to 10), lowered to one less than the number of distinct independent
//    values when there are too few;
//  - exponential (2): dependent = a * exp(b * independent), fitted as a
//    straight line through the logarithms of the positive dependent values;
//  - power (3): dependent = a * independent^b, through the logarithms of
//    the points where both are positive;
//  - spline (4): the cubic spline through the points ordered by the
//    independent variable (equal independent values averaged), natural or,
//    with "ClampSpline", with the end slopes "SplineDerivativeAtStart" and
//    "SplineDerivativeAtEnd";
//  - parametric spline (5): natural cubic splines of both coordinates over
//    the distance along the points, in drawing order, computed in pixels.
// The three fits use only the points whose independent value lies in
// ["IndVarMin", "IndVarMax"] when "UseIndVarRange" is on, weighted by the
// values of the variable "WeightVar" when "UseWeightVar" is on (negative
// weights count as 0); splines use every point. Every curve is "NumPts"
// points, evenly spaced over the independent values of the points used (over
// the distance along them for the parametric spline). Points that are not
// finite are left out. Further fits (CurveType 6) belong to add-ons this
// engine does not have: their maps draw straight segments.
#pragma once

#include <utility>
#include <vector>

namespace vx {

struct CurveFitSettings {
    int type = 0; // CurveType_e
    int polyOrder = 3;
    bool useIndVarRange = false;
    double indVarMin = -1.0e150;
    double indVarMax = 1.0e150;
    bool clampSpline = false;
    double derivativeAtStart = 0.0;
    double derivativeAtEnd = 0.0;
    int points = 200;
};

using CurvePoint = std::pair<double, double>;

// Whether the type draws a fitted curve (1 to 5).
bool isCurveFit(int type);

// The fitted curve of the points of types 1 to 4 as (independent,
// dependent) pairs; weights may be empty (all 1). Empty when the points
// allow no curve (fewer than two usable points, a single independent
// value).
std::vector<CurvePoint> fitCurve(const CurveFitSettings &settings, const std::vector<double> &independent,
                                 const std::vector<double> &dependent, const std::vector<double> &weights);

// The parametric spline through the points, in their order; empty with
// fewer than two distinct points.
std::vector<CurvePoint> parametricSpline(const std::vector<CurvePoint> &points, int samples);

// A polynomial in (x - center) / scale, coefficients lowest power first.
struct Polynomial {
    double center = 0.0;
    double scale = 1.0;
    std::vector<double> coefficients;

    double operator()(double x) const;
};

// The weighted least-squares polynomial of the order through the points
// (weights empty: all 1); no coefficients when there are fewer points of
// positive weight with distinct x than coefficients.
Polynomial polynomialFit(const std::vector<double> &x, const std::vector<double> &y,
                         const std::vector<double> &weights, int order);

} // namespace vx
