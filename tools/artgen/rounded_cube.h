#pragma once

#include "vec3.h"

#include <optional>

namespace artgen {

// A cube of edge 2 centred at the origin whose edges and corners are rounded
// with the given radius: the inner box grown by a ball.
class RoundedCube {
public:
    explicit RoundedCube(double rounding);

    double distance(Vec3 p) const;
    // The nearest point along the ray where it meets the cube, or nothing.
    std::optional<double> hit(Vec3 origin, Vec3 direction) const;
    // The outward normal at a point on the surface.
    Vec3 normal(Vec3 surfacePoint) const;

private:
    double m_rounding = 0;
};

}
