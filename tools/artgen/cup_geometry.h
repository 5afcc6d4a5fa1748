#pragma once

#include "die_faces.h"
#include "vec3.h"

#include <vector>

namespace artgen {

// The objects of the roll picture as distance fields: a leather cup lying on
// its side on the table top (y = 0), its mouth towards the viewer's left, and
// small dice tumbling out of it.
namespace CupGeometry {

// The cup's length along its axis, from the closed base to the mouth.
constexpr double Length = 2.3;
constexpr double DieHalfSize = 0.3;

enum class Surface { Table, Cup, Die };

struct SceneDie {
    Vec3 centre;
    Frame pose;
    DieFaces faces;
};

// A point in the cup's own coordinates: `along` the axis from the base, at
// `radius` from the axis and `angle` round it.
struct CupPoint {
    double along;
    double radius;
    double angle;
};

struct Nearest {
    double distance;
    Surface surface;
    const SceneDie* die = nullptr;
};

const std::vector<SceneDie>& dice();
CupPoint toCup(Vec3 p);
// Whether a point of the cup's surface lies on its green lining.
bool onLining(const CupPoint& c);

Nearest nearest(Vec3 p);
// The distance to the cup and dice, which alone cast shadows.
double objectDistance(Vec3 p);
Vec3 normal(Vec3 p);

}

}
