/*
 * Vector algebra in double precision: Vec3 does component-wise arithmetic, with free functions for
 * dot and cross products, length, normalising and clamping, plus scalar blends. Frame holds three
 * axes, and toLocal turns a world vector into coordinates along them by dot products.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace artgen {

// The little vector algebra the ray marcher needs, in double precision so the
// pictures come out the same on every run.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vec3 operator+(Vec3 o) const { return { x + o.x, y + o.y, z + o.z }; }
    constexpr Vec3 operator-(Vec3 o) const { return { x - o.x, y - o.y, z - o.z }; }
    constexpr Vec3 operator-() const { return { -x, -y, -z }; }
    constexpr Vec3 operator*(double s) const { return { x * s, y * s, z * s }; }
    // Component-wise product, not a dot product; dot and cross are the free functions below.
    constexpr Vec3 operator*(Vec3 o) const { return { x * o.x, y * o.y, z * o.z }; }
};

constexpr Vec3 operator*(double s, Vec3 v) { return v * s; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Vec3 cross(Vec3 a, Vec3 b)
{
    // Right-handed: cross({1,0,0}, {0,1,0}) gives {0,0,1}.
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

inline double length(Vec3 v) { return std::sqrt(dot(v, v)); }
// Needs a nonzero vector; a zero one gives 1/0 and NaN components.
inline Vec3 normalized(Vec3 v) { return v * (1.0 / length(v)); }
inline Vec3 abs(Vec3 v) { return { std::abs(v.x), std::abs(v.y), std::abs(v.z) }; }
inline Vec3 max(Vec3 v, double m) { return { std::max(v.x, m), std::max(v.y, m), std::max(v.z, m) }; }
inline Vec3 clamp(Vec3 v, double lo, double hi)
{
    return { std::clamp(v.x, lo, hi), std::clamp(v.y, lo, hi), std::clamp(v.z, lo, hi) };
}
// t is not clamped, so values outside 0 to 1 extrapolate past a or b.
inline Vec3 mix(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

inline double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    // Cubic ease with flat ends: edges 0 and 2 with x = 1 give t = 0.5, then 0.25 * 2 = 0.5.
    return t * t * (3 - 2 * t);
}

// An orthonormal frame, its axes given in world space.
struct Frame {
    Vec3 right;
    Vec3 up;
    Vec3 forward;

    // These are coordinates only because the axes are orthonormal; world equal to right gives {1,
    // 0, 0}.
    Vec3 toLocal(Vec3 world) const { return { dot(world, right), dot(world, up), dot(world, forward) }; }
};

}
