// Small maths of the engine's geometry: pi, degrees, and 3D vectors (double
// for views and probes, float for the vertices drawn).
#pragma once

#include <cmath>
#include <initializer_list>

namespace vx {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;

// True when every value is finite.
inline bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

template <typename T>
struct Vec3T {
    T x = 0;
    T y = 0;
    T z = 0;

    Vec3T operator+(const Vec3T &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3T operator-(const Vec3T &o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3T operator*(T s) const { return {x * s, y * s, z * s}; }
};

using Vec3 = Vec3T<double>;
using Vec3f = Vec3T<float>;

template <typename T>
T dot(const Vec3T<T> &a, const Vec3T<T> &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <typename T>
Vec3T<T> cross(const Vec3T<T> &a, const Vec3T<T> &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <typename T>
T length(const Vec3T<T> &v)
{
    return std::sqrt(dot(v, v));
}

// v scaled to length 1; a zero vector stays as it is.
template <typename T>
Vec3T<T> unit(const Vec3T<T> &v)
{
    const T l = length(v);
    return l > T(0) ? Vec3T<T>{v.x / l, v.y / l, v.z / l} : v;
}

} // namespace vx
