#pragma once
// Single grid locations with float components: the coordinate part of a grid
// node (Cartesian, or radius, angle in degrees and depth) and the
// two-component plane point. Coordinates that are not finite are stored as
// the undefined value 9.99e10 with the sign of the value (a NaN as +9.99e10).
// Angles run clockwise from the positive x axis: 90 degrees points to
// negative y.

#include <zqcorebase/zqcorebase_export.h>

namespace vantrexzq {

// The float nearest to 9.99e10.
constexpr float undefinedCoordinate = 9.99e10f;

// Floating-point classes: the non-finite ones are positive, the finite ones
// are not.
enum FloatClass { FloatNormal = -2, FloatSubnormal = -1, FloatZero = 0, FloatInfinite = 1, FloatNaN = 2 };

ZQCOREBASE_EXPORT int floatClass(double value);
// The value, or -9.99e10 / +9.99e10 for a value that is not finite (+ for NaN).
ZQCOREBASE_EXPORT float sanitize(float value);
ZQCOREBASE_EXPORT float sanitize(double value);
// The value is exactly +9.99e10 or -9.99e10 (a double is narrowed to float
// first).
ZQCOREBASE_EXPORT bool isUndefinedValue(float value);
ZQCOREBASE_EXPORT bool isUndefinedValue(double value);

// The coordinates of a grid node; the grid model adds the node number and
// the depth before any transform. A default node is Cartesian (0, 0, 0).
struct ZQCOREBASE_EXPORT GridNodeCoordinates {
    float x = 0.0f; // x, or the radius when cylindrical
    float y = 0.0f; // y, or the angle in degrees when cylindrical
    float z = 0.0f; // depth in both forms
    bool cylindrical = false;

    // Cartesian values, each through sanitize; the class of z.
    int set(double x, double y, double z);
    int set(float x, float y, float z);
    int set(const float (&xyz)[3]);
    // As set, then cylindrical.
    int setCylindrical(double radius, double angle, double z);

    // x = r cos(-a), y = r sin(-a) for a cylindrical node; z as stored.
    void getCartesian(double& cartesianX, double& cartesianY, double& depth) const;
    // For a Cartesian node: r = sqrt(x^2 + y^2), angle 0 when r <= 5e-6, else
    // acos(x / r) in degrees, 360 - angle when y > 0.
    void getCylindrical(double& radius, double& angle, double& depth) const;
    // 1 Cartesian x, 2 Cartesian y, 3 z; 0 for anything else.
    double getComponent(int which) const;
    // Cartesian x, Cartesian y, z, stored x, stored y.
    void toRecord(float (&record)[5]) const;
    // x, y or z holds the undefined value.
    bool isUndefined() const;
};

// A position in a plane; default (0, 0).
struct ZQCOREBASE_EXPORT PlanePoint {
    float x = 0.0f;
    float y = 0.0f;

    // Each through sanitize.
    void set(double x, double y);
    void get(double& pointX, double& pointY) const;
    // Neither infinite nor NaN.
    static bool isFinite(float value);
};

} // namespace vantrexzq
