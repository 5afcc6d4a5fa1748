#include "rounded_cube.h"

namespace artgen {

namespace {

constexpr double BoundingRadius = 1.75; // holds the cube: sqrt(3) < 1.75
constexpr double HitTolerance = 1e-7;
constexpr int MaxSteps = 200;

// Where the ray enters the ball around the cube; nothing when it misses.
std::optional<double> entryIntoBound(Vec3 origin, Vec3 direction)
{
    const double b = dot(origin, direction);
    const double c = dot(origin, origin) - BoundingRadius * BoundingRadius;
    const double discriminant = b * b - c;
    if (discriminant < 0)
        return std::nullopt;
    return std::max(0.0, -b - std::sqrt(discriminant));
}

}

RoundedCube::RoundedCube(double rounding)
    : m_rounding(rounding)
{
}

double RoundedCube::distance(Vec3 p) const
{
    const Vec3 q = abs(p) - Vec3 { 1, 1, 1 } * (1 - m_rounding);
    const double outside = length(max(q, 0.0));
    const double inside = std::min(std::max({ q.x, q.y, q.z }), 0.0);
    return outside + inside - m_rounding;
}

std::optional<double> RoundedCube::hit(Vec3 origin, Vec3 direction) const
{
    const auto entry = entryIntoBound(origin, direction);
    if (!entry)
        return std::nullopt;
    double t = *entry;
    const double exit = t + 2 * BoundingRadius;
    for (int step = 0; step < MaxSteps && t < exit; ++step) {
        const double d = distance(origin + direction * t);
        if (d < HitTolerance)
            return t;
        t += d;
    }
    return std::nullopt;
}

Vec3 RoundedCube::normal(Vec3 surfacePoint) const
{
    // The surface is the inner box grown by a ball, so the normal points away
    // from the nearest point of the inner box; on a flat face that is the
    // face's own axis.
    const double inner = 1 - m_rounding;
    const Vec3 core = clamp(surfacePoint, -inner, inner);
    const Vec3 away = surfacePoint - core;
    if (length(away) > 1e-9)
        return normalized(away);
    const Vec3 a = abs(surfacePoint);
    if (a.x >= a.y && a.x >= a.z)
        return { surfacePoint.x > 0 ? 1.0 : -1.0, 0, 0 };
    if (a.y >= a.z)
        return { 0, surfacePoint.y > 0 ? 1.0 : -1.0, 0 };
    return { 0, 0, surfacePoint.z > 0 ? 1.0 : -1.0 };
}

}
